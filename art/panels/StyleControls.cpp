#include "art/panels/StyleControls.h"

#include <algorithm>
#include <string>
#include <vector>

#include "art/kit/Palette.h"
#include "art/menu/MenuKit.h"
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
    strip->setScaleY(L::kWindowHeight / strips::kSwatchHeight);
    strip->setVisible(shown);
    auto& node = panel.addChild(std::move(strip));
    const GraphicsData badge = badgeIcon(layer, 14, kAccentDark, menu::ui::kPanel);
    addStripWindow(panel, node, window, shown, &badge, digitOf(layer));
    if (alpha.empty()) return;
    addAlphaRow(panel, alpha, g::kAlphaSteps, L::kAlphaLeft + L::kAlphaMargin + L::kAlphaChip / 2, cy, L::kAlphaChip,
                L::kAlphaPitch, badgeIcon(layer, 17, menu::ui::kButton, kAccent), shown, L::kRowHeight);
}

}  // namespace

void addStripWindow(stage::Clip& panel, stage::Node& strip, Rect window, bool shown, const GraphicsData* badge,
                    std::string_view digit)
{
    const int index = panel.childIndex(strip);
    if (index < 0) return;
    constexpr double kMargin = 5;
    const double left = badge ? L::kBadgeLeft : window.x - kMargin;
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
    panel.addChildAt(std::move(well), index);
    auto& mask = panel.addChild(shapeOf(menu::roundRect(window, 10, Rgba::fromHex(0x000000)),
                                        strip.name() + std::string(g::kWindowSuffix)));
    strip.setMask(&mask);
}

void addAlphaRow(stage::Clip& panel, std::string_view name, std::span<const double> steps, double x, double y,
                 double size, double pitch, const GraphicsData& icon, bool shown, double cellHeight)
{
    const double padHeight = cellHeight > 0 ? cellHeight : size + 8;
    const double half = size / 2, round = size * 0.26;
    // The well: a sunken row with checks under every button, so a faint button shows its
    // see-through by the checks it lets through. Given a cell height, it keeps to it, so the
    // wells of rows stacked a cell apart do not meet.
    const double margin = (pitch - size) / 2 + 5;
    const double marginY = cellHeight > 0 ? std::min(margin, (cellHeight - size) / 2) : margin;
    const double width = double(steps.size() - 1) * pitch + size + 2 * margin;
    const Rect box{x - half - margin, y - half - marginY, width, size + 2 * marginY};
    GraphicsData back = menu::roundRectOutlined(box, 14, menu::ui::kWell, 2, menu::ui::kPanelEdge);
    for (size_t i = 0; i < steps.size(); ++i) {
        const double cx = x + double(i) * pitch;
        back.append(garmenticons::checks({cx - half + 3, y - half + 3, size - 6, size - 6}, size / 6,
                                         menu::ui::kButton, hex(0xe4d3da)));
    }
    auto well = shapeOf(std::move(back), wellOf(name));
    well->setVisible(shown);
    panel.addChild(std::move(well));

    auto row = std::make_unique<stage::Container>();
    row->setName(std::string(name));
    for (size_t i = 0; i < steps.size(); ++i) {
        auto button = std::make_unique<stage::Clip>();
        button->setName(std::string(name) + std::to_string(i));
        // An invisible pad over the whole cell takes the taps between the buttons too.
        GraphicsData pad;
        pad.beginFill(menu::ui::kButton).drawRect(-pitch / 2, -padHeight / 2, pitch, padHeight).endFill();
        button->addChild(shapeOf(std::move(pad), "pad")).setAlpha(0);
        GraphicsData chip;
        chip.lineStyle(3, kAccentDark).beginFill(kAccent);
        chip.drawRoundRect(-half + 1.5, -half + 1.5, size - 3, size - 3, round).endFill().lineStyle(0);
        chip.append(icon);
        button->addChild(shapeOf(std::move(chip), "chip"));
        button->setPosition(x + double(i) * pitch, y);
        button->setAlpha(steps[i]);
        row->addChild(std::move(button));
    }
    row->setVisible(shown);
    panel.addChild(std::move(row));
}

void addStyleControls(stage::Clip& panel, const g::GarmentNames& garment, stage::AssetLibrary& library, bool shown)
{
    addStyleRow(panel, 0, Layer::Fill, garment.colours, garment.alpha, shown);
    addStyleRow(panel, 1, Layer::Pattern1, garment.patternColours, garment.patternsAlpha, shown);
    addStyleRow(panel, 2, Layer::Pattern2, garment.patternColours2, garment.patternsAlpha2, shown);

    auto gold = menu::makeRoundButton(std::string(garment.gold), garmenticons::goldFoil(27));
    gold->setPosition(L::kGoldX, (L::rowCentre(1) + L::rowCentre(2)) / 2);
    gold->setVisible(shown);
    panel.addChild(std::move(gold));

    auto palette = library.make(std::string(g::kPatternPalette));
    if (!palette) return;
    palette->setName(std::string(garment.pattern));
    palette->setPosition(L::kPaletteLeft, L::kPaletteTop);
    palette->setVisible(shown);
    panel.addChild(std::move(palette));
}

}  // namespace art::garmentpanels
