#include "menu/PatternEngine.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "assets/DollContract.h"
#include "assets/MenuContract.h"
#include "core/Layers.h"
#include "menu/GarmentNames.h"
#include "menu/MenuPanel.h"
#include "stage/AssetLibrary.h"
#include "stage/Container.h"
#include "stage/Shape.h"
#include "stage/Stage.h"

namespace poppet {

namespace {

namespace d = assets::doll;
namespace g = garmentnames;
namespace pat = assets::patterns;
using pat::ListGroup;

// The lists that patterns 8 and 10 single out, in the order they are tested. Panel 0 is the doll.
struct GroupMember {
    ListGroup group;
    int panel;
    std::string_view list;
};
constexpr GroupMember kGroupMembers[] = {
    {ListGroup::Pants, 0, d::kPants},
    {ListGroup::Pants, g::kPantsList.panel, g::kPantsList.list},
    {ListGroup::Skirt, 0, d::kSkirt},
    {ListGroup::Skirt, g::kSkirtList.panel, g::kSkirtList.list},
    {ListGroup::Tops, 0, d::kTops},
    {ListGroup::Tops, g::kTopsList.panel, g::kTopsList.list},
    {ListGroup::Tops, g::kJacketList.panel, g::kJacketList.list},
    {ListGroup::Tops, 0, d::kJacket},
    {ListGroup::Tops, g::kTopsBotList.panel, g::kTopsBotList.list},
    {ListGroup::Tops, 0, d::kTopsBot},
};

const stage::Node* memberList(const MenuPanel& menu, const GroupMember& member)
{
    if (member.panel == 0) return menu.grl ? menu.grl->childByName(member.list) : nullptr;
    auto* panel = menu.clip().child<stage::Container>(assets::menu::panelName(member.panel));
    return panel ? panel->childByName(member.list) : nullptr;
}

// The repeating, smoothed fill of one pattern bitmap at the garments' scale (none when the art
// has no bitmap of that key).
std::optional<stage::BitmapFill> patternFill(stage::AssetLibrary& library, std::string_view key)
{
    auto bitmap = library.bitmap(std::string(key));
    if (!bitmap) return std::nullopt;
    return stage::BitmapFill{std::move(bitmap), std::string(key),
                             stage::Matrix::scaling(pat::kTileScale, pat::kTileScale), stage::Repeat::Yes,
                             stage::Smoothing::On};
}

// The first fill of the drawing of the first child of a pattern layer becomes `fill`; the
// outline, the fill's path and every other element stay as the art drew them.
void drawInto(stage::Node* layer, const stage::BitmapFill& fill)
{
    auto* container = dynamic_cast<stage::Container*>(layer);
    auto* shape = container ? dynamic_cast<stage::Shape*>(container->childAt(0)) : nullptr;
    if (!shape || !shape->graphics().firstFill()) return;
    stage::GraphicsData drawing = shape->readGraphicsData();
    drawing.firstFill()->fill = fill;
    shape->setGraphicsData(std::move(drawing));
}

void setShown(stage::Node* layer, bool shown)
{
    if (layer) layer->setVisible(shown);
}

// Step 1: the visibility of the pattern layers and the gold rule.
void showPatternLayers(stage::Container& piece, int p, bool gold)
{
    stage::Node* shapes3 = piece.childByName(d::kShapes3);
    stage::Node* shapes2 = piece.childByName(d::kShapes2);
    stage::Node* foil = piece.childByName(d::kGold);
    const bool patterned = p != pat::kNoPattern;
    setShown(shapes3, patterned);
    setShown(shapes2, patterned);
    if (!foil) return;
    if (!patterned) {
        foil->setVisible(false);  // its mask stays as it was
        return;
    }
    // Gold is shown only through the first pattern layer; gold hidden over a pattern keeps no mask.
    foil->setVisible(gold);
    foil->setMask(gold ? shapes3 : nullptr);
}

}  // namespace

int patternNumberOf(std::string_view swatchName)
{
    constexpr std::string_view kPrefix = "pattern";
    std::string_view digits = swatchName.substr(swatchName.starts_with(kPrefix) ? kPrefix.size() : 0);
    int n = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (error != std::errc() || end != digits.data() + digits.size()) return 0;
    return n;
}

ListGroup listGroupOf(const MenuPanel& menu, const stage::Node& list)
{
    for (const GroupMember& member : kGroupMembers)
        if (memberList(menu, member) == &list) return member.group;
    return ListGroup::Others;
}

void applyPattern(MenuPanel& menu, int p, stage::Container& list, int first, int last, bool gold)
{
    std::vector<stage::Container*> pieces;
    for (int i = first; i <= last; ++i)
        if (auto* piece = dynamic_cast<stage::Container*>(list.childAt(i))) pieces.push_back(piece);

    for (stage::Container* piece : pieces) showPatternLayers(*piece, p, gold);
    // Pattern 1 draws nothing: earlier fills stay, hidden. So does a number outside 1 to 18.
    if (p <= pat::kNoPattern || p > pat::kPatternCount) return;

    stage::AssetLibrary& library = menu.stage().library();
    // One fill per layer for the whole call, shared by every piece.
    if (auto fill = patternFill(library, pat::firstLayer(p, listGroupOf(menu, list))))
        for (stage::Container* piece : pieces) drawInto(piece->childByName(d::kShapes3), *fill);
    for (stage::Container* piece : pieces) setShown(piece->childByName(d::kShapes3), true);

    const std::string_view second = pat::secondLayer(p);
    if (second.empty()) {
        for (stage::Container* piece : pieces) setShown(piece->childByName(d::kShapes2), false);
        return;
    }
    if (auto fill = patternFill(library, second))
        for (stage::Container* piece : pieces) drawInto(piece->childByName(d::kShapes2), *fill);
    for (stage::Container* piece : pieces) setShown(piece->childByName(d::kShapes2), true);
}

}  // namespace poppet
