// MenuSetup: what the layers above hand every menu, since the menu may not include them: the
// navigator with every panel's row (panels/DressingPanels.h) and the initial look, dealt on the
// menu's second frame. One setup is shared by all menus.
#pragma once

#include "menu/Navigator.h"

namespace poppet {

struct MenuSetup {
    Navigator navigator;
    PanelHook initialLook = nullptr;
};

}  // namespace poppet
