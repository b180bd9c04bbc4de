// The face panel's art contract as constants: the name of panel 1 in the menu, the names of its
// controls, the class of its lip palette, and the counts the logic and the random looks rely
// on. The art (art/panels/FacePanelArt.cpp) builds from these, the face panel's handlers
// (panels/FacePanel.cpp) address its controls through them, and the rows in
// assets/catalogue/FacePanel.cpp check the art against them.
#pragma once

#include <array>
#include <string_view>

namespace assets::face {

inline constexpr std::string_view kPanel = "panels1";
inline constexpr std::string_view kColourPaletteLips = "colourPaletteLips";  // class of `lipsColours`

// Its three tabs follow the menu's tab convention (assets/MenuContract.h).

// Tab 1: skin, brows, eyes and eye colour, the re-deal buttons.
inline constexpr std::string_view kSkinColours = "skinColours";
inline constexpr std::string_view kBrows = "brows";
inline constexpr std::string_view kEyes = "eyes";
inline constexpr std::string_view kEyesColours = "eyesColours";
inline constexpr std::string_view kRandomize = "randomize";
inline constexpr std::string_view kChaos = "chaos";
// Tab 2: eye liner and eye shadow, freckles and blush.
inline constexpr std::string_view kLinerColours = "linerColours";
inline constexpr std::string_view kLinerAlpha = "linerAlpha";
inline constexpr std::string_view kLinerX = "linerX";
inline constexpr std::string_view kLinerPic = "linerPic";
inline constexpr std::string_view kShadowColours = "shadowColours";
inline constexpr std::string_view kShadowAlpha = "shadowAlpha";
inline constexpr std::string_view kShadowX = "shadowX";
inline constexpr std::string_view kShadowPic = "shadowPic";
inline constexpr std::string_view kFreckles = "freckles";
inline constexpr std::string_view kBlush = "blush";
// Tab 3: lip styles and lip colour.
inline constexpr std::string_view kLips = "lips";
inline constexpr std::string_view kLipsPic = "lipsPic";
inline constexpr std::string_view kLipsColours = "lipsColours";

// Decoration that belongs to a control (the well behind a strip, the cards behind previews,
// the rings behind an alpha row) is named after it with this suffix and shows and hides with it.
inline constexpr std::string_view kWellSuffix = "Well";

// The random looks address skin swatches 0 to 74 and lip swatches 0 to 4.
inline constexpr int kMinSkinSwatches = 75;
inline constexpr int kMinLipSwatches = 5;
// The opacities the buttons of `linerAlpha` and `shadowAlpha` apply (each button is drawn at
// its own), left to right.
inline constexpr std::array<double, 5> kAlphaSteps = {0.2, 0.4, 0.6, 0.8, 1.0};

}  // namespace assets::face
