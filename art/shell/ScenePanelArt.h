// The controls of the scene: the backdrop panel ("backgroundsPanel": thumbnails, add-character,
// save, and the check mark), the check mark itself ("saveImageBtn", 97 frames) and the five
// character buttons. Peers: Backdrops.h (thumbnails), art/menu/MenuKit.h (button look).
#pragma once

#include <memory>
#include <string_view>

#include "stage/Clip.h"

namespace stage { class AssetLibrary; }

namespace art::shell {

// The panel's bar, in character units (the panel is shown at the characters' scale): a row at
// the bottom of the 1200-unit frame, under the characters' feet on phones.
inline constexpr double kBarTop = 1076;
inline constexpr double kBarHeight = 120;
inline constexpr double kBarCentreY = kBarTop + kBarHeight / 2;
inline constexpr double kPanelButtonX = 300;  // addGendersToggle at -300, saveToDisc at +300
inline constexpr double kThumbPitch = 82;

// Holds a `checkMark` made through the library, so its class binds. Plays from frame 1 to 2.
std::unique_ptr<stage::Clip> makeBackgroundsPanel(stage::AssetLibrary& library);
// 97 frames: frame 1 shows nothing; a disc pops and a check mark draws in, holds, and fades.
std::unique_ptr<stage::Clip> makeSaveImageBtn();
// A character button (diameter 46 units, shown at the backdrop's scale: 48 pixels on a tall
// phone). `name` is one of assets::shell::kCharacterButtons.
std::unique_ptr<stage::Clip> makeCharacterButton(std::string_view name);

}  // namespace art::shell
