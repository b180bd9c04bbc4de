// Binds the menu's classes: "menuPanel", every instance of which shares one MenuSetup, and the
// classes of the two draggie panels whose white box lets presses pass ("panels15",
// "panelsAnimalDraggies"). The setup is what the layers above hand the menu: the navigator
// with every panel's row (panels/DressingPanels.h) and the initial look, dealt on the menu's
// second frame.
#pragma once

#include "menu/Navigator.h"

namespace stage { class AssetLibrary; }

namespace poppet {

struct MenuSetup {
    Navigator navigator;
    PanelHook initialLook = nullptr;
};

void registerMenuClasses(stage::AssetLibrary& library, MenuSetup setup);

}  // namespace poppet
