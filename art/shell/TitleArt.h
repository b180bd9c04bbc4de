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

// The backdrop of both screens: a soft rose gradient past the 400 x 600 frame on every side.
stage::GraphicsData openingBackground();

// The game's name as both screens show it: white letters with a fine rose outline over a deeper
// rose copy a little lower, so they stand out without an outline that fills their holes. Its
// origin is the middle of the baseline. The splash ends with it, and the heart above it, exactly
// where the title screen has them, so the cross-fade between the two shows one of each.
std::unique_ptr<stage::Node> makeLogo();
stage::GraphicsData logoHeart();  // the heart above the name, centred on its own origin
inline constexpr double kLogoBaseline = 246;
inline constexpr double kLogoHeartY = 150;
// Their names on both screens.
inline constexpr std::string_view kLogoName = "name";
inline constexpr std::string_view kLogoHeartName = "heart";

}  // namespace art::shell
