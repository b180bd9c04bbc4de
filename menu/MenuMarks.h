// The marks of one dressing menu: the selection marks of every panel whose row lists some
// (menu/SelectionMarks.h), read from the menu's doll, and the pressed look over all panels and
// the arrows, kept up to date by a MarksDriver on the menu (the open panel's marks only).
// Started by the menu's start-up. Peers: menu/MenuPanel.h (which owns it), menu/Navigator.h
// (the rows), menu/MarksDriver.h.
#pragma once

#include <map>
#include <memory>

#include "menu/MarksDriver.h"
#include "menu/SelectionMarks.h"

namespace poppet {

class MenuPanel;

class MenuMarks {
public:
    explicit MenuMarks(MenuPanel& menu);

    // One display tick's worth: the open panel's marks and the pressed look.
    void refresh() { m_driver.refresh(); }

    // The selection marks of panel n (null when its row lists none).
    SelectionMarks* ofPanel(int n) const;
    MarkSources sources() const;
    PressedLook& pressedLook() { return m_driver.pressedLook(); }

private:
    MenuPanel& m_menu;
    std::map<int, std::unique_ptr<SelectionMarks>> m_panels;
    MarksDriver m_driver;
};

}  // namespace poppet
