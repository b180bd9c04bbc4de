/*
 * Turns a garment's row into the display nodes its handlers work on, and compares or copies the
 * sub-layers of those nodes. Lists and palettes are looked up by name on each call and nothing is
 * cached, so the returned pointers are borrowed from the display tree and hold only while those
 * children live. A missing list, doll or palette gives an empty result, and a missing sub-layer
 * gives null, so callers can walk what is there without testing first. The look test compares a
 * doll piece with a preview layer by layer.
 */
#include "menu/GarmentWalk.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "assets/DollContract.h"
#include "menu/MenuPanel.h"

namespace poppet {

namespace {

namespace d = assets::doll;

stage::Container* containerAt(stage::Container* list, int index)
{
    // A null list and a child that is not a container both give null.
    return list ? dynamic_cast<stage::Container*>(list->childAt(index)) : nullptr;
}

// How many previews a list holds: a preview strip's children but its last, else the count the
// art promises (never more than it holds).
int previewCount(const stage::Container& list, const GarmentList& names)
{
    const int children = list.numChildren();
    // With an end child, 7 children give 6 previews and an empty strip gives 0, not -1. Without
    // one, 5 children against a promised 8 give 5.
    return names.previews.endChild ? std::max(0, children - 1) : std::min(children, names.previews.previews);
}

}  // namespace

stage::Container* garmentControl(MenuPanel& menu, const GarmentRow& row, std::string_view name)
{
    // An empty name means the row has no such control; swatchesOf then returns no swatches.
    if (name.empty()) return nullptr;
    return menu.panel(row.names.panel).child<stage::Container>(name);
}

stage::Container* previewList(MenuPanel& menu, const GarmentList& list)
{
    return menu.panel(list.previews.panel).child<stage::Container>(list.previews.list);
}

stage::Container* dollList(MenuPanel& menu, const GarmentList& list)
{
    return menu.grl ? menu.grl->child<stage::Container>(list.doll) : nullptr;
}

std::vector<stage::Container*> previewsOf(MenuPanel& menu, const GarmentList& list)
{
    std::vector<stage::Container*> previews;
    stage::Container* strip = previewList(menu, list);
    if (!strip) return previews;
    const int count = previewCount(*strip, list);
    // Children that are not containers are left out, so entry j of the result need not be child j
    // of the strip.
    for (int j = 0; j < count; ++j)
        if (stage::Container* preview = containerAt(strip, j)) previews.push_back(preview);
    return previews;
}

std::vector<stage::Container*> dollPiecesOf(MenuPanel& menu, const GarmentList& list)
{
    std::vector<stage::Container*> pieces;
    stage::Container* layer = dollList(menu, list);
    // Counts by the number of previews the row promises, not by the layer's children: offset 2
    // with 5 previews reads children 2 to 6.
    for (int j = 0; layer && j < list.previews.previews; ++j)
        if (stage::Container* piece = containerAt(layer, j + list.dollOffset)) pieces.push_back(piece);
    return pieces;
}

std::vector<stage::Container*> swatchesOf(MenuPanel& menu, const GarmentRow& row)
{
    std::vector<stage::Container*> swatches;
    stage::Container* palette = garmentControl(menu, row, row.names.pattern);
    // The last child is the reset control, never a swatch.
    for (int i = 0; palette && i < palette->numChildren() - 1; ++i)
        if (stage::Container* swatch = containerAt(palette, i)) swatches.push_back(swatch);
    return swatches;
}

// Goes list by list: with two shared-style lists the order is doll pieces then previews of the
// first, then the same for the second.
GarmentWalk walkOf(MenuPanel& menu, const GarmentRow& row)
{
    GarmentWalk walk;
    for (const GarmentList& list : row.lists) {
        if (row.model == Model::SharedStyle)
            for (stage::Container* piece : dollPiecesOf(menu, list)) walk.pieces.push_back(piece);
        for (stage::Container* preview : previewsOf(menu, list)) walk.pieces.push_back(preview);
    }
    walk.swatches = swatchesOf(menu, row);
    return walk;
}

stage::Node* partOf(const stage::Node* piece, std::string_view part)
{
    // The cast of a null piece is null, so the result of firstPreview can be passed straight in.
    // The layer comes back non-const even from a const piece, which lets the setters use it.
    auto* container = dynamic_cast<const stage::Container*>(piece);
    return container ? container->childByName(part) : nullptr;
}

stage::Container* firstPreview(MenuPanel& menu, const GarmentRow& row)
{
    // Calling front on an empty collection is undefined, so this test has to come first.
    if (row.lists.empty()) return nullptr;
    return containerAt(previewList(menu, row.lists.front()), 0);
}

double savedOpacity(MenuPanel& menu, const GarmentRow& row, std::string_view part)
{
    stage::Node* layer = partOf(firstPreview(menu, row), part);
    return layer ? layer->alpha() : 1.0;
}

void copyWholeTransform(const stage::Node& from, stage::Node& to, std::string_view part)
{
    stage::Node* source = partOf(&from, part);
    stage::Node* target = partOf(&to, part);
    if (!source || !target) return;
    target->setMatrix(source->matrix());
    target->setColorTransform(source->colorTransform());
}

// The colour transform is copied entire, so any opacity it carries goes along; the target keeps
// its own placement.
void copyTint(const stage::Node& from, stage::Node& to, std::string_view part)
{
    stage::Node* source = partOf(&from, part);
    stage::Node* target = partOf(&to, part);
    if (source && target) target->setColorTransform(source->colorTransform());
}

int tintColour(const stage::ColorTransform& tint)
{
    // Rounds, then clamps so that no channel spills into its neighbour: 127.6 becomes 128, -20
    // becomes 0 and 300 becomes 255. Offsets of 255, 128 and 0 make 0xFF8000. Multipliers play no
    // part.
    auto channel = [](double offset) { return int(std::clamp(std::lround(offset), 0L, 255L)); };
    return (channel(tint.redOffset) << 16) | (channel(tint.greenOffset) << 8) | channel(tint.blueOffset);
}

namespace {

// A term of a look test on one sub-layer; a sub-layer that only one side has differs.
template <class Value> bool samePart(const stage::Node& a, const stage::Node& b, std::string_view part, Value value)
{
    const stage::Node* x = partOf(&a, part);
    const stage::Node* y = partOf(&b, part);
    if (!x || !y) return !x && !y;
    // Opacities are compared exactly, with no tolerance, so 0.5 and 0.5001 count as different.
    return value(*x) == value(*y);
}

int colourOf(const stage::Node& layer) { return tintColour(layer.colorTransform()); }
double opacityOf(const stage::Node& layer) { return layer.alpha(); }
bool shownOf(const stage::Node& layer) { return layer.visible(); }

}  // namespace

bool looksAlike(LookTest test, const stage::Node& dollPiece, const stage::Node& preview)
{
    // A hidden doll piece matches nothing, even under LookTest::None.
    if (!dollPiece.visible()) return false;
    switch (test) {
    case LookTest::None: return true;
    case LookTest::OutlineAndFill:
        // Compares the outline's colour but only the fill's opacity, so two pieces that differ in
        // fill colour alone still match.
        return samePart(dollPiece, preview, d::kLines, colourOf) && samePart(dollPiece, preview, d::kShapes, opacityOf);
    case LookTest::Full:
        for (std::string_view part : {d::kLines, d::kShapes, d::kShapes2, d::kShapes3})
            if (!samePart(dollPiece, preview, part, colourOf)) return false;
        for (std::string_view part : {d::kShapes2, d::kShapes3})
            if (!samePart(dollPiece, preview, part, shownOf)) return false;
        for (std::string_view part : {d::kShapes, d::kShapes2, d::kShapes3})
            if (!samePart(dollPiece, preview, part, opacityOf)) return false;
        return true;
    }
    return false;
}

}  // namespace poppet
