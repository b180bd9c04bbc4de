/*
 * Sets the mouse flags of the doll's layers by shutting them all first and then opening the
 * exceptions. The direct children are closed, the listed containers are opened again, and the body
 * is opened just far enough for presses to reach its own draggie container. The order matters,
 * because a later call overwrites the flags an earlier one set.
 */
#include "character/Girl.h"

#include <array>
#include <string_view>

#include "assets/DollContract.h"
#include "stage/Clip.h"

namespace poppet {

namespace {

namespace d = assets::doll;

// The containers whose draggies take presses (placement levels of hair, animal and fabric
// draggies).
constexpr std::array<std::string_view, 9> kPressableContainers = {
    d::kHairsContainer,    d::kHairsContainer2,   d::kHairsContainer3,   d::kHairsContainer4, d::kDraggieContainer,
    d::kDraggieContainer2, d::kDraggieContainer3, d::kDraggieContainer4, d::kFabricContainer};

void setPointer(stage::Node& node, bool self, bool descendants)
{
    if (auto* c = dynamic_cast<stage::Container*>(&node)) {
        c->setMouseEnabled(self);
        c->setMouseChildren(descendants);
    }
}

void noPointerOnChildren(const stage::Container& parent)
{
    for (const auto& child : parent.children()) setPointer(*child, false, false);
}

}  // namespace

void applyDollPointerRules(stage::Clip& girl)
{
    noPointerOnChildren(girl);
    for (std::string_view name : kPressableContainers)
        if (stage::Node* container = girl.childByName(name)) setPointer(*container, true, true);

    auto* body = girl.child<stage::Container>(d::kBody);
    if (!body) return;
    // The body's own mouseEnabled stays false from the first pass. Opening its children lets
    // presses through to them, so they are then shut one by one before the draggie container is
    // reopened.
    body->setMouseChildren(true);
    noPointerOnChildren(*body);
    if (stage::Node* tattoos = body->childByName(d::kDraggieContainer)) setPointer(*tattoos, true, true);
}

}  // namespace poppet
