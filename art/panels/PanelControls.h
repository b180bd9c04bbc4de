// The controls of panels 3 to 16 (previews, colour strips, pattern palettes, alpha rows,
// buttons), added to the panel's card (art/menu/PanelArt.cpp) by the family that draws them.
// Classes the game binds (the pattern palette, the item-clip classes of the previews) are made
// through the library, so their scripts run. Each function is defined in that family's file.
#pragma once

namespace stage { class AssetLibrary; class Clip; }

namespace art::panels {

void addDraggieControls(stage::Clip& panel, int n, stage::AssetLibrary& library);    // 3, 15, 16
void addGarmentControls(stage::Clip& panel, int n, stage::AssetLibrary& library);    // 4 to 10
void addShoesControls(stage::Clip& panel, stage::AssetLibrary& library);             // 11
void addAccessoryControls(stage::Clip& panel, int n, stage::AssetLibrary& library);  // 12 to 14

}  // namespace art::panels
