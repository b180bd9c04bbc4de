// Panel 1, the face ("panels1"), and its lip palette ("colourPaletteLips"). Three tabs share
// the menu kit's card; every control sits in the kit's content area (the bottom of the 1200-unit
// menu art). The brow, eye and lip previews are the doll's own designs (art/doll/FaceArt.h),
// each with an invisible pad so the whole tile takes the tap; the cards behind them, the wells
// behind the strips and the rings behind the alpha rows are `<control>Well` shapes, which the
// face panel shows and hides with their control. Tab 1's controls start shown, the others
// hidden. Peers: FaceSwatches.h (chips and strips), FaceColours.h, FaceIcons.h.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/Families.h"
#include "art/doll/FaceArt.h"
#include "art/kit/DesignClip.h"
#include "art/kit/Palette.h"
#include "art/kit/Shapes.h"
#include "art/menu/Icons.h"
#include "art/menu/MenuKit.h"
#include "art/panels/AlphaRow.h"
#include "art/panels/FaceColours.h"
#include "art/panels/FaceIcons.h"
#include "art/panels/ColourStrips.h"
#include "assets/DollContract.h"
#include "assets/FacePanelContract.h"
#include "stage/AssetLibrary.h"
#include "stage/Clip.h"
#include "stage/Shape.h"

namespace art {

namespace {

namespace names = assets::face;
using namespace art::menu;
using strips::SwatchColours;
using stage::GraphicsData;
using stage::Rect;

std::string wellOf(std::string_view control) { return std::string(control) + "Well"; }

// ---- Layout, in menu units -----------------------------------------------------------------
// Tab 1: the skin and eye colour strips side by side, then the brows (two rows of four) with
// the two re-deal buttons, then the eyes (two rows of five), both at about their size on the
// doll, so thin brows and small irises still read.
constexpr Rect kSkinWindow{-330, 826, strips::kStripWindow, 80};
constexpr Rect kEyesColoursWindow{30, 826, strips::kStripWindow, 80};
constexpr double kGridTile = 100, kGridTileHeight = 62, kGridPitch = 104, kGridRowPitch = 66;
constexpr double kBrowsLeft = -330, kBrowsY = 947;
constexpr double kRandomizeX = 150, kChaosX = 270, kRedealY = 980, kRedealSize = 104;
constexpr double kEyesLeft = -258, kEyesY = 1085;
// Tab 2: liner above shadow, each a row with picture, strip and off button, then its alpha
// row; freckles and blush at the right.
constexpr double kRowPitch = 90;
constexpr double kLinerY = 868, kShadowY = kLinerY + 2 * kRowPitch;
constexpr double kPicX = -318, kStripLeft = -282, kOffX = 70;
constexpr double kAlphaLeft = -300, kAlphaPitch = 92;
constexpr double kOpacitySignX = 150, kOpacitySignRadius = 22;
constexpr double kChooserX = 262, kChooserSize = 104;
// Tab 3: the lip previews with their picture, then the lip palette.
constexpr double kLipsY = 900, kLipsLeft = -282, kLipTile = 72, kLipPitch = 76, kLipTileHeight = 84;
constexpr double kLipsColoursY = 992, kLipsPitch = 68, kLipsRowPitch = 90;
constexpr int kLipsColumns = 10;

constexpr double kIconRadius = 24;

// ---- Previews ------------------------------------------------------------------------------

struct PreviewRow {
    std::string_view name;
    std::function<std::unique_ptr<stage::Clip>(std::string)> make;
    int count;
    Rect design;  // where the designs lie in doll units
    double scale;
    double left, centreY, tile, tileHeight, pitch;  // centreY of the first row
    int columns = 0;                                // 0: one row
    double rowPitch = 0;
};

// Send a preview to its design: the design clip itself (brows) or its sub-layers.
void showPreviewDesign(stage::Clip& preview, int frame)
{
    if (preview.numChildren() == 1 && preview.childAt(0)->name() == kDesignShapeName) {
        preview.gotoAndStop(frame);
        return;
    }
    showDesign(preview, frame);
}

void addPreviewRow(stage::Clip& panel, const PreviewRow& row, bool shown)
{
    GraphicsData cards;
    auto list = std::make_unique<stage::Container>();
    list->setName(std::string(row.name));
    const double cx0 = row.design.x + row.design.width / 2, cy0 = row.design.y + row.design.height / 2;
    for (int i = 0; i < row.count; ++i) {
        int column = row.columns > 0 ? i % row.columns : i, line = row.columns > 0 ? i / row.columns : 0;
        double cx = row.left + row.tile / 2 + column * row.pitch;
        double cy = row.centreY + line * row.rowPitch;
        cards.append(roundRectOutlined({cx - row.tile / 2, cy - row.tileHeight / 2, row.tile, row.tileHeight}, 12,
                                       ui::kButton, 2, ui::kPanelEdge));
        auto preview = row.make(std::string(row.name) + std::to_string(i));
        showPreviewDesign(*preview, i + 1);
        // The pad: the whole tile takes the tap (opacity 0 is still hit), in the design's units.
        GraphicsData pad;
        double w = row.tile / row.scale, h = row.tileHeight / row.scale;
        pad.beginFill(ui::kButton).drawRect(cx0 - w / 2, cy0 - h / 2, w, h).endFill();
        auto& padShape = preview->addChildAt(shapeNamed("pad", std::move(pad)), 0);
        padShape.setAlpha(0);
        preview->setScale(row.scale);
        preview->setPosition(cx - row.scale * cx0, cy - row.scale * cy0);
        list->addChild(std::move(preview));
    }
    auto well = shapeNamed(wellOf(row.name), std::move(cards));
    well->setVisible(shown);
    list->setVisible(shown);
    panel.addChild(std::move(well));
    panel.addChild(std::move(list));
}

// ---- Strips and palettes -------------------------------------------------------------------

void addStrip(stage::Clip& panel, std::string_view name, const std::vector<SwatchColours>& colours, Rect window,
              bool shown)
{
    auto strip = strips::makeColourStrip(std::string(name), colours, window.x);
    strip->setY(window.y + (window.height - strips::kSwatchHeight) / 2);
    strip->setVisible(shown);
    auto& node = panel.addChild(std::move(strip));
    addStripWindow(panel, node, window);
    if (auto* well = panel.childByName(wellOf(name))) well->setVisible(shown);
}

std::unique_ptr<stage::Node> makeLipPalette(stage::AssetLibrary&)
{
    auto palette = std::make_unique<stage::Clip>();
    palette->setName(std::string(names::kLipsColours));
    strips::addSwatches(*palette, face::lipsColours(), 0, kLipsPitch, kLipsColumns, kLipsRowPitch);
    return palette;
}

// ---- Buttons and pictures ------------------------------------------------------------------

std::unique_ptr<stage::Node> at(std::unique_ptr<stage::Node> node, double x, double y, bool shown)
{
    node->setPosition(x, y);
    node->setVisible(shown);
    return node;
}

std::unique_ptr<stage::Node> picture(std::string_view name, GraphicsData drawing)
{
    auto pic = std::make_unique<stage::Container>();
    pic->setName(std::string(name));
    pic->addChild(std::make_unique<stage::Shape>(sharedDrawing(std::move(drawing))));
    return pic;
}

// An alpha row of white discs with a dark dot, over faint rings (the row's well) so even the
// palest button shows where it is; the well also carries, after the last button, the sign that
// the row sets how see-through the make-up is.
void addMakeUpAlphaRow(stage::Clip& panel, std::string_view name, double y)
{
    const GraphicsData sign = face::icons::opacity(kOpacitySignRadius);
    panels::addAlphaRow(panel, {.name = name,
                                .steps = names::kAlphaSteps,
                                .x = kAlphaLeft,
                                .y = y,
                                .pitch = kAlphaPitch,
                                .size = kMinButton - 1,
                                .face = panels::AlphaFace::Disc,
                                .glyph = panels::alphaDot(kMinButton / 2 - 14, hex(0x4a2a44)),
                                .well = panels::AlphaWell::Rings,
                                .ringRadius = kMinButton / 2 - 1,
                                .sign = &sign,
                                .signX = kOpacitySignX,
                                .shown = false});
}

// ---- The panel -----------------------------------------------------------------------------

void addTabOne(stage::Clip& panel)
{
    addStrip(panel, names::kSkinColours, face::skinColours(), kSkinWindow, true);
    addStrip(panel, names::kEyesColours, face::eyesColours(), kEyesColoursWindow, true);
    addPreviewRow(panel,
                  {names::kBrows, makeBrows, assets::doll::kBrowDesigns, kBrowsBox, 1.05, kBrowsLeft, kBrowsY,
                   kGridTile, kGridTileHeight, kGridPitch, 4, kGridRowPitch},
                  true);
    addPreviewRow(panel,
                  {names::kEyes, makeEyes, assets::doll::kEyeDesigns, kEyesBox, 1.0, kEyesLeft, kEyesY, kGridTile,
                   kGridTileHeight, kGridPitch, 5, kGridRowPitch},
                  true);
    panel.addChild(at(makeRoundButton(std::string(names::kRandomize), face::icons::die(kIconRadius * 1.2), kRedealSize),
                      kRandomizeX, kRedealY, true));
    panel.addChild(at(makeRoundButton(std::string(names::kChaos), face::icons::burst(kIconRadius * 1.35), kRedealSize),
                      kChaosX, kRedealY, true));
}

void addMakeUpRows(stage::Clip& panel, std::string_view pic, GraphicsData picDrawing, std::string_view colours,
                   const std::vector<SwatchColours>& swatches, std::string_view off, std::string_view alpha, double y)
{
    panel.addChild(at(picture(pic, std::move(picDrawing)), kPicX, y, false));
    addStrip(panel, colours, swatches, {kStripLeft, y - 40, strips::kStripWindow, 80}, false);
    panel.addChild(at(makeRoundButton(std::string(off), icons::cross(kIconRadius * 0.8, ui::kInk)), kOffX, y, false));
    addMakeUpAlphaRow(panel, alpha, y + kRowPitch);
}

void addTabTwo(stage::Clip& panel)
{
    addMakeUpRows(panel, names::kLinerPic, face::icons::linerPicture(kIconRadius), names::kLinerColours,
                  face::linerColours(), names::kLinerX, names::kLinerAlpha, kLinerY);
    addMakeUpRows(panel, names::kShadowPic, face::icons::shadowPicture(kIconRadius), names::kShadowColours,
                  face::shadowColours(), names::kShadowX, names::kShadowAlpha, kShadowY);
    panel.addChild(at(makeRoundButton(std::string(names::kFreckles), face::icons::freckles(kIconRadius * 1.5), kChooserSize),
                      kChooserX, kLinerY + kRowPitch / 2, false));
    panel.addChild(at(makeRoundButton(std::string(names::kBlush), face::icons::blush(kIconRadius * 1.5), kChooserSize),
                      kChooserX, kShadowY + kRowPitch / 2, false));
}

void addTabThree(stage::Clip& panel, stage::AssetLibrary& library)
{
    panel.addChild(at(picture(names::kLipsPic, face::icons::lipsPicture(kIconRadius)), kPicX, kLipsY, false));
    addPreviewRow(panel,
                  {names::kLips, makeLips, assets::doll::kLipDesigns, kLipsBox, 2.2, kLipsLeft, kLipsY, kLipTile,
                   kLipTileHeight, kLipPitch},
                  false);
    auto palette = library.make(std::string(names::kColourPaletteLips));
    if (!palette) palette = makeLipPalette(library);
    palette->setName(std::string(names::kLipsColours));
    double width = palette->width();
    palette->setPosition(-width / 2, kLipsColoursY);
    palette->setVisible(false);
    panel.addChild(std::move(palette));
}

std::unique_ptr<stage::Node> makeFacePanel(stage::AssetLibrary& library)
{
    auto panel = std::make_unique<stage::Clip>();
    panel->setName(std::string(names::kPanel));
    panel->addChild(panelBackground());
    addTabs(*panel, {"Face", "Make-up", "Lips"});
    addTabOne(*panel);
    addTabTwo(*panel);
    addTabThree(*panel, library);
    return panel;
}

}  // namespace

void registerFacePanelArt(stage::AssetLibrary& library)
{
    library.registerArt(std::string(names::kColourPaletteLips), makeLipPalette);
    library.registerArt(std::string(names::kPanel), makeFacePanel);
}

}  // namespace art
