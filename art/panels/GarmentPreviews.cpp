#include "art/panels/GarmentPreviews.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "art/doll/BodyArt.h"
#include "art/doll/SkinEdge.h"
#include "art/kit/DesignClip.h"
#include "art/kit/Palette.h"
#include "art/kit/Shapes.h"
#include "art/menu/MenuKit.h"
#include "art/panels/GarmentPanelLayout.h"
#include "art/wardrobe/Wardrobe.h"
#include "stage/AssetLibrary.h"
#include "stage/Assert.h"
#include "stage/Clip.h"
#include "stage/Shape.h"
#include "stage/Timeline.h"

namespace art::garmentpanels {

namespace {

namespace g = assets::garments;
namespace d = assets::doll;
namespace L = layout;
using stage::GraphicsData;
using stage::Point;
using stage::Rect;

enum class Arrange { Grid, Strip, Header };

// How one list is drawn: its designs, the region of doll space each preview frames, its tiles.
struct ListArt {
    std::string_view list;
    const Layer& (*designs)();
    Rect region;           // doll units, the same for every preview of the list
    double tile, tileHeight;
    double gap;            // between tiles (a grid's rows too)
    int columns;           // a grid's
    Arrange arrange;
    Rect window = {};      // a strip's 300-unit window
    double top = 0;        // a grid's first row (0: centred in the content area)
};

const std::vector<ListArt>& listArt()
{
    // Regions from the body template's anchors: tops from the neck to below the hip, lower
    // tops from the waist to a tunic's hem, sleeves from the shoulders to the hands, pants from
    // the waist to the soles, skirts from the waist to a maxi's hem, jackets from the neck to the
    // hips (a long coat's skirt and the cuffs run on below), one glove on the right hand and the
    // forearm up to a long glove's cuff.
    static const std::vector<ListArt> rows = {
        {"tops", wardrobe::tops, {-80, 142, 160, 176}, 112, 112, 10, 5, Arrange::Grid},
        {"topsBot", wardrobe::topsBot, {-92, 238, 184, 160}, 160, 150, 12, 4, Arrange::Grid},
        {"sleeves", wardrobe::sleeves, {-116, 168, 232, 188}, 160, 150, 12, 4, Arrange::Grid},
        {"tightSleeves", wardrobe::tightSleeves, {-116, 168, 232, 188}, 200, 162, 14, 3, Arrange::Grid},
        {"pants", wardrobe::pants, {-64, 256, 128, 344}, 80, 214, 6, 8, Arrange::Grid},
        {"skirt", wardrobe::skirts, {-93, 240, 186, 320}, 88, L::kSkirtWindow.height - 4, 8, 0, Arrange::Strip,
         L::kSkirtWindow},
        {"jacket", wardrobe::jackets, {-105, 150, 210, 190}, 72, L::kJacketWindow.height - 4, 6, 0, Arrange::Strip,
         L::kJacketWindow},
        {"gloves", wardrobe::gloves, {64, 278, 48, 78}, 118, L::kLiftedHeader.height, 10, 0, Arrange::Header},
    };
    return rows;
}

const ListArt& artOf(std::string_view list)
{
    for (const auto& row : listArt())
        if (row.list == list) return row;
    STAGE_ASSERT(false, "a list of previews with no art row");
    return listArt().front();
}

const ListArt kCollarArt{"collar",      wardrobe::collars, {-78, 140, 156, 95}, L::kCollarTile, L::kCollarTileHeight,
                         L::kCollarGap, g::kCollarPreviews, Arrange::Grid, {},           L::kCollarTop};

// The tiles of a list, in the panel's units, in preview order.
std::vector<Rect> tilesOf(const ListArt& art, int count)
{
    std::vector<Rect> tiles;
    switch (art.arrange) {
        case Arrange::Grid: {
            const int rows = (count + art.columns - 1) / art.columns;
            const double height = rows * art.tileHeight + (rows - 1) * art.gap;
            const double top = art.top > 0 ? art.top : L::kContent.y + (L::kContent.height - height) / 2;
            for (int i = 0; i < count; ++i) {
                const int row = i / art.columns, column = i % art.columns;
                const int inRow = std::min(art.columns, count - row * art.columns);
                const double width = inRow * art.tile + (inRow - 1) * art.gap;
                tiles.push_back({-width / 2 + column * (art.tile + art.gap), top + row * (art.tileHeight + art.gap),
                                 art.tile, art.tileHeight});
            }
            break;
        }
        case Arrange::Strip:
            for (int i = 0; i < count; ++i)
                tiles.push_back({art.window.x + art.gap / 2 + i * (art.tile + art.gap),
                                 art.window.y + (art.window.height - art.tileHeight) / 2, art.tile, art.tileHeight});
            break;
        case Arrange::Header: {
            // One row across the lifted header, in place of the panel's title.
            const double width = count * art.tile + (count - 1) * art.gap;
            for (int i = 0; i < count; ++i)
                tiles.push_back({-width / 2 + i * (art.tile + art.gap), L::kLiftedHeader.y, art.tile, art.tileHeight});
            break;
        }
    }
    return tiles;
}

// ---- The card and the dress form ------------------------------------------------------------

constexpr Rgba kForm = hex(0xeee2dc);
constexpr Rgba kFormLine = hex(0xd6c0b6);

// The polygon clipped to the rectangle (Sutherland-Hodgman, one edge of the box at a time).
std::vector<Point> clippedTo(std::vector<Point> poly, Rect box)
{
    auto clipEdge = [&poly](auto inside, auto cross) {
        std::vector<Point> out;
        for (size_t i = 0; i < poly.size(); ++i) {
            Point a = poly[i], b = poly[(i + 1) % poly.size()];
            if (inside(b)) {
                if (!inside(a)) out.push_back(cross(a, b));
                out.push_back(b);
            } else if (inside(a)) {
                out.push_back(cross(a, b));
            }
        }
        poly = std::move(out);
    };
    auto atX = [](double x) {
        return [x](Point a, Point b) { return Point{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    };
    auto atY = [](double y) {
        return [y](Point a, Point b) { return Point{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    };
    clipEdge([&](Point p) { return p.x >= box.x; }, atX(box.x));
    clipEdge([&](Point p) { return p.x <= box.right(); }, atX(box.right()));
    clipEdge([&](Point p) { return p.y >= box.y; }, atY(box.y));
    clipEdge([&](Point p) { return p.y <= box.bottom(); }, atY(box.bottom()));
    return poly;
}

// The doll's silhouette inside `box` (doll units), in the pale of a dress form.
GraphicsData dressForm(Rect box, double lineWidth)
{
    static const std::vector<Point> outline = flattened(symmetric(skinRightHalf()), 10);
    const std::vector<Point> poly = clippedTo(outline, box);
    GraphicsData g;
    if (poly.size() < 3) return g;
    g.lineStyle(lineWidth, kFormLine).beginFill(kForm).moveTo(poly[0].x, poly[0].y);
    for (size_t i = 1; i < poly.size(); ++i) g.lineTo(poly[i].x, poly[i].y);
    g.closePath().endFill().lineStyle(0);
    return g;
}

double scaleOf(const ListArt& art)
{
    return std::min(art.tile / art.region.width, art.tileHeight / art.region.height);
}

// A preview starts as pattern 1 (no pattern) and gold off leave a piece, the menu's start
// state: its pattern layers and gold hidden. The look tests compare a worn piece, which the
// pattern engine has set so, with its preview, so a preview that showed them would never match.
void startUnpatterned(stage::Clip& preview)
{
    for (std::string_view part : {d::kShapes3, d::kShapes2, d::kGold})
        if (stage::Node* layer = preview.childByName(part)) layer->setVisible(false);
}

// Gives a piece, drawn in doll units, its card and form behind and its mask: the tile, in the
// piece's own units, centred on the family's region. The same for every preview of a list.
// A strip's previews reach half the gap into it on either side with an invisible pad, so a
// swipe that starts between two previews still grabs the strip.
void decorate(stage::Clip& piece, const ListArt& art)
{
    const double s = scaleOf(art);
    const double w = art.tile / s, h = art.tileHeight / s;
    const Rect card{art.region.x + art.region.width / 2 - w / 2, art.region.y + art.region.height / 2 - h / 2, w, h};
    GraphicsData back = menu::roundRectOutlined(card, 10 / s, menu::ui::kButton, 2 / s, menu::ui::kPanelEdge);
    const double inset = 3 / s;
    back.append(dressForm({card.x + inset, card.y + inset, card.width - 2 * inset, card.height - 2 * inset}, 1.2 / s));
    piece.addChildAt(shapeNamed("card", std::move(back)), 0);
    Rect cell = card;
    if (art.arrange == Arrange::Strip) {
        const double reach = art.gap / 2 / s;
        cell = {card.x - reach, card.y, card.width + 2 * reach, card.height};
        GraphicsData pad;
        pad.beginFill(menu::ui::kButton).drawRect(cell.x, cell.y, cell.width, cell.height).endFill();
        piece.addChildAt(shapeNamed("pad", std::move(pad)), 0).setAlpha(0);
    }
    auto& frame = piece.addChild(shapeNamed("frame", menu::roundRect(cell, 10 / s, hex(0x000000))));
    piece.setMask(&frame);
    piece.setVisible(true);
    startUnpatterned(piece);
}

// Places a decorated piece so its region fills `tile` (panel units).
void place(stage::Node& piece, const ListArt& art, Rect tile)
{
    const double s = scaleOf(art);
    piece.setScale(s);
    piece.setPosition(tile.x + tile.width / 2 - s * (art.region.x + art.region.width / 2),
                      tile.y + tile.height / 2 - s * (art.region.y + art.region.height / 2));
}

// A skirt's partner piece, when it has one, drawn under the skirt inside its `shapes` and
// `lines`, so the preview takes the fill and line tints the doll's partner takes.
void addPartner(stage::Clip& preview, std::string_view skirt)
{
    const std::string partner = std::string(skirt) + "2";
    const auto& partners = d::kSkirtPartners;
    auto it = std::find(partners.begin(), partners.end(), partner);
    if (it == partners.end()) return;
    const int design = int(it - partners.begin()) + 1;
    for (std::string_view part : {d::kShapes, d::kLines}) {
        const DesignLayer* designs = wardrobe::skirtPartners().sub(part);
        auto* clip = preview.child<stage::Clip>(part);
        if (!designs || !clip || designs->design(design).commands.empty()) continue;
        auto drawing = std::make_shared<const GraphicsData>(designs->design(design));
        clip->addChildAt(std::make_unique<stage::Shape>(std::move(drawing)), 0);
    }
}

// Preview i of a list: the design's sub-layers on frame i + 1, decorated.
std::unique_ptr<stage::Clip> makePreview(const g::PreviewListNames& list, const ListArt& art, int i)
{
    auto preview = art.designs().make(g::previewName(list, i));
    showDesign(*preview, i + 1);
    if (list.naming == g::Naming::SkirtNames) addPartner(*preview, d::kSkirtNames[size_t(i)]);
    decorate(*preview, art);
    return preview;
}

// The strip's end: an empty clip after the last preview that makes the strip reach a little
// past it, so the last preview scrolls fully into the window.
std::unique_ptr<stage::Node> stripEnd(const g::PreviewListNames& list, Rect lastTile)
{
    auto end = std::make_unique<stage::Clip>();
    end->setName(std::string(list.list) + "End");
    GraphicsData pad;
    pad.beginFill(menu::ui::kWell).drawRect(lastTile.right(), lastTile.y, L::kStripEndGap, lastTile.height).endFill();
    auto& shape = end->addChild(shapeNamed("pad", std::move(pad)));
    shape.setAlpha(0);
    return end;
}

// Adds the previews of a list to `into`, placed on their tiles, and the strip's end.
void addPreviews(stage::Clip& into, const g::PreviewListNames& list, stage::AssetLibrary& library)
{
    const ListArt& art = artOf(list.list);
    const std::vector<Rect> tiles = tilesOf(art, list.previews);
    for (int i = 0; i < list.previews; ++i) {
        std::unique_ptr<stage::Clip> preview;
        if (!list.previewClass.empty()) {
            preview = library.makeAs<stage::Clip>(std::string(list.previewClass));
            if (!preview) continue;
            preview->setName(g::previewName(list, i));
            for (const auto& child : preview->children())
                if (auto* clip = dynamic_cast<stage::Clip*>(child.get())) clip->gotoAndStop(i + 1);
        } else {
            preview = makePreview(list, art, i);
        }
        place(*preview, art, tiles[size_t(i)]);
        into.addChild(std::move(preview));
    }
    if (list.endChild) into.addChild(stripEnd(list, tiles.back()));
}

// The two empty frames of an item-clip class that sets itself up on its second frame: the clip
// plays, so its class's script runs one tick after it is made.
std::shared_ptr<const stage::Timeline> secondFrameTimeline()
{
    static const auto timeline = [] {
        auto t = std::make_shared<stage::Timeline>();
        t->addFrame();
        t->addFrame();
        return std::shared_ptr<const stage::Timeline>(t);
    }();
    return timeline;
}

const g::PreviewListNames& listNamed(std::string_view name)
{
    for (const auto& list : g::kPreviewLists)
        if (list.list == name) return list;
    STAGE_ASSERT(false, "no list of that name in the contract");
    return g::kPreviewLists.front();
}

}  // namespace

stage::Rect windowOf(const g::PreviewListNames& list)
{
    const ListArt& art = artOf(list.list);
    if (art.arrange == Arrange::Strip) return art.window;
    if (art.arrange != Arrange::Header) return {};
    Rect box;
    for (const Rect& tile : tilesOf(art, list.previews)) box = box.united(tile);
    return {box.x - 2, box.y - 2, box.width + 4, box.height + 4};
}

std::unique_ptr<stage::Node> makePreviewList(const g::PreviewListNames& list, stage::AssetLibrary& library)
{
    std::unique_ptr<stage::Node> made;
    if (!list.listClass.empty()) made = library.make(std::string(list.listClass));
    if (list.listClass == d::kPantsOutermost) {
        // The doll's own pants class: its pieces pants1..pants8 become the previews; the part
        // under every pair (the class's first child on the doll) is drawn in each preview.
        auto* pants = dynamic_cast<stage::Clip*>(made.get());
        if (!pants) return made;
        std::vector<stage::Node*> others;
        for (const auto& child : pants->children()) {
            bool isPreview = false;
            for (int i = 0; i < list.previews; ++i) isPreview = isPreview || child->name() == g::previewName(list, i);
            if (!isPreview) others.push_back(child.get());
        }
        for (stage::Node* other : others) pants->removeChild(*other);
        const ListArt& art = artOf(list.list);
        const std::vector<Rect> tiles = tilesOf(art, list.previews);
        for (int i = 0; i < list.previews; ++i)
            if (auto* piece = pants->child<stage::Clip>(g::previewName(list, i))) {
                piece->addChildAt(wardrobe::pantsBase().make("pantsBase"), 0);
                decorate(*piece, art);
                place(*piece, art, tiles[size_t(i)]);
            }
    } else if (!made) {
        auto clip = std::make_unique<stage::Clip>();
        addPreviews(*clip, list, library);
        made = std::move(clip);
    }
    if (made) made->setName(std::string(list.list));
    return made;
}

std::unique_ptr<stage::Node> makeCollarPreviews()
{
    auto list = std::make_unique<stage::Container>();
    list->setName(std::string(g::kCollar));
    const std::vector<Rect> tiles = tilesOf(kCollarArt, g::kCollarPreviews);
    for (int i = 0; i < g::kCollarPreviews; ++i) {
        auto preview = wardrobe::collars().make(std::string(g::kCollar) + std::to_string(i));
        showDesign(*preview, i + 1);
        decorate(*preview, kCollarArt);
        place(*preview, kCollarArt, tiles[size_t(i)]);
        list->addChild(std::move(preview));
    }
    return list;
}

void registerPreviewClasses(stage::AssetLibrary& library)
{
    // The lists that are item-clip classes set themselves up on their second frame, except the
    // gloves, whose list and previews do it when made.
    for (const auto& list : g::kPreviewLists) {
        if (list.listClass.empty() || list.listClass == d::kPantsOutermost) continue;
        const bool secondFrame = list.previewClass.empty();
        const std::string name(list.list);
        library.registerArt(std::string(list.listClass), [name, secondFrame](stage::AssetLibrary& l) {
            const g::PreviewListNames& row = listNamed(name);
            auto clip = secondFrame ? std::make_unique<stage::Clip>(secondFrameTimeline())
                                    : std::make_unique<stage::Clip>();
            addPreviews(*clip, row, l);
            if (secondFrame) clip->play();
            return std::unique_ptr<stage::Node>(std::move(clip));
        });
        if (list.previewClass.empty()) continue;
        library.registerArt(std::string(list.previewClass), [name](stage::AssetLibrary&) {
            // One preview on design 1; its list sends it to its own design and places it.
            const g::PreviewListNames& row = listNamed(name);
            return std::unique_ptr<stage::Node>(makePreview(row, artOf(name), 0));
        });
    }
}

}  // namespace art::garmentpanels
