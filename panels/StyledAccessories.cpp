// The seven styled accessories as one table and one routine (see panels/StyledAccessories.h).
// A style click takes the piece off when the doll already wears the clicked preview's look, and
// otherwise dresses the doll in it: the look test and what the doll takes from the preview are
// the columns in which the pieces differ. The two-zone pieces (wings, belt) compare and carry
// everything, frames, tints and opacities of both zones, since their previews may differ from
// the doll; the glasses compare their frame, outline colour and lens opacity and carry outline
// and lenses; jewellery compares only its frame and carries nothing, since its colours are
// always applied to the doll and the previews at once. Colours and opacities go to every
// preview of the row and to the doll's layer together, the fill keeping the opacity the first
// preview shows.
#include "panels/StyledAccessories.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/AccessoryPanelsContract.h"
#include "assets/DollContract.h"
#include "core/Layers.h"
#include "menu/MenuPanel.h"
#include "panels/AccessoryControls.h"
#include "stage/Assert.h"

namespace poppet {

namespace {

namespace a = assets::accessories;
namespace d = assets::doll;

// Where the doll's sub-layers take their style frame from: each from the same sub-layer of the
// preview, or all from the preview's `lines`.
enum class FramesFrom { SameSubLayer, Lines };

struct StyledRow {
    std::string_view layer;  // the doll's layer, and the contract's row of controls
    std::string_view styleClick;
    std::array<std::string_view, 2> coloursClick;  // zone 1, zone 2 ("" = none)
    std::array<std::string_view, 2> alphaClick;
    FramesFrom frames;
    LookTerms look;
    std::vector<std::string_view> carried;  // sub-layers whose whole transform the doll takes
};

const std::vector<StyledRow>& styledRows()
{
    const LookTerms twoZones{{d::kLines}, {d::kShapes, d::kShapes2}, {d::kShapes, d::kShapes2}};
    const std::vector<std::string_view> allFour = {d::kShapes, d::kLines, d::kLines2, d::kShapes2};
    const LookTerms jewellery{{d::kLines}, {}, {}};
    static const std::vector<StyledRow> rows = {
        {d::kWings, "wingsClick", {"wingsColoursClick", "wingsColours2Click"}, {"wingsAlphaClick", "wingsAlpha2Click"},
         FramesFrom::SameSubLayer, twoZones, allFour},
        {d::kBelt, "beltClick", {"beltColoursClick", "beltColours2Click"}, {"beltAlphaClick", "beltAlpha2Click"},
         FramesFrom::SameSubLayer, twoZones, allFour},
        {d::kGlasses, "glassesClick", {"glassesColoursClick", ""}, {"glassesAlphaClick", ""}, FramesFrom::Lines,
         {{d::kLines}, {d::kLines}, {d::kShapes}}, {d::kLines, d::kShapes}},
        {d::kHeadband, "headbandClick", {"headbandColoursClick", ""}, {"headbandAlphaClick", ""}, FramesFrom::Lines,
         jewellery, {}},
        {d::kEarrings, "earringsClick", {"earringColoursClick", ""}, {"earringAlphaClick", ""}, FramesFrom::Lines,
         jewellery, {}},
        {d::kNecklace, "necklaceClick", {"necklaceColoursClick", ""}, {"necklaceAlphaClick", ""}, FramesFrom::Lines,
         jewellery, {}},
        {d::kBracelets, "braceletsClick", {"braceletColoursClick", ""}, {"braceletAlphaClick", ""}, FramesFrom::Lines,
         jewellery, {}},
    };
    return rows;
}

const a::StyledControls& controlsOf(const StyledRow& row)
{
    for (const a::StyledControls& c : a::kStyled)
        if (c.layer == row.layer) return c;
    STAGE_ASSERT(false, "a styled accessory without its controls in the contract");
    return a::kStyled[0];
}

stage::Container& panelOf(MenuPanel& menu, const a::StyledControls& c) { return menu.panel(c.panel); }

// The previews of the row and the doll's layer: what every colour and opacity goes to.
std::vector<stage::Node*> holdersOf(MenuPanel& menu, const a::StyledControls& c)
{
    std::vector<stage::Node*> holders = childrenOf(panelOf(menu, c), c.layer);
    if (stage::Node* onDoll = nodeAt(menu.grl, c.layer)) holders.push_back(onDoll);
    return holders;
}

// wingsClick, beltClick, glassesClick, headbandClick, earringsClick, necklaceClick, braceletsClick.
void styleClick(MenuPanel& menu, const StyledRow& row, stage::Event& e)
{
    const a::StyledControls& c = controlsOf(row);
    stage::Node* preview = e.currentTarget;
    stage::Node* piece = nodeAt(menu.grl, c.layer);
    if (!preview || !piece) return;
    if (wearsLook(*piece, *preview, row.look)) {
        piece->setVisible(false);
        return;
    }
    for (std::string_view sub : c.subs) {
        if (sub.empty()) continue;
        stage::Node* source = nodeAt(preview, row.frames == FramesFrom::SameSubLayer ? sub : d::kLines);
        if (source) sendTo(nodeAt(piece, sub), frameOf(source));
    }
    for (std::string_view sub : row.carried) {
        stage::Node* from = nodeAt(preview, sub);
        stage::Node* to = nodeAt(piece, sub);
        if (from && to) copyWholeTransform(*from, *to);
    }
    piece->setVisible(true);
}

// The colour handler of zone z: wingsColoursClick, wingsColours2Click ... braceletColoursClick.
void coloursClick(MenuPanel& menu, const StyledRow& row, int z, stage::Event& e)
{
    const a::StyledControls& c = controlsOf(row);
    stage::Container* strip = clickedStrip(e);
    if (!strip) return;
    const Zone& zone = kZones[z];
    std::vector<stage::Node*> previews = childrenOf(panelOf(menu, c), c.layer);
    // Read before the tint, which would set it to 1.
    const std::optional<double> saved = previews.empty() ? std::nullopt : opacityOf(previews.front(), zone.shapes);
    tintZone(holdersOf(menu, c), zone, sampleClicked(menu, *strip), saved);
}

// The alpha row of zone z: wingsAlphaClick ... braceletAlphaClick. Each button is drawn at the
// opacity it applies.
void alphaClick(MenuPanel& menu, const StyledRow& row, int z, stage::Event& e)
{
    if (!e.currentTarget) return;
    setOpacity(holdersOf(menu, controlsOf(row)), kZones[z].shapes, e.currentTarget->alpha());
}

// Every handler of one accessory, as wiring rows.
std::vector<Wiring> wiringOf(const StyledRow& row)
{
    const a::StyledControls& c = controlsOf(row);
    const Scrolls scrolls = c.scrolls ? Scrolls::Yes : Scrolls::No;
    std::vector<Wiring> out = {{std::string(c.layer), std::string(row.styleClick), On::EachChild, Scrolls::No,
                                [&row](MenuPanel& m, stage::Event& e) { styleClick(m, row, e); }}};
    for (int z = 0; z < 2; ++z) {
        if (!c.colours[size_t(z)].empty())
            out.push_back({std::string(c.colours[size_t(z)]), std::string(row.coloursClick[size_t(z)]), On::Control,
                           scrolls, [&row, z](MenuPanel& m, stage::Event& e) { coloursClick(m, row, z, e); }});
        if (!c.alphas[size_t(z)].empty())
            out.push_back({std::string(c.alphas[size_t(z)]), std::string(row.alphaClick[size_t(z)]), On::EachChild,
                           Scrolls::No, [&row, z](MenuPanel& m, stage::Event& e) { alphaClick(m, row, z, e); }});
    }
    return out;
}

template <class Each> void eachOnPanel(int panel, Each each)
{
    for (const StyledRow& row : styledRows())
        if (controlsOf(row).panel == panel) each(row, controlsOf(row));
}

std::vector<MarkRow> marksOf(const StyledRow& row)
{
    const a::StyledControls& c = controlsOf(row);
    std::vector<MarkRow> out = {{.control = c.layer,
                                 .chosen = Chosen::SameFrame,
                                 .source = pathOf({c.layer, d::kLines}),
                                 .part = d::kLines,
                                 .look = Look::TakeOff,
                                 .takesOff = [&row](stage::Node& preview, stage::Node& girl) {
                                     stage::Node* piece = nodeAt(&girl, row.layer);
                                     return piece && wearsLook(*piece, preview, row.look);
                                 }}};
    for (size_t z = 0; z < 2; ++z) {
        const std::string shapes = pathOf({c.layer, kZones[z].shapes});
        if (!c.colours[z].empty()) out.push_back({c.colours[z], Chosen::SameFill, shapes});
        if (!c.alphas[z].empty()) out.push_back({c.alphas[z], Chosen::SameOpacity, shapes});
    }
    return out;
}

}  // namespace

std::span<const MarkRow> styledAccessoryMarks(int panel)
{
    static const std::map<int, std::vector<MarkRow>> tables = [] {
        std::map<int, std::vector<MarkRow>> out;
        for (const StyledRow& row : styledRows())
            for (MarkRow& mark : marksOf(row)) out[controlsOf(row).panel].push_back(std::move(mark));
        return out;
    }();
    auto it = tables.find(panel);
    return it == tables.end() ? std::span<const MarkRow>{} : std::span<const MarkRow>(it->second);
}

void styledAccessoriesOn(MenuPanel& menu, int panel)
{
    eachOnPanel(panel, [&](const StyledRow& row, const a::StyledControls& c) {
        for (const Wiring& w : wiringOf(row)) attach(menu, panelOf(menu, c), w);
    });
}

void styledAccessoriesOff(MenuPanel& menu, int panel)
{
    eachOnPanel(panel, [&](const StyledRow& row, const a::StyledControls& c) {
        for (const Wiring& w : wiringOf(row)) detach(panelOf(menu, c), w);
    });
}

void showStyledTab(MenuPanel& menu, int panel, int tab)
{
    eachOnPanel(panel, [&](const StyledRow&, const a::StyledControls& c) {
        stage::Container& p = panelOf(menu, c);
        const bool shown = c.tab == tab;
        showControl(p, c.layer, shown);
        for (std::string_view name : c.colours)
            if (!name.empty()) showControl(p, name, shown);
        for (std::string_view name : c.alphas)
            if (!name.empty()) showControl(p, name, shown);
    });
}

}  // namespace poppet
