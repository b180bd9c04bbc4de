// Panels 3, 15 and 16: the draggie palettes, and on panels 15 and 16 their colour strips and
// alpha rows, from one table of the three panels. The card, tabs, tool column, clear button,
// placement indicator, white box and ribbon are the menu shell's (art/menu/PanelArt.cpp).
//
// A palette is drawn at the doll's zoom on these panels (2) and raised by twice the distance a
// copy is raised (2 x 40 units), so the copy the game makes on a press, placed at the piece's own
// x and y - 40 + half the menu's y in the doll, lands exactly over the piece under the finger,
// at the piece's size, on every device class. Each piece is made through the library by its
// class key (assets/DraggiesContract.h) and laid out in its tab's cells at its size on the doll,
// with room round it for a selection ring; tab 1's pieces show when the menu starts, the other
// tabs' are hidden until their tab is chosen.
#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "art/kit/Palette.h"
#include "art/menu/Icons.h"
#include "art/menu/MenuKit.h"
#include "art/panels/AlphaRow.h"
#include "art/panels/ColourStrips.h"
#include "art/panels/PanelControls.h"
#include "art/panels/Palettes.h"
#include "assets/DraggiesContract.h"
#include "assets/MenuContract.h"
#include "stage/AssetLibrary.h"
#include "stage/Clip.h"
#include "stage/Shape.h"

namespace art::panels {

namespace {

namespace dg = assets::draggies;
using namespace art::menu;
using stage::GraphicsData;
using stage::Rect;
using strips::SwatchColours;

constexpr double kPaletteScale = dg::kDraggieZoom;
constexpr double kPaletteY = -dg::kDraggieZoom * dg::kCopyRaise;

// ---- Layout ----------------------------------------------------------------------------------

// A block of consecutive pieces of a tab in rows of `columns` cells over `area`, in palette
// units (half a menu unit; the content area is x -174..174, y 451..635).
struct Block {
    int count;
    Rect area;
    int columns;
};

struct TabLayout {
    int first;                 // palette child of the tab's first piece
    std::vector<Block> blocks;
    bool shownAtStart;
};

struct StripRow {
    std::string_view name;
    Rect window;  // menu units
    const std::vector<SwatchColours>& (*colours)();
};

struct DraggiePanelRow {
    int panel;
    std::string_view palette;
    std::vector<std::string_view> keys;
    std::vector<TabLayout> tabs;
    std::vector<StripRow> strips;
    std::vector<AlphaRow> alphas;
};

// An alpha row of the menu's round buttons, each drawn whole at the opacity it applies, with a
// little picture of what it fades; `x` is the first button's centre, menu units. It has no well:
// the row's children are its buttons and nothing else, so a handler can take every child as a button.
AlphaRow roundButtonRow(std::string_view name, std::span<const double> steps, double x, double y, double pitch,
                        bool shownAtStart, stage::GraphicsData icon)
{
    return {.name = name,
            .steps = steps,
            .x = x,
            .y = y,
            .pitch = pitch,
            .size = kMinButton,
            .face = AlphaFace::RaisedDisc,
            .glyph = std::move(icon),
            .shown = shownAtStart};
}

template <size_t N>
std::vector<std::string_view> keysOf(const std::array<std::string_view, N>& a)
{
    return {a.begin(), a.end()};
}

// ---- Colours ---------------------------------------------------------------------------------

std::vector<SwatchColours> swatches(const std::vector<palettes::Swatch>& list)
{
    std::vector<SwatchColours> out;
    for (const auto& s : list) out.push_back({s.fill, s.line});
    return out;
}

const std::vector<SwatchColours>& fabricColours()
{
    static const std::vector<SwatchColours> list = swatches(palettes::garmentColours());
    return list;
}

// Coats first, from snow to soot, then the storybook colours.
const std::vector<SwatchColours>& furColours()
{
    static const std::vector<SwatchColours> list = [] {
        std::vector<SwatchColours> out;
        for (uint32_t rgb : {0xfffdfb, 0xfbf1e2, 0xf3dcc0, 0xe9c08e, 0xf2b766, 0xf5a861, 0xf08a3c, 0xc8743c, 0xa0603a,
                             0x7a4a30, 0x4e3428, 0x2e2428, 0x4a444d, 0x77707a, 0xa9a3ad, 0xd6d2d8, 0xffc6cf, 0xff9fb2,
                             0xf0a8d8, 0xcdb8f5, 0xa488e0, 0xa9ccf5, 0x8fb8f0, 0x8fd8d2, 0x8fd8b0, 0xb9e29a, 0xffe47a,
                             0xffd25a, 0xff8a6a, 0x4c5aa0})
            out.push_back(strips::swatchOf(hex(rgb)));
        return out;
    }();
    return list;
}

stage::GraphicsData heartIcon(double r) { return icons::heart(r, ui::kAccent); }

// A paw print.
stage::GraphicsData pawIcon(double r)
{
    stage::GraphicsData g;
    const Rgba ink = ui::kAccentDark;
    g.beginFill(ink).drawEllipse(0, r * 0.32, r * 0.5, r * 0.42).endFill();
    for (auto [x, y] : {std::pair{-0.62, -0.12}, std::pair{-0.24, -0.5}, std::pair{0.24, -0.5}, std::pair{0.62, -0.12}})
        g.beginFill(ink).drawEllipse(x * r, y * r, r * 0.2, r * 0.25).endFill();
    return g;
}

// ---- The three panels ------------------------------------------------------------------------

const std::vector<DraggiePanelRow>& panelRows()
{
    static const std::vector<DraggiePanelRow> rows = {
        // Panel 3: the long pieces stand side by side at their length on the doll, the bun and
        // the accessories in a grid beside them. No tabs, no strips: they take the hair's colours.
        {3, assets::menu::kDraggiePanels[0].palette, keysOf(dg::kHairDraggies),
         {{0, {{5, {-172, 454, 178, 178}, 5}, {12, {10, 454, 162, 178}, 3}}, true}},
         {},
         {}},
        // Panel 15: the strip and the alpha row along the bottom, the tab's pieces above. Tab 1's
        // first row starts right of the ribbon picture in the corner.
        {15, assets::menu::kDraggiePanels[1].palette, keysOf(dg::kFabricDraggies),
         {{dg::kFabricTabs[0].first, {{5, {-126, 455, 298, 66}, 5}, {6, {-172, 523, 344, 66}, 6}}, true},
          {dg::kFabricTabs[1].first, {{30, {-172, 455, 344, 135}, 10}}, false},
          {dg::kFabricTabs[2].first, {{24, {-172, 455, 344, 135}, 8}}, false}},
         {{dg::kDraggieColours, {-344, 1104, strips::kStripWindow, strips::kSwatchHeight}, fabricColours}},
         {roundButtonRow(dg::kDraggieAlpha, dg::kDraggieAlphaSteps, 14, 1142, 96, true, heartIcon(22))}},
        // Panel 16: two strips along the bottom; on tab 2 the alpha rows above them, each under
        // the strip of its colour zone, and the critters above those.
        {16, assets::menu::kDraggiePanels[2].palette, keysOf(dg::kAnimals),
         {{dg::kAnimalTabs[0].first, {{7, {-172, 455, 344, 68}, 7}, {6, {-172, 523, 344, 68}, 6}}, true},
          {dg::kAnimalTabs[1].first, {{5, {-172, 455, 344, 45}, 5}, {4, {-172, 500, 344, 45}, 4}}, false},
          {dg::kAnimalTabs[2].first, {{6, {-172, 455, 344, 135}, 6}}, false}},
         {{dg::kAnimalColours, {-338, 1104, strips::kStripWindow, strips::kSwatchHeight}, furColours},
          {dg::kAnimalColours2, {38, 1104, strips::kStripWindow, strips::kSwatchHeight}, furColours}},
         {roundButtonRow(dg::kAnimalAlpha, dg::kAnimalAlphaSteps, -295, 1054, 107, false, pawIcon(22)),
          roundButtonRow(dg::kAnimalAlpha2, dg::kAnimalAlphaSteps, 81, 1054, 107, false, pawIcon(22))}},
    };
    return rows;
}

// ---- Building --------------------------------------------------------------------------------

// The pieces of one tab, each centred in its cell.
void layOut(stage::Container& palette, const TabLayout& tab)
{
    int index = tab.first;
    for (const Block& block : tab.blocks) {
        const int rows = (block.count + block.columns - 1) / block.columns;
        const double w = block.area.width / block.columns, h = block.area.height / rows;
        for (int k = 0; k < block.count; ++k, ++index) {
            stage::Node* piece = palette.childAt(index);
            if (!piece) return;
            const Rect b = piece->localBounds();
            const double cx = block.area.x + (k % block.columns + 0.5) * w;
            const double cy = block.area.y + (k / block.columns + 0.5) * h;
            piece->setPosition(cx - (b.x + b.width / 2), cy - (b.y + b.height / 2));
            piece->setVisible(tab.shownAtStart);
        }
    }
}

void addPalette(stage::Clip& panel, const DraggiePanelRow& row, stage::AssetLibrary& library)
{
    auto palette = std::make_unique<stage::Container>();
    palette->setName(std::string(row.palette));
    palette->setScale(kPaletteScale);
    palette->setY(kPaletteY);
    for (std::string_view key : row.keys) {
        auto piece = library.make(std::string(key));
        if (!piece) piece = std::make_unique<stage::Clip>();  // a missing class: the contract test names it
        piece->setName(std::string(key));
        palette->addChild(std::move(piece));
    }
    for (const TabLayout& tab : row.tabs) layOut(*palette, tab);
    panel.addChild(std::move(palette));
}

void addStrip(stage::Clip& panel, const StripRow& row)
{
    auto strip = strips::makeColourStrip(std::string(row.name), row.colours(), row.window.x);
    strip->setY(row.window.y + (row.window.height - strips::kSwatchHeight) / 2);
    auto& node = panel.addChild(std::move(strip));
    addStripWindow(panel, node, row.window);
}

}  // namespace

void addDraggieControls(stage::Clip& panel, int n, stage::AssetLibrary& library)
{
    for (const DraggiePanelRow& row : panelRows()) {
        if (row.panel != n) continue;
        for (const StripRow& strip : row.strips) addStrip(panel, strip);
        for (const AlphaRow& alpha : row.alphas) addAlphaRow(panel, alpha);
        addPalette(panel, row, library);
    }
}

}  // namespace art::panels
