/*
 * Builds the style controls of a garment panel: colour strips in masked windows with a badge on
 * each well, their rows of alpha buttons, a gold button and the pattern palette.
 * addStyleControls() runs addStyleRow() once for the garment's own colour and once for each of the
 * two pattern layers, then adds the gold button and the palette. Each row puts its strip into the
 * panel before it calls addStripWindow(), which needs the strip's place among the panel's children
 * to slide the well in behind it. The `shown` flag passes through every step, so one garment's
 * controls start visible or hidden together.
 */
#include "art/panels/StyleControls.h"

#include <string>

#include "art/kit/Palette.h"
#include "art/menu/MenuKit.h"
#include "art/panels/AlphaRow.h"
#include "art/panels/ColourStrips.h"
#include "art/panels/GarmentColours.h"
#include "art/panels/GarmentIcons.h"
#include "art/panels/GarmentPanelLayout.h"
#include "stage/AssetLibrary.h"
#include "stage/Shape.h"

namespace art::garmentpanels {

namespace {

namespace g = assets::garments;
namespace L = layout;
using menu::ui::kAccent;
using menu::ui::kAccentDark;
using stage::GraphicsData;
using stage::Rect;

std::unique_ptr<stage::Shape> shapeOf(GraphicsData drawing, std::string name = {})
{
    auto shape = std::make_unique<stage::Shape>(std::make_shared<const GraphicsData>(std::move(drawing)));
    shape->setName(std::move(name));
    return shape;
}

std::string wellOf(std::string_view control) { return std::string(control) + std::string(g::kWellSuffix); }

// The icon each row's badge and alpha buttons carry.
enum class Layer { Fill, Pattern1, Pattern2 };

GraphicsData badgeIcon(Layer layer, double r, Rgba ink, Rgba paper)
{
    return layer == Layer::Fill ? garmenticons::garment(r, ink)
                                : garmenticons::patternLayer(r, layer == Layer::Pattern1 ? 1 : 2, ink, paper);
}

// Fill has no digit, and addStripWindow() takes the empty text as "no label" and centres the icon.
std::string_view digitOf(Layer layer) { return layer == Layer::Pattern1 ? "1" : layer == Layer::Pattern2 ? "2" : ""; }

// One row: the strip in its window with the row's badge, then the alpha row when there is one.
void addStyleRow(stage::Clip& panel, int row, Layer layer, std::string_view colours, std::string_view alpha, bool shown)
{
    const double cy = L::rowCentre(row);
    const Rect window{L::kWindowLeft, cy - L::kWindowHeight / 2, strips::kStripWindow, L::kWindowHeight};
    auto strip = strips::makeColourStrip(std::string(colours), stripSwatches(), window.x);
    // The kit's swatches are 76 units high; three strips and the palette fit the card only
    // squeezed to 64 (the swatch keeps its own units, so sampling reads it unchanged).
    strip->setY(window.y);
    // The scaled strip fills the window exactly, 76 * (64 / 76) = 64, so its top sits at the
    // window's top with no centring offset.
    strip->setScaleY(L::kWindowHeight / strips::kSwatchHeight);
    strip->setVisible(shown);
    auto& node = panel.addChild(std::move(strip));
    const GraphicsData badge = badgeIcon(layer, 14, kAccentDark, menu::ui::kPanel);
    addStripWindow(panel, node, window, shown, &badge, digitOf(layer));
    // A row with no alpha name ends here, with its strip, well and badge in place.
    if (alpha.empty()) return;
    panels::addAlphaRow(panel, {.name = alpha,
                                .steps = g::kAlphaSteps,
                                .x = L::kAlphaLeft + L::kAlphaMargin + L::kAlphaChip / 2,
                                .y = cy,
                                .pitch = L::kAlphaPitch,
                                .size = L::kAlphaChip,
                                .face = panels::AlphaFace::Chip,
                                .glyph = badgeIcon(layer, 17, menu::ui::kButton, kAccent),
                                .well = panels::AlphaWell::Checks,
                                .cellHeight = L::kRowHeight,
                                .shown = shown});
}

}  // namespace

// The strip must already be a direct child of `panel`; otherwise nothing is added and it stays
// unmasked. `shown` reaches only the well, so the caller sets the strip's own visibility. `badge`
// is copied, so it need only outlive the call.
void addStripWindow(stage::Clip& panel, stage::Node& strip, Rect window, bool shown, const GraphicsData* badge,
                    std::string_view digit)
{
    const int index = panel.childIndex(strip);
    if (index < 0) return;
    constexpr double kMargin = 5;
    const double left = badge ? L::kBadgeLeft : window.x - kMargin;
    // The width is measured back from the window's right edge, so a badge widens the well to the
    // left only. With a window from 100 to 500 and no badge, left is 95 and the width 410; with
    // left at 60 it is 445, and both end at 505.
    const Rect wellBox{left, window.y - kMargin, window.right() + kMargin - left, window.height + 2 * kMargin};
    auto well = std::make_unique<stage::Container>();
    well->setName(wellOf(strip.name()));
    well->addChild(shapeOf(menu::roundRectOutlined(wellBox, 14, menu::ui::kWell, 2, menu::ui::kPanelEdge)));
    if (badge) {
        const double cx = L::kBadgeLeft + L::kBadgeWidth / 2 + 1, cy = window.y + window.height / 2;
        auto& icon = well->addChild(shapeOf(*badge));
        icon.setPosition(cx, digit.empty() ? cy : cy - 9);
        if (!digit.empty()) {
            auto& label = well->addChild(menu::makeLabel(std::string(digit), 20, kAccentDark));
            label.setPosition(cx, cy + 25);
        }
    }
    well->setVisible(shown);
    // Taking the strip's old index pushes the strip up by one, so the well is drawn behind it.
    panel.addChildAt(std::move(well), index);
    // The mask is the strip's sibling, not its child, so moving or squeezing the strip leaves the
    // window where it is.
    auto& mask = panel.addChild(shapeOf(menu::roundRect(window, 10, Rgba::fromHex(0x000000)),
                                        strip.name() + std::string(g::kWindowSuffix)));
    strip.setMask(&mask);
}

void addStyleControls(stage::Clip& panel, const g::GarmentNames& garment, stage::AssetLibrary& library, bool shown)
{
    addStyleRow(panel, 0, Layer::Fill, garment.colours, garment.alpha, shown);
    addStyleRow(panel, 1, Layer::Pattern1, garment.patternColours, garment.patternsAlpha, shown);
    addStyleRow(panel, 2, Layer::Pattern2, garment.patternColours2, garment.patternsAlpha2, shown);

    auto gold = menu::makeRoundButton(std::string(garment.gold), garmenticons::goldFoil(27));
    // Halfway between the two pattern rows: centres at 100 and 170 would put it at 135.
    gold->setPosition(L::kGoldX, (L::rowCentre(1) + L::rowCentre(2)) / 2);
    gold->setVisible(shown);
    panel.addChild(std::move(gold));

    auto palette = library.make(std::string(g::kPatternPalette));
    // Without a palette the panel still keeps the rows and the gold button, which were added
    // first.
    if (!palette) return;
    palette->setName(std::string(garment.pattern));
    palette->setPosition(L::kPaletteLeft, L::kPaletteTop);
    palette->setVisible(shown);
    panel.addChild(std::move(palette));
}

}  // namespace art::garmentpanels
