// The panel navigator: next and previous paging, and the opening and closing routine of each of
// the seventeen panels (panels1add .. panels17add, panels1remove .. panels17remove), kept in one
// table by panel number. A row carries the doll's zoom on opening, when swipe tracking ends,
// whether the fabric mask goes stale, and the panel's own handlers. Panels whose own handlers
// are not part of the game yet have none in their row; their tabs follow the menu's tab
// convention here. Peers: menu/MenuPanel.h, menu/MenuStartup.cpp, panels/*.
#include <iterator>
#include <optional>
#include <string>

#include "assets/MenuContract.h"
#include "menu/ColourStrip.h"
#include "menu/MenuPanel.h"
#include "panels/FacePanel.h"
#include "panels/HairPanel.h"
#include "shell/MainScene.h"

namespace poppet {

namespace {

namespace names = assets::menu;
using stage::EventType;

enum class SwipeEnd { No, OnOpening, OnOpeningAndClosing };

using PanelHook = void (*)(MenuPanel&);

struct PanelRoutines {
    int panel;
    std::optional<double> scale;  // the doll's scale on opening; none: unchanged
    double y;                     // the doll's y on opening
    SwipeEnd swipe;
    bool maskGoesStale;           // needsRedrawing set on opening and closing
    bool conventionTabs;          // the navigator wires the tab convention (no panel handlers yet)
    PanelHook open, close;        // the panel's own handlers on and off
};

constexpr const char* kDoneDollClick = "doneDollClick";

// panels17add / panels17remove: the done button hands the menu to mainScene.
void doneButtonOn(MenuPanel& menu)
{
    stage::Node* done = menu.panel(17).childByName(names::kDoneDoll);
    MainScene* scene = mainSceneAbove(menu.clip());
    if (!done || !scene) return;
    stage::Clip* clip = &menu.clip();
    done->addListener(EventType::Click, kDoneDollClick, [scene, clip](stage::Event&) { scene->doneDollClick(*clip); });
}

void doneButtonOff(MenuPanel& menu)
{
    if (stage::Node* done = menu.panel(17).childByName(names::kDoneDoll))
        done->removeListener(EventType::Click, kDoneDollClick);
}

// Zoom, swipe and mask effects, by panel number (index 0 unused).
constexpr SwipeEnd O = SwipeEnd::OnOpening, B = SwipeEnd::OnOpeningAndClosing, N = SwipeEnd::No;
const PanelRoutines kRoutines[] = {
    // panel, scale, y, swipe, mask, tabs, open, close
    {0, std::nullopt, 0, N, false, false, nullptr, nullptr},
    {1, 4, -50, O, false, false, facePanelOpen, facePanelClose},
    {2, 3, -50, B, false, false, hairPanelOpen, hairPanelClose},
    {3, 2, 0, N, false, false, nullptr, nullptr},
    {4, 3, -150, B, false, true, nullptr, nullptr},
    {5, 3, -150, B, false, true, nullptr, nullptr},
    {6, 3, -150, B, false, true, nullptr, nullptr},
    {7, 2, -300, B, false, true, nullptr, nullptr},
    {8, 2, -300, B, false, false, nullptr, nullptr},
    {9, 3, -200, B, false, true, nullptr, nullptr},
    {10, 3, -250, B, false, false, nullptr, nullptr},
    {11, 2, -500, B, false, true, nullptr, nullptr},
    {12, 2, 0, O, false, true, nullptr, nullptr},
    {13, 3, -50, O, false, true, nullptr, nullptr},
    {14, 2, 0, N, false, false, nullptr, nullptr},
    {15, 2, 0, B, true, true, nullptr, nullptr},
    {16, 2, 0, B, true, true, nullptr, nullptr},
    // Reached only from panel 16, so the doll leaves the menu at scale 2.
    {17, std::nullopt, 0, N, false, false, doneButtonOn, doneButtonOff},
};
static_assert(std::size(kRoutines) == names::kPanelCount + 1);

const PanelRoutines& routinesOf(int n)
{
    STAGE_ASSERT(n >= 1 && n <= names::kPanelCount, "no such panel");
    return kRoutines[n];
}

// The tab convention: tab k's `tab` shows frame 1, every other tab's frame 2; the panels
// below also record their open tab. Listener keys: "tab2click4" is tab 2 of panel 4.
struct KeptTab {
    int panel;
    int MenuPanel::*field;
};
constexpr KeptTab kKeptTabs[] = {{15, &MenuPanel::currentDraggieTab}, {16, &MenuPanel::currentAnimalTab}};

std::string tabHandlerName(int tab, int panel) { return "tab" + std::to_string(tab) + "click" + std::to_string(panel); }

void selectTab(MenuPanel& menu, int panelNumber, int selected)
{
    stage::Clip& panel = menu.panel(panelNumber);
    for (int k = 1; k <= names::kTabsOfPanel[size_t(panelNumber)]; ++k)
        if (auto* tab = panel.child<stage::Container>(names::tabName(k)))
            if (auto* look = tab->child<stage::Clip>(names::kTabClip))
                look->gotoAndStop(k == selected ? names::kTabSelected : names::kTabNotSelected);
    for (const KeptTab& kept : kKeptTabs)
        if (kept.panel == panelNumber) menu.*kept.field = selected;
}

void conventionTabsOn(MenuPanel& menu, int panelNumber)
{
    stage::Clip& panel = menu.panel(panelNumber);
    for (int k = 1; k <= names::kTabsOfPanel[size_t(panelNumber)]; ++k)
        if (stage::Node* tab = panel.childByName(names::tabName(k)))
            tab->addListener(EventType::Click, tabHandlerName(k, panelNumber),
                             [&menu, panelNumber, k](stage::Event&) { selectTab(menu, panelNumber, k); });
}

void conventionTabsOff(MenuPanel& menu, int panelNumber)
{
    stage::Clip& panel = menu.panel(panelNumber);
    for (int k = 1; k <= names::kTabsOfPanel[size_t(panelNumber)]; ++k)
        if (stage::Node* tab = panel.childByName(names::tabName(k)))
            tab->removeListener(EventType::Click, tabHandlerName(k, panelNumber));
}

stage::Node* arrow(MenuPanel& menu, std::string_view name) { return menu.clip().childByName(name); }

void setShown(stage::Node* node, bool shown)
{
    if (node) node->setVisible(shown);
}

}  // namespace

void MenuPanel::scaleGirl(double z)
{
    if (!grl) return;
    grl->setScaleX(z);
    grl->setScaleY(z);
}

void MenuPanel::panelsAdd(int n)
{
    const PanelRoutines& row = routinesOf(n);
    if (row.scale) scaleGirl(*row.scale);
    if (grl) grl->setY(row.y);
    if (row.swipe != SwipeEnd::No) endSwipeTracking(*this);
    if (row.maskGoesStale) needsRedrawing = true;
    if (row.conventionTabs) conventionTabsOn(*this, n);
    if (row.open) row.open(*this);
}

void MenuPanel::panelsRemove(int n)
{
    const PanelRoutines& row = routinesOf(n);
    if (row.swipe == SwipeEnd::OnOpeningAndClosing) endSwipeTracking(*this);
    if (row.maskGoesStale) needsRedrawing = true;
    if (row.conventionTabs) conventionTabsOff(*this, n);
    if (row.close) row.close(*this);
}

void MenuPanel::nextPanelClick()
{
    const int n = currentPanel;
    if (n >= names::kPanelCount) return;  // nextPanel is hidden on the last panel
    if (panel(16).visible()) {
        panelsRemove(n);
        panel(16).setVisible(false);
        panel(17).setVisible(true);
        setShown(arrow(*this, names::kNextPanel), false);
        currentPanel = 17;
        panelsAdd(17);
        return;
    }
    panel(n).setVisible(false);
    panelsRemove(n);
    currentPanel = n + 1;
    panel(currentPanel).setVisible(true);
    setShown(arrow(*this, names::kPrevPanel), true);
    panelsAdd(currentPanel);
}

void MenuPanel::prevPanelClick()
{
    const int n = currentPanel;
    if (n <= 1) return;  // prevPanel is hidden on the first panel
    if (panel(2).visible()) {
        panelsRemove(n);
        panel(2).setVisible(false);
        panel(1).setVisible(true);
        setShown(arrow(*this, names::kPrevPanel), false);
        currentPanel = 1;
        panelsAdd(1);
        return;
    }
    panelsRemove(n);
    panel(n).setVisible(false);
    currentPanel = n - 1;
    panel(currentPanel).setVisible(true);
    setShown(arrow(*this, names::kNextPanel), true);
    panelsAdd(currentPanel);
}

}  // namespace poppet
