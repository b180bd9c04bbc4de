// One registration function per family of art, each defined in that family's folder.
#pragma once

namespace stage { class AssetLibrary; }

namespace art {

void registerDollArt(stage::AssetLibrary&);       // art/doll/: girl, body, face, hair
void registerShellArt(stage::AssetLibrary&);      // art/shell/: mainScene, backdrops, splash, buttons
void registerMenuArt(stage::AssetLibrary&);       // art/menu/: xgirl, menuPanel, panel frames, tabs
void registerFacePanelArt(stage::AssetLibrary&);  // art/panels/: panel 1's previews and swatches
void registerHairPanelArt(stage::AssetLibrary&);  // art/panels/: panel 2's previews and swatches
void registerPatternArt(stage::AssetLibrary&);    // art/patterns/: the pattern bitmaps
void registerDraggieArt(stage::AssetLibrary&);    // art/draggies/: the palette pieces of panels 3, 15, 16
void registerGarmentPanelArt(stage::AssetLibrary&);  // art/panels/: panels 4-10's preview classes, pattern palette

}  // namespace art
