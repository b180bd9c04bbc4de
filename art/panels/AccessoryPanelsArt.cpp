// Panels 12 to 14: wings, belt and glasses; jewellery; hood, cape and scarf. Every control their
// handlers and the menu's start-up address, added to the card and tabs the menu shell draws
// (art/menu/PanelArt.cpp), in the bottom of the menu art (the menu kit's content area):
//
//   the seven styled accessories (one tab each):  a row of six previews across the top, then
//     two-zone pieces (wings, belt): per zone a row with its number, its colour strip (the
//       garment colours, in a 300-unit window) and its alpha row;
//     one-zone pieces (glasses, jewellery): a fixed palette of two rows of ten, then the alpha row;
//   panel 14: the hood, cape and scarf buttons (each a preview of what it puts on), then the cape
//     palette (two rows of five) beside the alpha row.
//
// The controls of the first tab start shown, the others hidden; a control's decoration (the well
// behind a strip or palette, the rings and number behind an alpha row) is `<control>Well` and
// shows and hides with it. Previews are made by AccessoryPreviews.h from the wardrobe's designs.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/kit/Palette.h"
#include "art/kit/Shapes.h"
#include "art/menu/MenuKit.h"
#include "art/panels/AccessoryColours.h"
#include "art/panels/AccessoryPreviews.h"
#include "art/panels/AlphaRow.h"
#include "art/panels/ColourStrips.h"
#include "art/panels/PanelControls.h"
#include "art/wardrobe/Wardrobe.h"
#include "assets/AccessoryPanelsContract.h"
#include "stage/Clip.h"
#include "stage/Shape.h"

namespace art::panels {

namespace {

namespace names = assets::accessories;
namespace w = wardrobe;
using namespace art::menu;
using accessories::Framing;
using stage::GraphicsData;
using stage::Rect;
using strips::SwatchColours;

// ---- Layout, in menu units ------------------------------------------------------------------
// The row of previews: six tiles with room for a selection ring between them.
constexpr double kTileLeft = -330, kTileTop = 824, kTileWidth = 100, kTileHeight = 88, kTilePitch = 112;
// Two-zone pieces: the zone rows' centres; the number, the strip's window and the alpha row.
constexpr double kZoneRowY[2] = {982, 1094};
constexpr double kBadgeX = -331;
constexpr double kStripLeft = -306, kStripWindowHeight = 80;
constexpr double kZoneAlphaFirstX = 46;
// One-zone pieces: the palette's two rows of ten, then the alpha row, centred.
constexpr double kPaletteLeft = -330, kPaletteTop = 924, kPalettePitch = 66, kPaletteRowPitch = 78;
constexpr int kPaletteColumns = 10;
constexpr double kAlphaY = 1136;
// Alpha rows: buttons kMinButton across, this far apart.
constexpr double kAlphaPitch = 87;
// Panel 14: three buttons, then the palette (two rows of five) beside the alpha row.
constexpr double kCapeTileTop = 824, kCapeTileWidth = 212, kCapeTileHeight = 176, kCapeTilePitch = 228;
constexpr double kCapePaletteLeft = -340, kCapePaletteTop = 1014;
constexpr int kCapePaletteColumns = 5;
constexpr double kCapeAlphaY = 1091;

constexpr double kWellPad = 6;

std::string wellOf(std::string_view control) { return std::string(control) + std::string(names::kWellSuffix); }

stage::Node& addShown(stage::Container& panel, std::unique_ptr<stage::Node> node, bool shown)
{
    node->setVisible(shown);
    return panel.addChild(std::move(node));
}

// ---- Controls -------------------------------------------------------------------------------

// An alpha row of white discs with a dark dot, kMinButton across with their rims, over faint
// rings (its well) so even the palest button shows where it is; with `zone` > 0 the well also
// carries the number of the colour zone the row belongs to, at the left of the zone's row.
void addZoneAlphaRow(stage::Clip& panel, std::string_view name, double firstX, double y, int zone, bool shown)
{
    addAlphaRow(panel, {.name = name,
                        .steps = names::kAlphaSteps,
                        .x = firstX,
                        .y = y,
                        .pitch = kAlphaPitch,
                        .size = kMinButton,
                        .face = AlphaFace::Disc,
                        .glyph = alphaDot(kMinButton / 2 - 14, hex(0x4a2a44)),
                        .well = AlphaWell::Rings,
                        .ringRadius = kMinButton / 2,
                        .badge = zone,
                        .badgeX = kBadgeX,
                        .shown = shown});
}

void addStrip(stage::Clip& panel, std::string_view name, double centreY, bool shown)
{
    const Rect window{kStripLeft, centreY - kStripWindowHeight / 2, strips::kStripWindow, kStripWindowHeight};
    auto strip = strips::makeColourStrip(std::string(name), accessories::garmentSwatches(), window.x);
    strip->setY(centreY - strips::kSwatchHeight / 2);
    auto& node = addShown(panel, std::move(strip), shown);
    addStripWindow(panel, node, window);
    if (auto* well = panel.childByName(wellOf(name))) well->setVisible(shown);
}

// A fixed palette: the swatches in rows of `columns`, over a sunken well.
void addPalette(stage::Clip& panel, std::string_view name, const std::vector<SwatchColours>& colours, double left,
                double top, int columns, bool shown)
{
    const int rows = (int(colours.size()) + columns - 1) / columns;
    const Rect area{left - kWellPad, top - kWellPad, columns * kPalettePitch + 2 * kWellPad,
                    (rows - 1) * kPaletteRowPitch + strips::kSwatchHeight + 2 * kWellPad};
    addShown(panel, shapeNamed(wellOf(name), roundRectOutlined(area, 16, ui::kWell, 2, ui::kPanelEdge)), shown);
    auto palette = std::make_unique<stage::Container>();
    palette->setName(std::string(name));
    strips::addSwatches(*palette, colours, left, kPalettePitch, columns, kPaletteRowPitch);
    palette->setY(top);
    addShown(panel, std::move(palette), shown);
}

Rect tile(int i) { return {kTileLeft + i * kTilePitch, kTileTop, kTileWidth, kTileHeight}; }

// ---- The styled accessories -----------------------------------------------------------------

struct StyledArt {
    std::string_view layer;
    std::function<const Layer&()> designs;
    bool mannequinInFront;  // the doll stands in front of the wings
    Framing framing;
    std::function<const std::vector<SwatchColours>&()> palette;  // one-zone pieces
};

const std::vector<StyledArt>& styledArt()
{
    static const std::vector<StyledArt> rows = {
        {assets::doll::kWings, w::wings, true, Framing::Whole, nullptr},
        {assets::doll::kBelt, w::belts, false, Framing::Whole, nullptr},
        {assets::doll::kGlasses, w::glasses, false, Framing::Whole, accessories::glassesColours},
        {assets::doll::kHeadband, w::headbands, false, Framing::Whole, accessories::jewelleryColours},
        {assets::doll::kEarrings, w::earrings, false, Framing::RightOne, accessories::jewelleryColours},
        {assets::doll::kNecklace, w::necklaces, false, Framing::Whole, accessories::jewelleryColours},
        {assets::doll::kBracelets, w::bracelets, false, Framing::RightOne, accessories::jewelleryColours},
    };
    return rows;
}

const StyledArt* artOf(std::string_view layer)
{
    for (const auto& row : styledArt())
        if (row.layer == layer) return &row;
    return nullptr;
}

void addPreviewRow(stage::Clip& panel, const names::StyledControls& controls, const StyledArt& art, bool shown)
{
    auto row = std::make_unique<stage::Container>();
    row->setName(std::string(controls.layer));
    const Layer& designs = art.designs();
    std::vector<accessories::Stacked> stack = {accessories::subLayersOf(designs)};
    stack.insert(art.mannequinInFront ? stack.end() : stack.begin(), accessories::mannequin());
    for (int i = 0; i < controls.styles; ++i)
        row->addChild(accessories::makePreview(std::string(controls.layer) + std::to_string(i), stack, i + 1, tile(i),
                                               art.framing));
    addShown(panel, std::move(row), shown);
}

void addStyled(stage::Clip& panel, const names::StyledControls& controls)
{
    const StyledArt* art = artOf(controls.layer);
    if (!art) return;
    const bool shown = controls.tab == 1;
    if (controls.scrolls) {
        for (int zone = 0; zone < 2; ++zone) {
            addStrip(panel, controls.colours[size_t(zone)], kZoneRowY[zone], shown);
            addZoneAlphaRow(panel, controls.alphas[size_t(zone)], kZoneAlphaFirstX, kZoneRowY[zone], zone + 1, shown);
        }
    } else {
        addPalette(panel, controls.colours[0], art->palette(), kPaletteLeft, kPaletteTop, kPaletteColumns, shown);
        const double firstX = -kAlphaPitch * (double(names::kAlphaSteps.size()) - 1) / 2;
        addZoneAlphaRow(panel, controls.alphas[0], firstX, kAlphaY, 0, shown);
    }
    addPreviewRow(panel, controls, *art, shown);
}

// ---- Panel 14 -------------------------------------------------------------------------------

void addCapeControls(stage::Clip& panel)
{
    using P = w::CapePart;
    using accessories::clipOf;
    namespace d = assets::doll;
    const std::vector<std::vector<accessories::Stacked>> stacks = {
        {clipOf(w::capePart(P::Hood3), std::string(d::kCape3)), accessories::mannequin(),
         clipOf(w::capePart(P::Hood2), std::string(d::kCape2)), clipOf(w::capePart(P::Hood1), std::string(d::kCape1))},
        {clipOf(w::capePart(P::Cape5), std::string(d::kCape5)), accessories::mannequin(),
         clipOf(w::capePart(P::Cape4), std::string(d::kCape4)), clipOf(w::capePart(P::Clasps), std::string(d::kClasps))},
        {accessories::mannequin(), accessories::subLayersOf(w::capePart(P::Scarf))},
    };
    for (size_t i = 0; i < names::kCapeButtons.size(); ++i) {
        const double x = (double(i) - 1) * kCapeTilePitch - kCapeTileWidth / 2;
        panel.addChild(accessories::makePreview(std::string(names::kCapeButtons[i].name), stacks[i], 1,
                                                {x, kCapeTileTop, kCapeTileWidth, kCapeTileHeight}));
    }
    addPalette(panel, names::kCapeColours, accessories::capeColours(), kCapePaletteLeft, kCapePaletteTop,
               kCapePaletteColumns, true);
    addZoneAlphaRow(panel, names::kCapeAlpha, kZoneAlphaFirstX, kCapeAlphaY, 0, true);
}

}  // namespace

void addAccessoryControls(stage::Clip& panel, int n, stage::AssetLibrary&)
{
    for (const auto& controls : names::kStyled)
        if (controls.panel == n) addStyled(panel, controls);
    if (n == names::kCapePanel) addCapeControls(panel);
}

}  // namespace art::panels
