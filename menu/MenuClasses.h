// Binds the menu's classes: "menuPanel", every instance of which shares the setup handed here
// (menu/MenuSetup.h), and the classes of the two draggie panels whose white box lets presses
// pass ("panels15", "panelsAnimalDraggies"), and the pattern palette ("patternPalette").
#pragma once

#include "menu/MenuSetup.h"

namespace stage { class AssetLibrary; }

namespace poppet {

void registerMenuClasses(stage::AssetLibrary& library, MenuSetup setup);

}  // namespace poppet
