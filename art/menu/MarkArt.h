// The marks' art: the selection mark ("selectionMark"), a ring in parts that the game fits
// around whichever preview, swatch or thumbnail is the current choice, with a badge that says
// "chosen" (a check) or "worn, a second tap takes it off" (a cross); and the pressed look
// ("pressedLook"), a soft glow that grows under a finger and fades when it lifts. Names, frames
// and measures are assets/MarksContract.h's. Peers: MenuKit.h (the menu's colours).
#pragma once

namespace stage { class AssetLibrary; }

namespace art::menu {

void registerMarkArt(stage::AssetLibrary& library);

}  // namespace art::menu
