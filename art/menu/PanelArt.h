// The art of the dressing panels that the menu shell owns: panels 3 to 17 with their card,
// their tabs or title, the draggie panels' tool columns, clear buttons, placement indicators
// and white boxes, and the done button. Each panel's own controls (previews, strips, palettes)
// are added to these by the families that draw them (art/panels/PanelControls.h). Peers: MenuKit.h, MenuArt.cpp.
#pragma once

#include <memory>

#include "stage/Clip.h"

namespace stage { class AssetLibrary; }

namespace art::menu {

// The tool column of the draggie panels: x and the centre y of each of the six tool buttons and
// of the clear button, in menu units, as the art places them (the tablet's layout; on phones the
// character moves them by half the menu's y: up by as much as 152 units on a tall phone, down
// by 60 on a standard phone as wide as 2:3). Beside the doll and above the panel card after
// either move, so they never cover the tabs or the palette.
inline constexpr double kToolX = 350;
inline constexpr double kClearX = -350;
inline constexpr double kToolTopY = 150;
inline constexpr double kToolPitch = 88;

// Panel n (3 to 17) as the menu shell draws it.
std::unique_ptr<stage::Clip> makePanel(int n, stage::AssetLibrary& library);

// Registers "panels3" .. "panels17" (and "panelsAnimalDraggies", the class of panels16).
void registerPanels(stage::AssetLibrary& library);

}  // namespace art::menu
