// The one tab routine of every tabbed panel. A panel with tabs (assets::menu::kTabsOfPanel) has
// `tab1` .. `tabN`, each holding a clip `tab`. The navigator attaches a click handler to every
// tab when the panel opens and detaches them when it closes; a click on tab k shows k's `tab`
// selected and every other tab's not selected, then runs the panel's tabSelected (which shows
// that tab's controls or records the open tab). Listener keys: `tab1click` .. `tab3click` on
// panel 1, `tab2click4` (tab 2 of panel 4) elsewhere. Peers: menu/Navigator.h.
#pragma once

#include <string>

namespace poppet {

class MenuPanel;
struct PanelRow;

std::string tabHandlerName(int tab, int panel);

void tabsOn(MenuPanel& menu, const PanelRow& row);
void tabsOff(MenuPanel& menu, const PanelRow& row);
// What a click on tab `tab` of the row's panel does.
void selectTab(MenuPanel& menu, const PanelRow& row, int tab);

}  // namespace poppet
