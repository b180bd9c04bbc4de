// The doll's pointer rules on a small doll built in code: presses on skin and clothes fall
// through to what lies beneath; draggies in the re-enabled containers take them.
#include <gtest/gtest.h>

#include "character/CharacterClasses.h"
#include "tests/character/CharacterFixture.h"

namespace {

using namespace chartest;

// Each part of the doll is a 20 x 20 square in its own column at y 0.
std::unique_ptr<stage::Node> makeDoll()
{
    // Children are added back to front, and each named() call returns the child it has just put in
    // its parent, so its square can be added in the same statement.
    auto girl = std::make_unique<stage::Clip>();
    auto& body = named(*girl, std::make_unique<stage::Clip>(), "body");
    named(body, std::make_unique<stage::Clip>(), "shapes").addChild(rect(0, 0, 20, 20));
    auto& tattoos = named(body, std::make_unique<stage::Container>(), "draggieContainer");
    named(tattoos, std::make_unique<stage::Clip>(), "tattoo").addChild(rect(30, 0, 20, 20));
    auto& tops = named(*girl, std::make_unique<stage::Clip>(), "tops");
    named(tops, std::make_unique<stage::Clip>(), "tops0").addChild(rect(60, 0, 20, 20));
    auto& hairs = named(*girl, std::make_unique<stage::Container>(), "hairsContainer3");
    named(hairs, std::make_unique<stage::Clip>(), "hairClip").addChild(rect(90, 0, 20, 20));
    auto& fabric = named(*girl, std::make_unique<stage::Container>(), "fabricContainer");
    named(fabric, std::make_unique<stage::Clip>(), "patch").addChild(rect(120, 0, 20, 20));
    auto& animals = named(*girl, std::make_unique<stage::Container>(), "draggieContainer4");
    named(animals, std::make_unique<stage::Clip>(), "kitten").addChild(rect(150, 0, 20, 20));
    // A square at x 180..200 stands for a draggie in mid-drag. Its container is the one draggie
    // container here that must not take the press.
    auto& dragging = named(*girl, std::make_unique<stage::Container>(), "tempContainer");
    named(dragging, std::make_unique<stage::Clip>(), "dragged").addChild(rect(180, 0, 20, 20));
    return girl;
}

// Only x varies, since each press is made at y 10, half-way down the 20-high squares.
struct PressCase {
    const char* name;
    double x;
    const char* target;  // the node the press reaches
};

// Each x is the middle of a column: the tattoo spans 30..50, so its press is at 40. A column moved
// in makeDoll() needs its x moved here too.
const PressCase kPresses[] = {
    {"skinFallsThrough", 10, "beneath"},
    {"tattooOnTheSkin", 40, "tattoo"},
    {"clothesFallThrough", 70, "beneath"},
    {"hairDraggie", 100, "hairClip"},
    {"fabricDraggie", 130, "patch"},
    {"animal", 160, "kitten"},
    {"draggieBeingDraggedIsNotPressable", 190, "beneath"},
};

class DollPointerTest : public testing::TestWithParam<PressCase> {};

TEST_P(DollPointerTest, OnlyDraggiesTakePresses)
{
    // Both registrations come before make("girl"), so the art is built with the character's
    // classes already known to the library.
    BareStage s;
    s.library.registerArt("girl", [](stage::AssetLibrary&) { return makeDoll(); });
    poppet::registerCharacterClasses(s.library);
    s.start();
    // Added before the doll, so it lies under it. At 300 x 100 it spans every column, which ends
    // at 200, so a press that falls through lands on a named node instead of on nothing.
    auto& beneath = named(s.stage->root(), std::make_unique<stage::Clip>(), "beneath");
    beneath.addChild(rect(0, 0, 300, 100));
    s.stage->root().addChild(s.library.make("girl"));

    stage::Node* target = s.stage->pointerTarget({GetParam().x, 10});
    ASSERT_NE(target, nullptr);
    // The name wanted is that of the clip holding the square. The shape inside is given no name by
    // rect(), so a press reported on the shape itself would not pass as the clip.
    EXPECT_EQ(target->name(), GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(Doll, DollPointerTest, testing::ValuesIn(kPresses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
