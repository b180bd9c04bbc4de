// One binding function per group of game classes, each defined next to its classes.
#pragma once

namespace stage { class AssetLibrary; }

namespace poppet {

void registerShellClasses(stage::AssetLibrary&);      // shell/: mainScene, splashScreen, sloganBox
void registerSceneClasses(stage::AssetLibrary&);      // shell/: backgroundsPanel, saveImageBtn
void registerCharacterClasses(stage::AssetLibrary&);  // character/: xgirl, girl, item-clip classes
void registerMenuClasses(stage::AssetLibrary&);       // menu/: menuPanel, panel classes

}  // namespace poppet
