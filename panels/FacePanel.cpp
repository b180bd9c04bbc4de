// Panel 1, the face: its three tabs as one table (what each tab shows, which handlers it
// attaches and where, which strips it wires to the swipe), and the routines that open and close
// the panel and follow a tab click from that table. Only the open tab's handlers are ever
// attached; the open tab (`currentGeneticsTab`) outlives closing the panel. Peers:
// panels/FaceHandlers.h (what each handler does), panels/Redeal.h (randomize and chaos),
// menu/Tabs.h (the tab looks), menu/ColourStrip.h.
#include "panels/FacePanel.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "assets/DollContract.h"
#include "assets/FacePanelContract.h"
#include "assets/MenuContract.h"
#include "core/Layers.h"
#include "menu/ColourStrip.h"
#include "menu/MenuPanel.h"
#include "panels/FaceHandlers.h"
#include "panels/FaceTints.h"
#include "panels/Redeal.h"
#include "stage/Clip.h"
#include "stage/Events.h"

namespace poppet {

namespace face = assets::face;
namespace doll = assets::doll;

namespace {

using Handler = void (*)(MenuPanel&, stage::Event&);

// Where a click handler goes: on the control itself (strips, `brows`, buttons) or on each of its
// children (eye and lip previews, alpha-row buttons).
enum class On { Control, EachChild };
// Scrolling strips get the swipe and the velocity guard; fixed palettes and buttons neither.
enum class Scrolls { No, Yes };

struct Wiring {
    std::string_view control;
    std::string_view key;  // the handler's name
    On on;
    Scrolls scrolls;
    Handler handler;
};

struct Tab {
    std::vector<std::string_view> shown;
    std::vector<Wiring> wiring;
};

void randomizeHandler(MenuPanel& menu, stage::Event&) { randomizeClick(menu); }
void chaosHandler(MenuPanel& menu, stage::Event&) { chaosClick(menu); }

constexpr int kTabs = assets::menu::kTabsOfPanel[1];

const std::array<Tab, kTabs>& tabs()
{
    static const std::array<Tab, kTabs> table = {{
        {{face::kRandomize, face::kChaos, face::kSkinColours, face::kBrows, face::kEyes, face::kEyesColours},
         {{face::kSkinColours, "skinColoursClick", On::Control, Scrolls::Yes, skinColoursClick},
          {face::kBrows, "browsClick", On::Control, Scrolls::No, browsClick},
          {face::kEyes, "eyesClick", On::EachChild, Scrolls::No, eyesClick},
          {face::kEyesColours, "eyesColoursClick", On::Control, Scrolls::Yes, eyesColoursClick},
          {face::kRandomize, "randomizeClick", On::Control, Scrolls::No, randomizeHandler},
          {face::kChaos, "chaosClick", On::Control, Scrolls::No, chaosHandler}}},
        {{face::kLinerAlpha, face::kLinerX, face::kLinerPic, face::kLinerColours, face::kShadowAlpha,
          face::kShadowX, face::kShadowPic, face::kShadowColours, face::kFreckles, face::kBlush},
         {{face::kLinerColours, "linerColoursClick", On::Control, Scrolls::Yes, linerColoursClick},
          {face::kLinerAlpha, "linerAlphaClick", On::EachChild, Scrolls::No, linerAlphaClick},
          {face::kLinerX, "linerXClick", On::Control, Scrolls::No, linerXClick},
          {face::kShadowColours, "shadowColoursClick", On::Control, Scrolls::Yes, shadowColoursClick},
          {face::kShadowAlpha, "shadowAlphaClick", On::EachChild, Scrolls::No, shadowAlphaClick},
          {face::kShadowX, "shadowXClick", On::Control, Scrolls::No, shadowXClick},
          {face::kFreckles, "frecklesClick", On::Control, Scrolls::No, frecklesClick},
          {face::kBlush, "blushClick", On::Control, Scrolls::No, blushClick}}},
        {{face::kLips, face::kLipsPic, face::kLipsColours},
         {{face::kLips, "lipsClick", On::EachChild, Scrolls::No, lipsClick},
          {face::kLipsColours, "lipsColoursClick", On::Control, Scrolls::No, lipsColoursClick}}},
    }};
    return table;
}

const Tab& tabRow(int n) { return tabs()[size_t(std::clamp(n, 1, kTabs) - 1)]; }

// The nodes a wiring row puts its handler on.
std::vector<stage::Node*> targetsOf(MenuPanel& menu, const Wiring& w)
{
    if (w.on == On::EachChild) return facePreviews(menu, w.control);
    stage::Node* control = faceControl(menu, w.control);
    return control ? std::vector<stage::Node*>{control} : std::vector<stage::Node*>{};
}

void attach(MenuPanel& menu, const Wiring& w)
{
    const std::string key(w.key);
    for (stage::Node* target : targetsOf(menu, w)) {
        Handler handler = w.handler;
        bool guarded = w.scrolls == Scrolls::Yes;
        target->addListener(stage::EventType::Click, key, [&menu, handler, guarded](stage::Event& e) {
            if (guarded && !swipeAtRest(menu)) return;  // the click that ends a swipe picks nothing
            handler(menu, e);
        });
    }
    if (w.scrolls == Scrolls::Yes)
        if (auto* strip = dynamic_cast<stage::Container*>(faceControl(menu, w.control))) wireSwipe(menu, *strip);
}

void detach(MenuPanel& menu, const Wiring& w)
{
    const std::string key(w.key);
    for (stage::Node* target : targetsOf(menu, w)) target->removeListener(stage::EventType::Click, key);
    if (w.scrolls == Scrolls::Yes)
        if (auto* strip = dynamic_cast<stage::Container*>(faceControl(menu, w.control))) unwireSwipe(*strip);
}

void attachTab(MenuPanel& menu, int n)
{
    for (const Wiring& w : tabRow(n).wiring) attach(menu, w);
}

// Detaches every handler of all three tabs (the tab buttons excepted).
void panels1removeListeners(MenuPanel& menu)
{
    for (const Tab& tab : tabs())
        for (const Wiring& w : tab.wiring) detach(menu, w);
}

// Shows the controls of tab n and hides those of the other tabs, each with its well.
void showControlsOf(MenuPanel& menu, int n)
{
    for (int t = 1; t <= kTabs; ++t)
        for (std::string_view name : tabRow(t).shown) {
            if (stage::Node* control = faceControl(menu, name)) control->setVisible(t == n);
            if (stage::Node* well = faceControl(menu, std::string(name) + std::string(face::kWellSuffix)))
                well->setVisible(t == n);
        }
}

// After the tab looks have switched: tab n becomes the open tab, its controls show and only its
// handlers stay attached.
void tabSelected(MenuPanel& menu, int n)
{
    menu.currentGeneticsTab = n;
    showControlsOf(menu, n);
    panels1removeListeners(menu);
    attachTab(menu, n);
}

// The panel's own part of panels1add / panels1remove: the open tab's handlers on, every
// handler off.
void facePanelOpen(MenuPanel& menu) { attachTab(menu, menu.currentGeneticsTab); }
void facePanelClose(MenuPanel& menu) { panels1removeListeners(menu); }

// What the panel marks: the skin, eye, liner, shadow and lip colours on their strips, the worn
// brows, eyes and lips among the previews, the liner's and the shadow's opacity on their rows,
// and their off buttons while they are off.
std::span<const MarkRow> faceMarks()
{
    const std::string liner = pathOf({doll::kBody, doll::kEyes, doll::kLiner});
    const std::string shadow = pathOf({doll::kBody, doll::kEyes, doll::kShadow});
    static const std::vector<MarkRow> rows = {
        {face::kSkinColours, Chosen::SameFill, pathOf({doll::kBody, doll::kShapes})},
        {face::kBrows, Chosen::SameFrame, pathOf({doll::kBody, doll::kBrows}), "", Look::Check},
        {face::kEyes, Chosen::SameFrame, pathOf({doll::kBody, doll::kEyes, doll::kLines}), doll::kLines, Look::Check},
        {face::kEyesColours, Chosen::SameFill, pathOf({doll::kBody, doll::kEyes, doll::kColours})},
        {face::kLinerColours, Chosen::SameFill, liner},
        {face::kLinerAlpha, Chosen::SameOpacity, liner},
        {face::kLinerX, Chosen::SourceHidden, liner},
        {face::kShadowColours, Chosen::SameFill, shadow},
        {face::kShadowAlpha, Chosen::SameOpacity, shadow},
        {face::kShadowX, Chosen::SourceHidden, shadow},
        {face::kLips, Chosen::SameFrame, pathOf({doll::kBody, doll::kLips, doll::kLines}), doll::kLines, Look::Check},
        {face::kLipsColours, Chosen::SameFill, pathOf({doll::kBody, doll::kLips, doll::kColours})},
    };
    return rows;
}

}  // namespace

PanelRow facePanel()
{
    return {.panel = 1,
            .zoom = {4, -50},
            .swipe = SwipeEnd::OnOpening,
            .open = facePanelOpen,
            .close = facePanelClose,
            .tabSelected = tabSelected,
            .marks = faceMarks()};
}

}  // namespace poppet
