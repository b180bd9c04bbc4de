/*
 * Turns one AlphaRow description into a row of opacity buttons and the backing behind them.
 * addAlphaRow adds the well to the panel first and the button container second, so the buttons
 * draw over it. The two are siblings, so each gets its own visibility from the same flag. Both
 * take their centres from buttonX and row.y, which keeps rings or checks under their buttons. The
 * helpers keep no state between calls.
 */
#include "art/panels/AlphaRow.h"

#include <algorithm>
#include <memory>
#include <string>

#include "art/menu/MenuKit.h"
#include "art/panels/GarmentIcons.h"
#include "stage/Clip.h"
#include "stage/Shape.h"

namespace art::panels {

namespace {

using namespace art::menu;
using stage::GraphicsData;
using stage::Rect;

// A zone's number: white digits in an accent disc.
constexpr double kBadgeRadius = 15, kBadgeDigitSize = 22, kBadgeDigitDrop = 8;

// Takes the drawing by value and moves it into shared const data, so the caller's original need
// not outlive the shape.
std::unique_ptr<stage::Shape> shapeOf(GraphicsData drawing, std::string name = {})
{
    auto shape = std::make_unique<stage::Shape>(std::make_shared<const GraphicsData>(std::move(drawing)));
    shape->setName(std::move(name));
    return shape;
}

double buttonX(const AlphaRow& row, size_t i) { return row.x + double(i) * row.pitch; }

// The pad's height, and the height a Checks well keeps to so rows stacked a cell apart do not meet.
double cellHeightOf(const AlphaRow& row) { return row.cellHeight > 0 ? row.cellHeight : row.size + 8; }

// Draws the button around its own origin at full strength; addAlphaRow then places and fades it.
std::unique_ptr<stage::Clip> makeButton(const AlphaRow& row, std::string name)
{
    const double half = row.size / 2;
    if (row.face == AlphaFace::RaisedDisc) return makeRoundButton(name, row.glyph, row.size);
    auto button = std::make_unique<stage::Clip>();
    button->setName(std::move(name));
    GraphicsData face;
    if (row.face == AlphaFace::Chip) {
        // An invisible pad over the whole cell takes the taps between the buttons too.
        const double padHeight = cellHeightOf(row);
        GraphicsData pad;
        pad.beginFill(ui::kButton).drawRect(-row.pitch / 2, -padHeight / 2, row.pitch, padHeight).endFill();
        // The zero alpha lands on the pad alone, since addChild hands back the child just added.
        button->addChild(shapeOf(std::move(pad), "pad")).setAlpha(0);
        face.lineStyle(3, ui::kAccentDark).beginFill(ui::kAccent);
        face.drawRoundRect(-half + 1.5, -half + 1.5, row.size - 3, row.size - 3, row.size * 0.26).endFill().lineStyle(0);
        face.append(row.glyph);
        button->addChild(shapeOf(std::move(face), "chip"));
        return button;
    }
    // The 3-unit line straddles its path, so the radius is cut by 1.5 to keep the rim within
    // `size`: at size 60 the path is at 28.5 and the rim ends at 30.
    face.lineStyle(3, ui::kAccent).beginFill(ui::kButton).drawCircle(0, 0, half - 1.5).endFill().lineStyle(0);
    face.append(row.glyph);
    button->addChild(shapeOf(std::move(face)));
    return button;
}

GraphicsData rings(const AlphaRow& row)
{
    GraphicsData g;
    for (size_t i = 0; i < row.steps.size(); ++i)
        g.lineStyle(2, ui::kPanelEdge).drawCircle(buttonX(row, i), row.y, row.ringRadius).lineStyle(0);
    return g;
}

GraphicsData checks(const AlphaRow& row)
{
    const double half = row.size / 2;
    // The well keeps 5 units round the cells, and within the cell's height when one is given.
    const double margin = (row.pitch - row.size) / 2 + 5;
    // With size 40, pitch 50 and cellHeight 52, margin is 10 but marginY is min(10, 6) = 6, making
    // the well exactly 52 high.
    const double marginY = row.cellHeight > 0 ? std::min(margin, (row.cellHeight - row.size) / 2) : margin;
    // Spans the gaps between centres plus one button and both margins, so the row needs at least
    // one step. Five steps at pitch 50, size 40 and margin 10 give 200 + 40 + 20 = 260.
    const double width = double(row.steps.size() - 1) * row.pitch + row.size + 2 * margin;
    const Rect box{row.x - half - margin, row.y - half - marginY, width, row.size + 2 * marginY};
    GraphicsData g = roundRectOutlined(box, 14, ui::kWell, 2, ui::kPanelEdge);
    for (size_t i = 0; i < row.steps.size(); ++i)
        g.append(garmenticons::checks({buttonX(row, i) - half + 3, row.y - half + 3, row.size - 6, row.size - 6},
                                      row.size / 6, ui::kButton, hex(0xe4d3da)));
    return g;
}

// The well: its drawing alone, or, when the row carries a badge or a sign, a container of the
// drawing and those marks.
std::unique_ptr<stage::Node> makeWell(const AlphaRow& row)
{
    const std::string name = std::string(row.name) + "Well";
    // Every kind but Rings gets checks here; addAlphaRow has already filtered out None.
    GraphicsData back = row.well == AlphaWell::Rings ? rings(row) : checks(row);
    if (row.badge <= 0 && !row.sign) return shapeOf(std::move(back), name);
    auto well = std::make_unique<stage::Container>();
    well->setName(name);
    well->addChild(shapeOf(std::move(back), "rings"));
    // The sign is copied into its shape, so the caller's pointer only has to stay valid during the
    // call.
    if (row.sign) well->addChild(shapeOf(*row.sign, "opacitySign")).setPosition(row.signX, row.y);
    if (row.badge > 0) {
        GraphicsData disc;
        disc.beginFill(ui::kAccent).drawCircle(row.badgeX, row.y, kBadgeRadius).endFill();
        well->addChild(shapeOf(std::move(disc)));
        well->addChild(makeLabel(std::to_string(row.badge), kBadgeDigitSize, ui::kButton))
            .setPosition(row.badgeX, row.y + kBadgeDigitDrop);
    }
    return well;
}

}  // namespace

void addAlphaRow(stage::Clip& panel, const AlphaRow& row)
{
    if (row.well != AlphaWell::None) {
        auto well = makeWell(row);
        well->setVisible(row.shown);
        panel.addChild(std::move(well));
    }
    auto buttons = std::make_unique<stage::Container>();
    buttons->setName(std::string(row.name));
    for (size_t i = 0; i < row.steps.size(); ++i) {
        auto button = makeButton(row, std::string(row.name) + std::to_string(i));
        // The container itself is never moved, so these positions are in the same panel units as
        // the well's drawing.
        button->setPosition(buttonX(row, i), row.y);
        // Fades rim, face and glyph together as one button, while the well behind keeps its full
        // strength.
        button->setAlpha(row.steps[i]);
        buttons->addChild(std::move(button));
    }
    buttons->setVisible(row.shown);
    panel.addChild(std::move(buttons));
}

// Centred on the origin because makeButton appends the glyph there without moving it.
GraphicsData alphaDot(double radius, Rgba colour)
{
    GraphicsData g;
    g.beginFill(colour).drawCircle(0, 0, radius).endFill();
    return g;
}

}  // namespace art::panels
