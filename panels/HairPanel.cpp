// Panel 2, the hair: three preview lists (bangs, pull-back, hairstyles) that toggle their style
// on the doll, and three colour strips that tint every hair layer of the doll and every preview
// of the panel. Each family of controls is one routine over a table carrying the handlers'
// names. Opening also lets the previews catch up with hair colours dealt elsewhere
// (`hairChanged`). Peers: panels/HairTints.h, menu/ColourStrip.h, assets/HairPanelContract.h.
#include "panels/HairPanel.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "assets/DollContract.h"
#include "assets/HairPanelContract.h"
#include "assets/MenuContract.h"
#include "core/Layers.h"
#include "menu/ColourStrip.h"
#include "menu/MenuPanel.h"
#include "menu/Sampling.h"
#include "panels/FaceTints.h"
#include "panels/HairTints.h"
#include "stage/Clip.h"
#include "stage/Events.h"

namespace poppet {

namespace doll = assets::doll;
namespace hair = assets::hair;

namespace {

// A preview list: clicking a preview shows its style on the doll's layers, or hides them when
// they already show it. Only the first layer's `lines` frame decides; the others follow it.
struct StyleList {
    std::string_view list;                     // the control of panel 2
    std::string_view key;                      // the click handler
    std::vector<stage::Node*> (*previews)(MenuPanel&);
    std::vector<std::string_view> dollLayers;  // the layers the style goes to, deciding one first
    // The clips inside each preview; the first one's `lines` tells the style. All of them take
    // the tints of the first doll layer when the previews catch up.
    std::vector<std::string_view> previewClips;
    bool scrolls;  // a preview strip: fixes the right limit, then the guard
};

const std::array<StyleList, 3>& styleLists()
{
    static const std::array<StyleList, 3> table = {{
        {hair::kHair, "hairClick", hairPreviews, {doll::kHair, doll::kHair2},
         {hair::kPreviewHair, hair::kPreviewHair2}, true},
        {hair::kPullBack, "pullBackClick", pullBackPreviews, {doll::kPullBack}, {hair::kPullBack}, false},
        {hair::kBangs, "bangsClick", bangsPreviews, {doll::kBangs}, {hair::kBangs}, false},
    }};
    return table;
}

struct HairColourStrip {
    std::string_view strip;
    std::string_view key;
    HairColour colour;
};
constexpr std::array<HairColourStrip, 3> kColourStrips = {{
    {hair::kHairColours, "hairColoursClick", HairColour::First},
    {hair::kHairColours2, "hairColours2Click", HairColour::Second},
    {hair::kHairColours3, "hairColours3Click", HairColour::Third},
}};

// What each tab shows: tab 1 the bangs, tab 2 the pull-backs, tab 3 the hairstyles with the
// arrow that says their strip scrolls. Every other control of this list is hidden.
constexpr int kTabs = assets::menu::kTabsOfPanel[2];
const std::array<std::vector<std::string_view>, kTabs>& tabControls()
{
    static const std::array<std::vector<std::string_view>, kTabs> table = {{
        {hair::kBangs},
        {hair::kPullBack},
        {hair::kHair, hair::kArrow},
    }};
    return table;
}

stage::Node* control(MenuPanel& menu, std::string_view name) { return menu.panel(2).childByName(name); }
stage::Container* strip(MenuPanel& menu, std::string_view name)
{
    return dynamic_cast<stage::Container*>(control(menu, name));
}

// hairClick, pullBackClick, bangsClick.
void styleClick(MenuPanel& menu, const StyleList& row, stage::Node& preview)
{
    if (row.scrolls) {
        setRightLimit(menu, hair::kHairRightLimit);
        if (!swipeAtRest(menu)) return;  // the click that ends a swipe picks nothing
    }
    auto* inner = dynamic_cast<stage::Clip*>(nodeAt(&preview, row.previewClips.front()));
    int n = hairStyleOf(inner);
    if (n == 0) return;
    std::vector<stage::Clip*> layers;
    for (std::string_view name : row.dollLayers)
        if (stage::Clip* layer = dollHairLayer(menu, name)) layers.push_back(layer);
    if (layers.empty()) return;
    bool wornNow = layers.front()->visible() && hairStyleOf(layers.front()) == n;
    for (stage::Clip* layer : layers) {
        if (wornNow) {
            layer->setVisible(false);
        } else {
            showHairStyle(layer, n);
            layer->setVisible(true);
        }
    }
}

// hairColoursClick, hairColours2Click, hairColours3Click.
void colourClick(MenuPanel& menu, const HairColourStrip& row, stage::Container& list)
{
    setRightLimit(menu, hair::kHairColoursRightLimit);
    if (!swipeAtRest(menu)) return;
    const Sample s = sampleClicked(menu, list);
    tintDollHair(menu, row.colour, s.fill, s.line);
    tintHairLayers(hairPreviewClips(menu), row.colour, s.fill, s.line);
    menu.draggiesNeedReRunning = true;
}

// After the tab looks have switched: the controls of tab n show, the others hide.
void tabSelected(MenuPanel& menu, int n)
{
    const std::vector<std::string_view>& shown = tabControls()[size_t(std::clamp(n, 1, kTabs) - 1)];
    for (const std::vector<std::string_view>& controls : tabControls())
        for (std::string_view name : controls)
            if (stage::Node* node = control(menu, name))
                node->setVisible(std::find(shown.begin(), shown.end(), name) != shown.end());
}

// The previews of a list take the tints of its first doll layer (both clips of a hair preview
// from the doll's `hair`).
void catchUpPreviews(MenuPanel& menu, const StyleList& row)
{
    stage::Clip* source = dollHairLayer(menu, row.dollLayers.front());
    if (!source) return;
    for (stage::Node* preview : row.previews(menu))
        for (std::string_view clip : row.previewClips)
            for (std::string_view part : doll::kHairParts) {
                stage::Node* from = source->childByName(part);
                stage::Node* to = nodeAt(preview, pathOf({clip, part}));
                if (from && to) to->setColorTransform(from->colorTransform());
            }
}

// The panel's own part of panels2add: the previews catch up with hair colours dealt elsewhere,
// the handlers go on and the strips get the swipe.
void hairPanelOpen(MenuPanel& menu)
{
    MenuPanel* m = &menu;
    for (const StyleList& row : styleLists()) {
        for (stage::Node* preview : row.previews(menu))
            preview->addListener(stage::EventType::Click, std::string(row.key), [m, &row, preview](stage::Event&) {
                styleClick(*m, row, *preview);
            });
        if (menu.hairChanged) catchUpPreviews(menu, row);
    }
    for (const HairColourStrip& row : kColourStrips)
        if (stage::Container* list = strip(menu, row.strip))
            list->addListener(stage::EventType::Click, std::string(row.key),
                              [m, &row, list](stage::Event&) { colourClick(*m, row, *list); });
    menu.hairChanged = false;
    for (const StyleList& row : styleLists())
        if (stage::Container* list = row.scrolls ? strip(menu, row.list) : nullptr) wireSwipe(menu, *list);
    for (const HairColourStrip& row : kColourStrips)
        if (stage::Container* list = strip(menu, row.strip)) wireSwipe(menu, *list);
}

// The panel's own part of panels2remove: every handler and swipe off.
void hairPanelClose(MenuPanel& menu)
{
    for (const StyleList& row : styleLists()) {
        for (stage::Node* preview : row.previews(menu))
            preview->removeListener(stage::EventType::Click, std::string(row.key));
        if (stage::Container* list = row.scrolls ? strip(menu, row.list) : nullptr) unwireSwipe(*list);
    }
    for (const HairColourStrip& row : kColourStrips)
        if (stage::Container* list = strip(menu, row.strip)) {
            list->removeListener(stage::EventType::Click, std::string(row.key));
            unwireSwipe(*list);
        }
}

// What the panel marks: the worn hairstyle, pull-back and bangs, each with the cross that says
// a second tap takes it off, and the three hair colours on their strips.
std::span<const MarkRow> hairMarks()
{
    auto worn = [](std::string_view list, std::string_view layer, std::string_view clip) {
        return MarkRow{list, Chosen::SameFrame, pathOf({layer, doll::kLines}), pathOf({clip, doll::kLines}), Look::TakeOff};
    };
    static const std::vector<MarkRow> rows = {
        worn(hair::kHair, doll::kHair, hair::kPreviewHair),
        worn(hair::kPullBack, doll::kPullBack, hair::kPullBack),
        worn(hair::kBangs, doll::kBangs, hair::kBangs),
        {hair::kHairColours, Chosen::SameFill, pathOf({doll::kHair, doll::kColours1})},
        {hair::kHairColours2, Chosen::SameFill, pathOf({doll::kHair, doll::kColours2})},
        {hair::kHairColours3, Chosen::SameFill, pathOf({doll::kHair, doll::kColours3})},
    };
    return rows;
}

}  // namespace

PanelRow hairPanel()
{
    return {.panel = 2,
            .zoom = {3, -50},
            .swipe = SwipeEnd::OnOpeningAndClosing,
            .open = hairPanelOpen,
            .close = hairPanelClose,
            .tabSelected = tabSelected,
            .marks = hairMarks()};
}

}  // namespace poppet
