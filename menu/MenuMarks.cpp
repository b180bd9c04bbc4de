/*
 * Builds one set of selection marks for each panel whose row lists some, and lets the driver ask
 * for the current panel's set at every refresh.
 */
#include "menu/MenuMarks.h"

#include "menu/MenuPanel.h"
#include "menu/MenuSetup.h"
#include "stage/Stage.h"

namespace poppet {

MenuMarks::MenuMarks(MenuPanel& menu)
    : m_menu(menu), m_driver(menu.clip(), menu.stage(), [this] {
          // Read anew on each call, so paging switches the marks by itself; a panel without marks
          // yields null.
          return MarksDriver::InForce{ofPanel(m_menu.currentPanel), sources()};
      })
{
    const Navigator& navigator = menu.setup().navigator;
    for (int n = 1; n <= assets::menu::kPanelCount; ++n) {
        const PanelRow& row = navigator.row(n);
        if (row.marks.empty()) continue;
        // In the menu's units: the hair panel is drawn at twice them.
        m_panels.emplace(n, std::make_unique<SelectionMarks>(menu.panel(n), row.marks, menu.stage().library(),
                                                             &menu.clip()));
    }
    // Runs once the map is filled, so the marks need not wait for the next frame event.
    refresh();
}

SelectionMarks* MenuMarks::ofPanel(int n) const
{
    auto it = m_panels.find(n);
    return it == m_panels.end() ? nullptr : it->second.get();
}

MarkSources MenuMarks::sources() const { return {m_menu.grl, &m_menu}; }

}  // namespace poppet
