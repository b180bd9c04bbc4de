// Panel 11: shoes on tab 1, items on tab 2, both pieces of the doll's `shoes` layer addressed
// by name ("shoes" or "item" and a number), each preview named like its piece.
//
// Shoes: at most one style is worn; the two colour strips and the two alpha rows act on every
// shoe of the doll and every shoe preview at once, worn or not, so a style click needs to carry
// no look. The first strip also gives its line colour to the second outline (`lines2`) of every
// item that has one, doll and preview alike: the one coupling between the tabs.
//
// Items: any number are worn; the item strip and alpha row change only the previews, and a click
// carries the preview's look to the doll's item, or takes the item off when it already wears
// that look (the fill's colour and opacity), so worn items can differ from each other.
//
// The colour handlers keep the fill's opacity as the reference preview shows it (child 0 of
// `shoes`, child 7 of `items`). `shoesAlpha2` belongs to neither tab: the tabs leave it alone.
// Peers: panels/AccessoryControls.h, assets/ShoesPanelContract.h.
#include "panels/ShoesPanel.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/AccessoryPanelsContract.h"
#include "assets/DollContract.h"
#include "assets/ShoesPanelContract.h"
#include "core/Layers.h"
#include "menu/MenuPanel.h"
#include "panels/AccessoryControls.h"

namespace poppet {

namespace {

namespace s = assets::shoes;
namespace d = assets::doll;

constexpr int kPanel = 11;
// showControl finds a control's well by the accessory panels' suffix.
static_assert(s::kWellSuffix == assets::accessories::kWellSuffix);

stage::Container& panelOf(MenuPanel& menu) { return menu.panel(kPanel); }

std::vector<std::string> shoeNames()
{
    std::vector<std::string> out;
    for (int n = 1; n <= s::kShoeStyles; ++n) out.push_back(s::shoeName(n));
    return out;
}

std::vector<std::string> itemNames()
{
    std::vector<std::string> out;
    for (int n = 1; n <= s::kItemCount; ++n) out.push_back(s::itemName(n));
    return out;
}

// The previews in a row and the doll's pieces of the same names, built from the names.
std::vector<stage::Node*> previewsOf(MenuPanel& menu, std::string_view row, const std::vector<std::string>& names)
{
    std::vector<stage::Node*> out;
    stage::Node* list = panelOf(menu).childByName(row);
    for (const std::string& name : names)
        if (stage::Node* preview = nodeAt(list, name)) out.push_back(preview);
    return out;
}

std::vector<stage::Node*> dollPiecesOf(MenuPanel& menu, const std::vector<std::string>& names)
{
    std::vector<stage::Node*> out;
    stage::Node* shoes = nodeAt(menu.grl, d::kShoes);
    for (const std::string& name : names)
        if (stage::Node* piece = nodeAt(shoes, name)) out.push_back(piece);
    return out;
}

// Every shoe preview and every shoe of the doll.
std::vector<stage::Node*> allShoes(MenuPanel& menu)
{
    std::vector<stage::Node*> out = previewsOf(menu, s::kShoes, shoeNames());
    for (stage::Node* piece : dollPiecesOf(menu, shoeNames())) out.push_back(piece);
    return out;
}

std::vector<stage::Node*> itemPreviews(MenuPanel& menu) { return previewsOf(menu, s::kItems, itemNames()); }

// The opacity of `sub` on the reference preview: child `index` of the row.
std::optional<double> referenceOpacity(MenuPanel& menu, std::string_view row, int index, std::string_view sub)
{
    auto* list = dynamic_cast<stage::Container*>(panelOf(menu).childByName(row));
    return list ? opacityOf(list->childAt(index), sub) : std::nullopt;
}

// The doll's piece of `shoes` named like the clicked preview.
stage::Node* dollPieceFor(MenuPanel& menu, stage::Event& e)
{
    return e.currentTarget ? nodeAt(nodeAt(menu.grl, d::kShoes), e.currentTarget->name()) : nullptr;
}

// ---- Shoes ----------------------------------------------------------------------------------

void shoesClick(MenuPanel& menu, stage::Event& e)
{
    stage::Node* piece = dollPieceFor(menu, e);
    if (!piece) return;
    if (piece->visible()) {  // a second click on the worn style takes the shoes off
        piece->setVisible(false);
        return;
    }
    for (stage::Node* shoe : dollPiecesOf(menu, shoeNames())) shoe->setVisible(false);
    piece->setVisible(true);
}

// One shoe zone in the clicked swatch's colours, on every shoe; the colours it gave.
std::optional<Sample> shoeZoneColours(MenuPanel& menu, stage::Event& e, const Zone& zone)
{
    stage::Container* strip = clickedStrip(e);
    if (!strip) return std::nullopt;
    const std::optional<double> saved = referenceOpacity(menu, s::kShoes, s::kShoesReference, zone.shapes);
    const Sample colours = sampleClicked(menu, *strip);
    tintZone(allShoes(menu), zone, colours, saved);
    return colours;
}

// The items' second outline, worn or not, on every item whose preview has one.
void tintItemsSecondOutline(MenuPanel& menu, const stage::ColorTransform& line)
{
    stage::Node* shoes = nodeAt(menu.grl, d::kShoes);
    for (stage::Node* preview : itemPreviews(menu)) {
        stage::Node* lines2 = nodeAt(preview, d::kLines2);
        if (!lines2) continue;
        lines2->setColorTransform(line);
        if (stage::Node* onDoll = nodeAt(nodeAt(shoes, preview->name()), d::kLines2)) onDoll->setColorTransform(line);
    }
}

void shoesColoursClick(MenuPanel& menu, stage::Event& e)
{
    if (auto colours = shoeZoneColours(menu, e, kZones[0])) tintItemsSecondOutline(menu, colours->line);
}

void shoesColours2Click(MenuPanel& menu, stage::Event& e) { shoeZoneColours(menu, e, kZones[1]); }

void shoesAlphaClick(MenuPanel& menu, stage::Event& e)
{
    if (e.currentTarget) setOpacity(allShoes(menu), kZones[0].shapes, e.currentTarget->alpha());
}

void shoesAlpha2Click(MenuPanel& menu, stage::Event& e)
{
    if (e.currentTarget) setOpacity(allShoes(menu), kZones[1].shapes, e.currentTarget->alpha());
}

// ---- Items ----------------------------------------------------------------------------------

// The look test of an item: the fill's tint colour and opacity. `lines2` is never carried,
// since the shoe strip sets it on doll and preview alike.
const LookTerms kItemLook{{}, {d::kShapes}, {d::kShapes}};
constexpr std::array<std::string_view, 2> kItemCarried = {d::kShapes, d::kLines};

void itemsClick(MenuPanel& menu, stage::Event& e)
{
    stage::Node* preview = e.currentTarget;
    stage::Node* item = dollPieceFor(menu, e);
    if (!preview || !item) return;
    if (wearsLook(*item, *preview, kItemLook)) {
        item->setVisible(false);
        return;
    }
    for (std::string_view sub : kItemCarried) {
        stage::Node* from = nodeAt(preview, sub);
        stage::Node* to = nodeAt(item, sub);
        if (from && to) copyWholeTransform(*from, *to);
    }
    item->setVisible(true);
}

// The previews only: a worn item keeps its look until it is clicked again.
void shoeStuffColoursClick(MenuPanel& menu, stage::Event& e)
{
    stage::Container* strip = clickedStrip(e);
    if (!strip) return;
    const std::optional<double> saved = referenceOpacity(menu, s::kItems, s::kItemsReference, d::kShapes);
    tintZone(itemPreviews(menu), kZones[0], sampleClicked(menu, *strip), saved);
}

void shoeStuffAlphaClick(MenuPanel& menu, stage::Event& e)
{
    if (e.currentTarget) setOpacity(itemPreviews(menu), d::kShapes, e.currentTarget->alpha());
}

// ---- Wiring and tabs ------------------------------------------------------------------------

const std::vector<Wiring>& wiring()
{
    static const std::vector<Wiring> rows = {
        {std::string(s::kShoes), "shoesClick", On::NamedChildren, Scrolls::No, shoesClick, shoeNames()},
        {std::string(s::kItems), "itemsClick", On::NamedChildren, Scrolls::No, itemsClick, itemNames()},
        {std::string(s::kShoesAlpha), "shoesAlphaClick", On::EachChild, Scrolls::No, shoesAlphaClick},
        {std::string(s::kShoesAlpha2), "shoesAlpha2Click", On::EachChild, Scrolls::No, shoesAlpha2Click},
        {std::string(s::kShoeStuffAlpha), "shoeStuffAlphaClick", On::EachChild, Scrolls::No, shoeStuffAlphaClick},
        {std::string(s::kShoesColours), "shoesColoursClick", On::Control, Scrolls::Yes, shoesColoursClick},
        {std::string(s::kShoesColours2), "shoesColours2Click", On::Control, Scrolls::Yes, shoesColours2Click},
        {std::string(s::kShoeStuffColours), "shoeStuffColoursClick", On::Control, Scrolls::Yes, shoeStuffColoursClick},
    };
    return rows;
}

// The controls of each tab; `shoesAlpha2` is on neither list, so it keeps the visibility the
// art gives it.
const std::array<std::vector<std::string_view>, 2> kTabControls = {{
    {s::kShoes, s::kShoesColours, s::kShoesColours2, s::kShoesAlpha},
    {s::kItems, s::kShoeStuffColours, s::kShoeStuffAlpha},
}};

void open(MenuPanel& menu)
{
    for (const Wiring& w : wiring()) attach(menu, panelOf(menu), w);
}

void close(MenuPanel& menu)
{
    for (const Wiring& w : wiring()) detach(panelOf(menu), w);
}

void tabSelected(MenuPanel& menu, int tab)
{
    for (size_t t = 0; t < kTabControls.size(); ++t)
        for (std::string_view name : kTabControls[t]) showControl(panelOf(menu), name, int(t) + 1 == tab);
}

// What the panel marks: the worn shoe style and every worn item, each with the cross of a
// second tap that takes it off (an item only while it wears its preview's look: otherwise the
// tap dresses it in that look); the shoe colours and opacities as the reference shoe preview
// shows them, which all shoes share; and the colour and opacity the next item put on takes, as
// the reference item preview shows them.
std::span<const MarkRow> shoesMarks()
{
    auto fromPreview = [](std::string_view control, Chosen chosen, std::string_view row, int index, std::string_view sub) {
        return MarkRow{.control = control,
                       .chosen = chosen,
                       .source = pathOf({row, "#" + std::to_string(index), sub}),
                       .from = From::Host};
    };
    auto itemComesOff = [](stage::Node& preview, stage::Node& girl) {
        stage::Node* item = nodeAt(&girl, pathOf({d::kShoes, preview.name()}));
        return item && wearsLook(*item, preview, kItemLook);
    };
    static const std::vector<MarkRow> rows = {
        {s::kShoes, Chosen::NamedPiece, d::kShoes, "", Look::TakeOff},
        {.control = s::kItems, .chosen = Chosen::NamedPiece, .source = d::kShoes, .look = Look::TakeOff, .takesOff = itemComesOff},
        fromPreview(s::kShoesColours, Chosen::SameFill, s::kShoes, s::kShoesReference, d::kShapes),
        fromPreview(s::kShoesColours2, Chosen::SameFill, s::kShoes, s::kShoesReference, d::kShapes2),
        fromPreview(s::kShoesAlpha, Chosen::SameOpacity, s::kShoes, s::kShoesReference, d::kShapes),
        fromPreview(s::kShoesAlpha2, Chosen::SameOpacity, s::kShoes, s::kShoesReference, d::kShapes2),
        fromPreview(s::kShoeStuffColours, Chosen::SameFill, s::kItems, s::kItemsReference, d::kShapes),
        fromPreview(s::kShoeStuffAlpha, Chosen::SameOpacity, s::kItems, s::kItemsReference, d::kShapes),
    };
    return rows;
}

}  // namespace

PanelRow shoesPanel()
{
    return {.panel = kPanel,
            .zoom = {2, -500},
            .swipe = SwipeEnd::OnOpeningAndClosing,
            .open = open,
            .close = close,
            .tabSelected = tabSelected,
            .marks = shoesMarks()};
}

}  // namespace poppet
