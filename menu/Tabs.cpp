/*
 * Attaches, detaches and carries out the tab clicks of a panel. The listener key is built from the
 * tab and panel numbers each time, so tabsOff() can remove what tabsOn() added without any record
 * of it.
 */
#include "menu/Tabs.h"

#include "assets/MenuContract.h"
#include "core/Layers.h"
#include "menu/MenuPanel.h"
#include "menu/Navigator.h"

namespace poppet {

namespace {

namespace names = assets::menu;

int tabsOf(const PanelRow& row) { return names::kTabsOfPanel[size_t(row.panel)]; }

}  // namespace

std::string tabHandlerName(int tab, int panel)
{
    // Panel 1's handlers carry no panel number.
    return "tab" + std::to_string(tab) + "click" + (panel == 1 ? std::string() : std::to_string(panel));
}

void tabsOn(MenuPanel& menu, const PanelRow& row)
{
    stage::Clip& panel = menu.panel(row.panel);
    // The listeners hold the menu and the row by reference, so both must live until tabsOff() has
    // run. A tab the panel lacks is skipped.
    for (int k = 1; k <= tabsOf(row); ++k)
        if (stage::Node* tab = panel.childByName(names::tabName(k)))
            tab->addListener(stage::EventType::Click, tabHandlerName(k, row.panel),
                             [&menu, &row, k](stage::Event&) { selectTab(menu, row, k); });
}

void tabsOff(MenuPanel& menu, const PanelRow& row)
{
    stage::Clip& panel = menu.panel(row.panel);
    for (int k = 1; k <= tabsOf(row); ++k)
        if (stage::Node* tab = panel.childByName(names::tabName(k)))
            tab->removeListener(stage::EventType::Click, tabHandlerName(k, row.panel));
}

void selectTab(MenuPanel& menu, const PanelRow& row, int tab)
{
    stage::Clip& panel = menu.panel(row.panel);
    for (int k = 1; k <= tabsOf(row); ++k)
        sendTo(nodeAt(panel.childByName(names::tabName(k)), names::kTabClip),
               k == tab ? names::kTabSelected : names::kTabNotSelected);
    // Runs last, when the tab clips already show the new choice.
    if (row.tabSelected) row.tabSelected(menu, tab);
}

}  // namespace poppet
