// Panels 4 to 10, the garments: one routine over the contract's table of the seven garments and
// their lists of previews (assets/GarmentPanelsContract.h) adds each panel's controls to the
// card and tabs the menu shell drew (art/menu/PanelArt.cpp). A tabbed panel shows its lists of
// previews on their own tabs and the style controls on the style tab; the art shows tab 1's
// controls and hides the others. Panels 8 and 10, which have no tabs, and panel 9's jacket tab
// show their previews in the header row, above the style controls (GarmentPanelLayout.h).
// Panel 9 also holds the collar tab, and its tab row and card (`backdrop`) move with the tab:
// its controls are drawn in menu units, then the whole panel is lifted into the units in which
// the contract gives those positions. Peers: GarmentPreviews.h, StyleControls.h,
// PatternPaletteArt.h, GarmentColours.h, GarmentIcons.h.
#include <memory>
#include <string>
#include <vector>

#include "art/Families.h"
#include "art/kit/Palette.h"
#include "art/kit/Path.h"
#include "art/menu/Icons.h"
#include "art/menu/MenuKit.h"
#include "art/panels/AlphaRow.h"
#include "art/panels/ColourStrips.h"
#include "art/panels/GarmentColours.h"
#include "art/panels/GarmentIcons.h"
#include "art/panels/GarmentPanelLayout.h"
#include "art/panels/GarmentPreviews.h"
#include "art/panels/PanelControls.h"
#include "art/panels/PatternPaletteArt.h"
#include "art/panels/StyleControls.h"
#include "assets/MenuContract.h"
#include "stage/AssetLibrary.h"
#include "stage/Clip.h"
#include "stage/Shape.h"

namespace art {

namespace panels {

namespace {

namespace g = assets::garments;
namespace L = garmentpanels::layout;
using stage::GraphicsData;
using stage::Rect;
using stage::Rgba;

std::unique_ptr<stage::Shape> shapeOf(GraphicsData drawing, std::string name)
{
    auto shape = std::make_unique<stage::Shape>(std::make_shared<const GraphicsData>(std::move(drawing)));
    shape->setName(std::move(name));
    return shape;
}

// The menu kit's card (art/menu/MenuKit.h) over another box: a soft shadow, the card with its
// rose rim and a pale inner line.
GraphicsData cardOver(Rect box)
{
    using namespace menu;
    GraphicsData g = roundRect({box.x + 2, box.y + 5, box.width, box.height}, 34, ui::kShadow);
    g.append(roundRectOutlined(box, 34, ui::kPanel, 3, ui::kPanelEdge));
    g.lineStyle(1.5, withAlpha(ui::kPanelEdge, 0.5))
        .drawRoundRect(box.x + 10, box.y + 10, box.width - 20, box.height - 20, 26)
        .lineStyle(0);
    return g;
}

// The lifted card of panels 8 and 10, a picture no handler looks up.
constexpr const char* kLiftedCardName = "liftedCard";

// A chevron that says a strip scrolls on, right of its window.
GraphicsData scrollHint(Rect window)
{
    return transformed(icons::chevron(10, menu::ui::kAccentDark, true),
                       stage::Matrix::translation(window.right() + 18, window.y + window.height / 2));
}

// The panel's title, where a strip takes its place: the previews say what the panel holds.
void hideTitle(stage::Clip& panel)
{
    for (const auto& child : panel.children())
        if (child->kind() == stage::NodeKind::Text) child->setVisible(false);
}

void addPreviewLists(stage::Clip& panel, int n, stage::AssetLibrary& library)
{
    for (const auto& list : g::kPreviewLists) {
        if (list.panel != n) continue;
        auto made = garmentpanels::makePreviewList(list, library);
        if (!made) continue;
        const bool shown = list.tab <= 1;
        made->setVisible(shown);
        auto& node = panel.addChild(std::move(made));
        const Rect window = garmentpanels::windowOf(list);
        if (window.isEmpty()) continue;
        // Previews above the style block, on a panel without tabs, take the title's place.
        if (assets::menu::kTabsOfPanel[size_t(n)] == 0) hideTitle(panel);
        if (!list.scrolls) {
            auto& mask = panel.addChild(shapeOf(menu::roundRect(window, 8, Rgba::fromHex(0x000000)),
                                                node.name() + std::string(g::kWindowSuffix)));
            node.setMask(&mask);
            continue;
        }
        garmentpanels::addStripWindow(panel, node, window, shown);
        // The hint that a strip scrolls on: panel 9's is a control of its own (`arrow`), which
        // its tabs show and hide; the others' is part of the strip's well.
        if (list.panel == g::kCollarPanel) {
            auto arrow = std::make_unique<stage::Container>();
            arrow->setName(std::string(g::kArrow));
            arrow->addChild(shapeOf(scrollHint(window), "chevron"));
            arrow->setVisible(shown);
            panel.addChild(std::move(arrow));
        } else if (auto* well = panel.child<stage::Container>(node.name() + std::string(g::kWellSuffix))) {
            well->addChild(shapeOf(scrollHint(window), "chevron"));
        }
    }
}

// ---- Panel 9: the collar tab and the moving card ---------------------------------------------

void addCollarTab(stage::Clip& panel)
{
    panel.addChild(garmentpanels::makeCollarPreviews());

    const auto& swatches = garmentpanels::collarSwatches();
    const int rows = int((swatches.size() + L::kCollarColoursColumns - 1) / L::kCollarColoursColumns);
    const double width = L::kCollarColoursColumns * L::kCollarColoursPitch;
    const double left = -width / 2;
    GraphicsData well = menu::roundRectOutlined({left - 8, L::kCollarColoursTop - 8, width + 16,
                                                  (rows - 1) * L::kCollarColoursRowPitch + strips::kSwatchHeight + 16},
                                                 16, menu::ui::kWell, 2, menu::ui::kPanelEdge);
    panel.addChild(shapeOf(std::move(well), std::string(g::kCollarColours) + std::string(g::kWellSuffix)));
    auto palette = std::make_unique<stage::Clip>();
    palette->setName(std::string(g::kCollarColours));
    strips::addSwatches(*palette, swatches, 0, L::kCollarColoursPitch, L::kCollarColoursColumns,
                        L::kCollarColoursRowPitch);
    palette->setPosition(left, L::kCollarColoursTop);
    panel.addChild(std::move(palette));

    const int steps = int(g::kCollarAlphaSteps.size());
    const double x0 = -(steps - 1) * L::kCollarAlphaPitch / 2;
    addAlphaRow(panel, {.name = g::kCollarAlpha,
                        .steps = g::kCollarAlphaSteps,
                        .x = x0,
                        .y = L::kCollarAlphaY,
                        .pitch = L::kCollarAlphaPitch,
                        .size = menu::kMinButton,
                        .face = AlphaFace::Chip,
                        .glyph = garmenticons::garment(24, menu::ui::kButton),
                        .well = AlphaWell::Checks});
}

// Moves every child up by `dy` and the panel down by as much: the panel looks the same, and
// its own units now put the tab row where the contract's tab positions expect it.
void lift(stage::Clip& panel, double dy)
{
    for (const auto& child : panel.children()) child->setY(child->y() - dy);
    panel.setY(panel.y() + dy);
}

void addBackdrop(stage::Clip& panel)
{
    // The card, one lift taller than the kit's: drawn over the kit's card on the collar tab and
    // up to the lifted tab row on the jacket tab. A fixed window cuts it off just above the kit
    // card's bottom edge, so that edge, the same on both tabs, shows below it.
    const double originY = L::kTabCentreY + (g::kCollarBackdropY - g::kCollarTabsY);
    auto backdrop = std::make_unique<stage::Container>();
    backdrop->setName(std::string(g::kBackdrop));
    backdrop->addChild(shapeOf(cardOver({L::kLiftedCard.x, L::kCardTop - originY, L::kLiftedCard.width,
                                         L::kLiftedCard.height}),
                               "card"));
    backdrop->setY(originY);
    auto& node = panel.addChildAt(std::move(backdrop), 1);  // just above the kit's card
    constexpr double kCut = 6;  // above the kit card's bottom: its rim and corners show
    const Rect window{L::kLiftedCard.x - 4, L::kLiftedCard.y - 10, L::kLiftedCard.width + 8,
                      L::kCardBottom - kCut - (L::kLiftedCard.y - 10)};
    auto& mask = panel.addChild(shapeOf(menu::roundRect(window, 28, Rgba::fromHex(0x000000)),
                                        std::string(g::kBackdrop) + std::string(g::kWindowSuffix)));
    node.setMask(&mask);
}

}  // namespace

void addGarmentControls(stage::Clip& panel, int n, stage::AssetLibrary& library)
{
    const g::GarmentNames* garment = nullptr;
    for (const auto& row : g::kGarments)
        if (row.panel == n) garment = &row;
    if (!garment) return;
    // A panel without tabs shows its previews over the style block: on the lifted card, just
    // above the kit's (whose shadow and rim it repeats, so it hides it whole).
    if (garment->styleTab == 0) panel.addChildAt(shapeOf(cardOver(L::kLiftedCard), kLiftedCardName), 1);
    if (n == g::kCollarPanel) {
        addBackdrop(panel);
        addCollarTab(panel);
    }
    addPreviewLists(panel, n, library);
    garmentpanels::addStyleControls(panel, *garment, library, garment->styleTab <= 1);
    if (n == g::kCollarPanel) lift(panel, L::kTabCentreY - g::kCollarTabsY);
}

}  // namespace panels

void registerGarmentPanelArt(stage::AssetLibrary& library)
{
    garmentpanels::registerPreviewClasses(library);
    garmentpanels::registerPatternPalette(library);
}

}  // namespace art
