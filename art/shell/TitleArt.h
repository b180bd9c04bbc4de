// The opening of the game: the splash animation ("splashScreen", 72 frames), the slogan box
// ("sloganBox", one friendly slogan per frame) and the title screen with its `playGame` button.
// The splash and the title are 400 x 600 units with their origin at the top centre, and their
// backgrounds run well past that frame, so on every display they cover the screen behind them.
// Peers: SplashArt.cpp, TitleArt.cpp, ShellArt.cpp (registration).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "stage/Clip.h"
#include "stage/Graphics.h"

namespace stage { class AssetLibrary; }

namespace art::shell {

std::unique_ptr<stage::Clip> makeSplashScreen();
std::unique_ptr<stage::Clip> makeSloganBox();
const std::vector<std::string_view>& slogans();
// Holds a `sloganBox` made through the library, so its class binds.
std::unique_ptr<stage::Clip> makeTitleScreen(stage::AssetLibrary& library);

// The backdrop of both screens: soft rose bands past the 400 x 600 frame on every side.
stage::GraphicsData openingBackground();

}  // namespace art::shell
