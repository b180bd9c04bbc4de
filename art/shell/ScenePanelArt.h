// The controls of the scene: the backdrop panel ("backgroundsPanel": thumbnails, add-character,
// save, and the check mark), the check mark itself ("saveImageBtn", 97 frames) and the five
// character buttons. Peers: Backdrops.h (thumbnails), art/menu/MenuKit.h (button look).
#pragma once

#include <memory>
#include <string_view>

#include "stage/Clip.h"

namespace stage { class AssetLibrary; }

namespace art::shell {

// The panel's bar, in character units (the panel is shown at the characters' scale). The tall
// layout puts the panel at scale x 163 + H / 30, which keeps a unit y on the display only while
// y <= 696 H / W - 163, 1076 at the tall layout's bound H / W = 1.78: the bar and its shadow end
// above that line. On its third frame the scene rests the bar on the display's bottom edge
// wherever there is room below it (shell/BackgroundsPanel.h), so on taller phones, on the tablet
// and on the standard phones it sits at the bottom, under the doll's feet where the display
// leaves room for them. The bar is slim for that: at 360 x 640 its 72 units fit under the
// soles, which stand at y 1112 of the panel once it rests.
inline constexpr double kBarTop = 998;
inline constexpr double kBarHeight = 72;
inline constexpr double kBarCentreY = kBarTop + kBarHeight / 2;
inline constexpr double kPanelButtonX = 300;  // addGendersToggle at -300, saveToDisc at +300
inline constexpr double kPanelButtonSize = 88;
// The buttons stand a little up out of the bar, their bottoms on its bottom edge.
inline constexpr double kPanelButtonY = kBarTop + kBarHeight - kPanelButtonSize / 2;
// Thumbnails show the middle of their picture in a square window, so they keep a tap target's
// size both ways in the slim bar.
inline constexpr double kThumbWindow = 62;
inline constexpr double kThumbPitch = 74;
inline constexpr double kThumbScale = 0.9;

// Holds a `checkMark` made through the library, so its class binds. Plays from frame 1 to 2.
std::unique_ptr<stage::Clip> makeBackgroundsPanel(stage::AssetLibrary& library);
// 97 frames: frame 1 shows nothing; a disc pops and a check mark draws in, holds, and fades.
std::unique_ptr<stage::Clip> makeSaveImageBtn();
// A character button (diameter 46 units, shown at the backdrop's scale: 48 pixels on a tall
// phone). `name` is one of assets::shell::kCharacterButtons.
std::unique_ptr<stage::Clip> makeCharacterButton(std::string_view name);

}  // namespace art::shell
