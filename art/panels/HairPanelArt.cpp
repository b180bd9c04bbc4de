// Panel 2, the hair ("panels2"): three tabs (bangs, pull-back, hairstyles), each showing one
// list of previews made from the doll's own hair designs (art/doll/HairArt.h) on a small head,
// and the three hair colour strips below them on every tab, each with a badge at its left that
// says what it colours (art/panels/HairIcons.h).
//
// The panel is drawn at twice the menu's scale: its handlers fix the swipe's right limits at
// -300 for the hairstyle strip and -1450 for the colour strips, and with a 300-unit window that
// makes those strips 600 and 1750 units long. Seventeen hairstyles in 600 units are only
// touchable when a unit of the panel is two of the menu, so the panel works in half-units (the
// menu kit's card and tabs are scaled back by one half) and its windows are 600 menu units wide.
// Tab 1 is the current tab when the menu starts, so the bangs show first.
// Peers: assets/HairPanelContract.h (names and counts), art/panels/Palettes.h (the colours).
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "art/Families.h"
#include "art/doll/HairArt.h"
#include "art/kit/Palette.h"
#include "art/kit/Shapes.h"
#include "art/kit/SwatchChip.h"
#include "art/menu/MenuKit.h"
#include "art/panels/HairIcons.h"
#include "art/panels/Palettes.h"
#include "assets/DollContract.h"
#include "assets/HairPanelContract.h"
#include "stage/AssetLibrary.h"
#include "stage/Clip.h"
#include "stage/Shape.h"

namespace art {

namespace {

namespace names = assets::hair;
using namespace art::menu;
using stage::GraphicsData;
using stage::Rect;

// ---- Layout, in panel units (half a menu unit) ---------------------------------------------
constexpr double kPanelScale = 2;
// The windows stand a little right of the centre, leaving the colour strips' badges room at
// the left of the card.
constexpr double kWindowLeft = -names::kStripWindow / 2 + 4;
constexpr double kBadgeX = -166, kBadgeRadius = 10;
constexpr Rect kListArea{-172, 412, 344, 66};              // the previews of the open tab
constexpr double kStripTop = 483, kStripPitch = 36;        // the three colour strips
constexpr double kSwatch = 30, kSwatchLeft = 6, kSwatchPitch = 32, kSwatchHeight = 31;
constexpr double kHairStripLength = names::kStripWindow - names::kHairRightLimit;          // 600
constexpr double kColourStripLength = names::kStripWindow - names::kHairColoursRightLimit;  // 1750
constexpr double kHairTile = 33, kHairPitch = kHairStripLength / (names::kHairPreviews + 0.15);
// Two rows of bangs in the list area, both clear of the colour strip's well below it.
constexpr double kBangsTile = 46, kBangsTileHeight = 29, kBangsPitch = 49, kBangsRowPitch = 32;
constexpr double kPullBackTile = 46, kPullBackPitch = 50;

// The head the previews sit on, in doll units: the face and a little neck.
constexpr Rgba kPreviewSkin = hex(0xf6d9c4);
constexpr Rgba kPreviewSkinLine = hex(0xc08a70);
constexpr double kPi = 3.14159265358979;

// The face down to `cut` (the bangs previews show only the forehead), outlined like the doll.
GraphicsData head(double cut)
{
    GraphicsData g;
    g.lineStyle(3, kPreviewSkinLine).beginFill(kPreviewSkin);
    if (cut >= 178) {
        g.drawRect(-15, 140, 30, 40);
        g.drawEllipse(0, 92, 52, 64);
    } else {
        // The ellipse above the cut, closed along it.
        const int steps = 40;
        g.moveTo(-52, cut);
        for (int i = 0; i <= steps; ++i) {
            double t = kPi * double(i) / steps;
            g.lineTo(-52 * std::cos(t), std::min(cut, 92 - 64 * std::sin(t)));
        }
        g.lineTo(52, cut).closePath();
    }
    g.endFill();
    return g;
}

// The card behind a preview's drawing: a white tile the size of the tap target, so a tap
// anywhere on the tile lands on the preview.
void addCard(stage::Clip& preview, Rect box)
{
    preview.addChildAt(shapeNamed("card", roundRectOutlined(box, 6, ui::kButton, 1, ui::kPanelEdge)), 0);
}

// A hair clip at design `frame`, placed so the doll-unit box `design` fits `tile` (panel units).
void addHairClip(stage::Clip& preview, HairPart part, int frame, Rect design, Rect tile)
{
    auto clip = makeHair(part);
    for (std::string_view sub : assets::doll::kHairParts)
        if (auto* layer = clip->child<stage::Clip>(sub)) layer->gotoAndStop(frame);
    double scale = std::min(tile.width / design.width, tile.height / design.height);
    clip->setScale(scale);
    clip->setPosition(tile.x + tile.width / 2 - scale * (design.x + design.width / 2), tile.y - scale * design.y);
    preview.addChild(std::move(clip));
}

void addHead(stage::Clip& preview, double cut, Rect design, Rect tile)
{
    double scale = std::min(tile.width / design.width, tile.height / design.height);
    auto face = shapeNamed("head", head(cut));
    face->setScale(scale);
    face->setPosition(tile.x + tile.width / 2 - scale * (design.x + design.width / 2), tile.y - scale * design.y);
    preview.addChild(std::move(face));
}

enum class PreviewKind { Hair, PullBack, Bangs };

std::unique_ptr<stage::Clip> makePreview(PreviewKind kind, int frame, Rect tile)
{
    auto preview = std::make_unique<stage::Clip>();
    const Rect inner{tile.x + 1.5, tile.y + 1.5, tile.width - 3, tile.height - 3};
    switch (kind) {
        case PreviewKind::Hair:
            addHairClip(*preview, HairPart::Hair2, frame, kHairBox, inner);
            addHead(*preview, 200, kHairBox, inner);
            addHairClip(*preview, HairPart::Hair, frame, kHairBox, inner);
            break;
        case PreviewKind::PullBack: {
            const Rect box{-110, -8, 220, 340};  // buns on top, tails to y 322
            addHairClip(*preview, HairPart::PullBack, frame, box, inner);
            addHead(*preview, 200, box, inner);
            break;
        }
        case PreviewKind::Bangs: {
            const Rect box{-64, 18, 128, 92};
            addHead(*preview, 110, box, inner);
            addHairClip(*preview, HairPart::Bangs, frame, box, inner);
            // Strands that fall past the forehead (face-framing bangs) end at the card's edge.
            auto& window = preview->addChild(shapeNamed("window", roundRect(inner, 5, Rgba::fromHex(0x000000))));
            preview->childAt(preview->numChildren() - 2)->setMask(&window);
            break;
        }
    }
    addCard(*preview, tile);
    return preview;
}

// Three dots, smaller and paler one after the other, from (0, 0) to the right.
GraphicsData moreDots()
{
    GraphicsData g;
    const double radii[] = {2.6, 2.1, 1.6};
    for (int i = 0; i < 3; ++i)
        g.beginFill(withAlpha(ui::kAccentDark, 0.9 - 0.25 * i)).drawCircle(i * 6.5, 0, radii[i]).endFill();
    return g;
}

// A fixed list of previews, child i showing design i + 1.
struct ListRow {
    std::string_view name;
    PreviewKind kind;
    std::vector<Rect> tiles;
};

void addList(stage::Clip& panel, const ListRow& row, bool shown)
{
    auto list = std::make_unique<stage::Container>();
    list->setName(std::string(row.name));
    for (size_t i = 0; i < row.tiles.size(); ++i) {
        auto preview = makePreview(row.kind, int(i) + 1, row.tiles[i]);
        preview->setName(std::string(row.name) + std::to_string(i));
        list->addChild(std::move(preview));
    }
    list->setVisible(shown);
    panel.addChild(std::move(list));
}

std::vector<Rect> rowOfTiles(int count, double width, double height, double pitch, double top)
{
    std::vector<Rect> tiles;
    double left = -(pitch * (count - 1) + width) / 2;
    for (int i = 0; i < count; ++i) tiles.push_back({left + i * pitch, top, width, height});
    return tiles;
}

// The hairstyle strip: the previews, then its end, a last child that is no preview and makes the
// strip exactly as long as its fixed right limit allows.
void addHairStrip(stage::Clip& panel, bool shown)
{
    auto strip = std::make_unique<stage::Container>();
    strip->setName(std::string(names::kHair));
    const double height = kListArea.height - 4;
    for (int i = 0; i < names::kHairPreviews; ++i) {
        Rect tile{kWindowLeft + 1 + i * kHairPitch, kListArea.y + 2, kHairTile, height};
        auto preview = makePreview(PreviewKind::Hair, i + 1, tile);
        preview->setName(std::string(names::kHair) + std::to_string(i));
        strip->addChild(std::move(preview));
    }
    auto end = std::make_unique<stage::Clip>();
    end->setName("hairEnd");
    GraphicsData endPad;
    endPad.beginFill(ui::kWell).drawRect(kWindowLeft + kHairStripLength - 2, kListArea.y + 2, 2, height).endFill();
    end->addChild(shapeNamed("pad", std::move(endPad), 0));
    strip->addChild(std::move(end));
    strip->setVisible(shown);
    auto& node = panel.addChild(std::move(strip));
    addStripWindow(panel, node, {kWindowLeft, kListArea.y, names::kStripWindow, kListArea.height});
}

// A hair swatch: a chip in the fill colour with its top-right corner in the line colour. Its
// own x 0 lies inside the chip, away from the outline, so the sampled pixels (0, 0) and (18, 0)
// fall wholly in the fill and in the corner. An invisible pad `padWidth` wide, from just left of
// the chip, takes the presses and taps around it.
std::unique_ptr<stage::Clip> makeSwatch(const std::string& name, const palettes::Swatch& colours, double padWidth)
{
    constexpr double l = -kSwatchLeft, r = kSwatch - kSwatchLeft, b = kSwatchHeight, round = 5, corner = 12;
    auto swatch = std::make_unique<stage::Clip>();
    swatch->setName(name);
    GraphicsData pad;
    pad.beginFill(ui::kButton).drawRect(l - 1, -1, padWidth, b + 2).endFill();
    swatch->addChild(shapeNamed("pad", std::move(pad), 0));
    GraphicsData chip = swatchChip(colours.fill, colours.line, {l, r, b, round, corner, 1.5, 2});
    swatch->addChild(shapeNamed("chip", std::move(chip)));
    return swatch;
}

void addColourStrip(stage::Clip& panel, std::string_view name, const std::vector<palettes::Swatch>& colours,
                    double top)
{
    auto strip = std::make_unique<stage::Container>();
    strip->setName(std::string(name));
    // Child i is swatch i. The pads tile the strip without gaps, and the last one reaches its
    // end, so the strip is as long as its fixed right limit wants and a tap anywhere on it,
    // even past the last chip, picks a swatch rather than sampling the strip's own origin.
    for (size_t i = 0; i < colours.size(); ++i) {
        const double padLeft = double(i) * kSwatchPitch;
        const double padWidth = i + 1 == colours.size() ? kColourStripLength - padLeft : kSwatchPitch;
        auto swatch = makeSwatch(std::string(name) + std::to_string(i), colours[i], padWidth);
        swatch->setX(kWindowLeft + 1 + kSwatchLeft + padLeft);
        strip->addChild(std::move(swatch));
    }
    strip->setY(top);
    auto& node = panel.addChild(std::move(strip));
    addStripWindow(panel, node, {kWindowLeft, top, names::kStripWindow, kSwatchHeight});
}

// The kit's card and tabs, drawn in menu units, brought to the panel's half-units.
void addFrame(stage::Clip& panel)
{
    auto background = panelBackground();
    background->setScale(1 / kPanelScale);
    panel.addChild(std::move(background));
    addTabs(panel, {"Bangs", "Tied", "Style"});
    for (std::string_view name : names::kTabs)
        if (stage::Node* tab = panel.childByName(name)) {
            tab->setPosition(tab->x() / kPanelScale, tab->y() / kPanelScale);
            tab->setScale(1 / kPanelScale);
        }
}

std::unique_ptr<stage::Node> makeHairPanel(stage::AssetLibrary&)
{
    auto panel = std::make_unique<stage::Clip>();
    panel->setName(std::string(names::kPanel));
    panel->setScale(kPanelScale);
    addFrame(*panel);
    // The hairstyle strip first: its window's well lies behind every list.
    addHairStrip(*panel, false);
    addList(*panel,
            {names::kBangs, PreviewKind::Bangs,
             [] {
                 auto top = rowOfTiles(6, kBangsTile, kBangsTileHeight, kBangsPitch, kListArea.y + 1);
                 auto bottom = rowOfTiles(6, kBangsTile, kBangsTileHeight, kBangsPitch, kListArea.y + 1 + kBangsRowPitch);
                 top.insert(top.end(), bottom.begin(), bottom.end());
                 return top;
             }()},
            true);
    addList(*panel,
            {names::kPullBack, PreviewKind::PullBack,
             rowOfTiles(names::kPullBackPreviews, kPullBackTile, kListArea.height - 2, kPullBackPitch, kListArea.y + 1)},
            false);
    // The sign that the hairstyle strip goes on past its window: dots fading away to the right,
    // a picture rather than a button (it takes no tap; the strip is swiped).
    auto arrow = std::make_unique<stage::Container>();
    arrow->setName(std::string(names::kArrow));
    arrow->addChild(shapeNamed("moreDots", moreDots()));
    arrow->setPosition(kWindowLeft + names::kStripWindow + 9, kListArea.y + kListArea.height / 2);
    arrow->setVisible(false);
    panel->addChild(std::move(arrow));
    addColourStrip(*panel, names::kHairColours, palettes::hairColours(), kStripTop);
    addColourStrip(*panel, names::kHairColours2, palettes::hairColours2(), kStripTop + kStripPitch);
    addColourStrip(*panel, names::kHairColours3, palettes::hairColours3(), kStripTop + 2 * kStripPitch);
    // What each strip colours: the hair, its shine, its underside and the brows.
    using hair::icons::HairStrip;
    const HairStrip badges[] = {HairStrip::Main, HairStrip::Shine, HairStrip::ShadeAndBrows};
    const std::string_view strips[] = {names::kHairColours, names::kHairColours2, names::kHairColours3};
    for (int i = 0; i < 3; ++i)
        panel->addChild(shapeNamed(std::string(strips[i]) + "Badge", hair::icons::stripBadge(badges[i], kBadgeRadius)))
            .setPosition(kBadgeX, kStripTop + i * kStripPitch + kSwatchHeight / 2);
    return panel;
}

}  // namespace

void registerHairPanelArt(stage::AssetLibrary& library)
{
    library.registerArt(std::string(names::kPanel), makeHairPanel);
}

}  // namespace art
