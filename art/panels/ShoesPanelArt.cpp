// Panel 11, shoes and items: the controls on the menu kit's card (art/menu/PanelArt.cpp draws
// the card and the two tabs). The content area is a grid of four rows:
//
//   rows 1-2   tab 1: the six shoe previews `shoes`   tab 2: the fourteen item previews `items`
//   row 3      tab 1: `shoesColours` + `shoesAlpha`    tab 2: `shoeStuffColours` + `shoeStuffAlpha`
//   row 4      tab 1: `shoesColours2` + `shoesAlpha2`  tab 2: `shoesAlpha2` (shown on both tabs)
//
// Each strip has its alpha row beside it; `shoesAlpha2` keeps its place on both tabs, since the
// tabs never hide it. Previews are the wardrobe's own designs (art/wardrobe/Wardrobe.h) with
// the sub-layers of the doll's pieces, each framed on its own bounds on a card, with an
// invisible pad so the whole card takes the tap and a few units round each card for a
// selection ring. The cards, the strips' wells and the alpha rows' rings are named after their
// control with "Well". Tab 1's controls start shown, tab 2's hidden. Peers:
// assets/ShoesPanelContract.h (names), art/panels/ColourStrips.h, FacePanelArt.cpp.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "art/doll/GarmentLayers.h"
#include "art/kit/DesignClip.h"
#include "art/kit/Palette.h"
#include "art/kit/Shapes.h"
#include "art/menu/MenuKit.h"
#include "art/panels/AlphaRow.h"
#include "art/panels/ColourStrips.h"
#include "art/panels/Palettes.h"
#include "art/panels/PanelControls.h"
#include "art/wardrobe/HeldItem.h"
#include "art/wardrobe/Wardrobe.h"
#include "assets/DollContract.h"
#include "assets/ShoesPanelContract.h"
#include "stage/Clip.h"
#include "stage/Shape.h"

namespace art::panels {

namespace {

namespace names = assets::shoes;
namespace d = assets::doll;
using namespace art::menu;
using stage::GraphicsData;
using stage::Rect;

// ---- Layout, in menu units -----------------------------------------------------------------
constexpr double kLeft = kContentArea.x + 4;     // -344
// Rows of one button's height, ending ten units above the card's edge so the bottom row keeps
// clear of the display's edge in every layout.
constexpr double kRowHeight = kMinButton;
constexpr double kRowGap = 4;
constexpr double kRowTop[] = {824, 824 + kRowHeight + kRowGap, 824 + 2 * (kRowHeight + kRowGap),
                              824 + 3 * (kRowHeight + kRowGap)};
constexpr double kRing = 5;                      // room round a card for the selection ring
constexpr double kShoeSlot = 116;                // six across
constexpr double kItemSlot = (kContentArea.width - 8) / 7;  // seven across, two rows
constexpr double kStripHeight = 80;  // the window round the 76-unit swatches
constexpr double kAlphaPitch = 90;
constexpr double kAlphaLeft = kLeft + strips::kStripWindow + 12 + kMinButton / 2;  // first button's centre
constexpr double kDesignMargin = 6;              // inside a card, round the design
constexpr double kMaxPreviewScale = 2.4;

std::string wellOf(std::string_view control) { return std::string(control) + std::string(names::kWellSuffix); }

// ---- Previews ------------------------------------------------------------------------------

// A preview: the doll's piece of this design, framed on its own bounds inside `card` (or on
// `frame`, the part of it that reads, masked to the card), with an invisible pad over the card
// and its margin (opacity 0 is still hit) as its first child, and for an item the hand that
// holds it on top (the item leaves the hand's shape clear for the fingers). The piece's
// sub-layers keep the doll's placement; only the preview itself is scaled and moved.
std::unique_ptr<stage::Clip> preview(const std::string& name, const Layer& designs, int design, bool lines2, Rect card,
                                     const GraphicsData* hand, std::optional<Rect> frame = std::nullopt)
{
    auto piece = makePiece(name, designs, design);
    if (!lines2)
        if (stage::Node* second = piece->childByName(d::kLines2)) piece->removeChild(*second);
    if (hand) piece->addChild(shapeNamed("hand", *hand));
    const Rect b = frame ? *frame : piece->localBounds();
    const double inner = std::min((card.width - 2 * kDesignMargin) / b.width, (card.height - 2 * kDesignMargin) / b.height);
    const double scale = std::min(inner, kMaxPreviewScale);
    // The pad reaches over the ring's margin too, so the tap target is the card's whole slot.
    const double padW = (card.width + 2 * kRing) / scale, padH = (card.height + 2 * kRing) / scale;
    GraphicsData pad;
    pad.beginFill(ui::kButton).drawRect(b.x + b.width / 2 - padW / 2, b.y + b.height / 2 - padH / 2, padW, padH).endFill();
    piece->addChildAt(shapeNamed("pad", std::move(pad)), 0).setAlpha(0);
    if (frame) {
        // The card's inside, in the piece's units: the rest of the item stays hidden.
        const double w = (card.width - 4) / scale, h = (card.height - 4) / scale;
        auto& mask = piece->addChild(shapeNamed("frame", roundRect({b.x + b.width / 2 - w / 2, b.y + b.height / 2 - h / 2, w, h},
                                                                   10 / scale, ui::kButton)));
        piece->setMask(&mask);
    }
    piece->setScale(scale);
    piece->setPosition(card.x + card.width / 2 - scale * (b.x + b.width / 2), card.y + card.height / 2 - scale * (b.y + b.height / 2));
    return piece;
}

// What an item's thumbnail frames, in the right hand's units: the part the wardrobe names, or
// the item with the fist that holds it, so the item and not the arm fills the card.
std::optional<Rect> heldFrame(const Layer& designs, int item)
{
    if (auto frame = wardrobe::previewFrame(item)) return frame;
    constexpr Rect kFist{wardrobe::kGrip.x - 13, wardrobe::kGrip.y - 16, 26, 30};
    Rect b = kFist;
    for (std::string_view part : {d::kShapes, d::kLines, d::kLines2})
        if (const DesignLayer* layer = designs.sub(part)) {
            const Rect r = layer->design(item).bounds();
            if (!r.isEmpty()) b = b.united(wardrobe::itemHand(item) == wardrobe::Hand::Left ? Rect{-r.right(), r.y, r.width, r.height} : r);
        }
    return b;
}

struct PreviewRow {
    std::string_view name;
    const Layer& designs;
    int count;
    std::string (*nameOf)(int);
    bool (*hasLines2)(int);
    double slot, rowHeight;  // per card, rows of `columns`
    int columns;
    bool shown;
    bool held;  // items: drawn in the hand that holds them
};

void addPreviews(stage::Clip& panel, const PreviewRow& row)
{
    GraphicsData cards;
    auto list = std::make_unique<stage::Container>();
    list->setName(std::string(row.name));
    for (int i = 0; i < row.count; ++i) {
        const int column = i % row.columns, line = i / row.columns;
        const Rect card{kLeft + column * row.slot + kRing, kRowTop[0] + line * (row.rowHeight + kRowGap) + kRing,
                        row.slot - 2 * kRing, row.rowHeight - 2 * kRing};
        cards.append(roundRectOutlined(card, 12, ui::kButton, 2, ui::kPanelEdge));
        const wardrobe::Hand which = wardrobe::itemHand(i + 1);
        const GraphicsData hand = wardrobe::previewHand(which);
        std::optional<Rect> frame = row.held ? heldFrame(row.designs, i + 1) : std::nullopt;
        if (frame && which == wardrobe::Hand::Left) frame->x = -frame->right();  // mirrored with the item
        list->addChild(preview(row.nameOf(i + 1), row.designs, i + 1, row.hasLines2(i + 1), card, row.held ? &hand : nullptr,
                               frame));
    }
    auto well = shapeNamed(wellOf(row.name), std::move(cards));
    well->setVisible(row.shown);
    list->setVisible(row.shown);
    panel.addChild(std::move(well));
    panel.addChild(std::move(list));
}

// ---- Strips and alpha rows -----------------------------------------------------------------

const std::vector<strips::SwatchColours>& garmentSwatches()
{
    static const std::vector<strips::SwatchColours> swatches = [] {
        std::vector<strips::SwatchColours> out;
        for (const auto& s : palettes::garmentColours()) out.push_back({s.fill, s.line});
        return out;
    }();
    return swatches;
}

void addStrip(stage::Clip& panel, std::string_view name, int row, bool shown)
{
    const Rect window{kLeft, kRowTop[row] + (kRowHeight - kStripHeight) / 2, strips::kStripWindow, kStripHeight};
    auto strip = strips::makeColourStrip(std::string(name), garmentSwatches(), window.x);
    strip->setY(window.y + (window.height - strips::kSwatchHeight) / 2);
    strip->setVisible(shown);
    auto& node = panel.addChild(std::move(strip));
    addStripWindow(panel, node, window);
    if (stage::Node* well = panel.childByName(wellOf(name))) well->setVisible(shown);
}

// What an alpha row changes, drawn small on each of its buttons: the shoe with its first zone
// filled, the shoe with its sole filled, or a little bag for the items.
enum class Glyph { Upper, Sole, Bag };

GraphicsData glyph(Glyph kind)
{
    const Rgba ink = ui::kInk, accent = ui::kAccent;
    GraphicsData g;
    if (kind == Glyph::Bag) {
        g.lineStyle(2.4, ink).moveTo(-7, -5).cubicTo(-7, -15, 7, -15, 7, -5).lineStyle(0);
        g.lineStyle(2, ink).beginFill(accent).moveTo(-12, -5).lineTo(12, -5).lineTo(14, 12).lineTo(-14, 12).closePath().endFill();
        return g.lineStyle(0);
    }
    // A low shoe seen from the side: the upper over the sole.
    g.lineStyle(2, ink).beginFill(kind == Glyph::Upper ? accent : ui::kButton);
    g.moveTo(-14, 4).lineTo(-13, -9).cubicTo(-9, -10, -6, -8, -4, -5).cubicTo(2, -4, 10, -1, 14, 4).closePath().endFill();
    g.beginFill(kind == Glyph::Sole ? accent : ui::kButton).drawRoundRect(-15, 4, 30, 6, 3).endFill();
    return g.lineStyle(0);
}

// An alpha row beside a strip: white discs with the row's glyph, over faint rings (its well).
void addGlyphAlphaRow(stage::Clip& panel, std::string_view name, int row, Glyph kind, bool shown)
{
    addAlphaRow(panel, {.name = name,
                        .steps = names::kAlphaSteps,
                        .x = kAlphaLeft,
                        .y = kRowTop[row] + kRowHeight / 2,
                        .pitch = kAlphaPitch,
                        .size = kMinButton - 1,
                        .face = AlphaFace::Disc,
                        .glyph = glyph(kind),
                        .well = AlphaWell::Rings,
                        .ringRadius = kMinButton / 2 - 1,
                        .shown = shown});
}

bool shoeHasLines2(int) { return true; }
bool itemHasSecondOutline(int n) { return itemHasLines2(n); }  // as the doll's items

}  // namespace

void addShoesControls(stage::Clip& panel, stage::AssetLibrary&)
{
    // Tab 1: the shoes.
    addPreviews(panel, {names::kShoes, wardrobe::shoes(), names::kShoeStyles, names::shoeName, shoeHasLines2,
                        kShoeSlot, 2 * kRowHeight + kRowGap, names::kShoeStyles, true, false});
    addStrip(panel, names::kShoesColours, 2, true);
    addGlyphAlphaRow(panel, names::kShoesAlpha, 2, Glyph::Upper, true);
    addStrip(panel, names::kShoesColours2, 3, true);
    // Tab 2: the items.
    addPreviews(panel, {names::kItems, wardrobe::items(), names::kItemCount, names::itemName, itemHasSecondOutline,
                        kItemSlot, kRowHeight, 7, false, true});
    addStrip(panel, names::kShoeStuffColours, 2, false);
    addGlyphAlphaRow(panel, names::kShoeStuffAlpha, 2, Glyph::Bag, false);
    // Both tabs.
    addGlyphAlphaRow(panel, names::kShoesAlpha2, 3, Glyph::Sole, true);
}

}  // namespace art::panels
