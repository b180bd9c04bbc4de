// The hair panel's art contract as constants: the name of panel 2 in the menu, the names of its
// controls and of the clips inside its previews, the counts of its lists, and the fixed right
// limits its handlers give the swipe. The art (art/panels/HairPanelArt.cpp) builds from these,
// the panel's handlers (panels/HairPanel.cpp) address its controls through them, and the rows in
// assets/catalogue/HairPanel.cpp check the art against them.
#pragma once

#include <array>
#include <string_view>

namespace assets::hair {

inline constexpr std::string_view kPanel = "panels2";

// Tabs: each holds a clip `tab` (frame 1 current, 2 other, 3 the start look).
inline constexpr std::string_view kTab1 = "tab1";
inline constexpr std::string_view kTab2 = "tab2";
inline constexpr std::string_view kTab3 = "tab3";
inline constexpr std::string_view kTab = "tab";
inline constexpr std::array<std::string_view, 3> kTabs = {kTab1, kTab2, kTab3};

// The preview lists: tab 1 bangs, tab 2 pull-backs, tab 3 hairstyles (a preview strip that
// scrolls) with the `arrow` that says so.
inline constexpr std::string_view kBangs = "bangs";
inline constexpr std::string_view kPullBack = "pullBack";
inline constexpr std::string_view kHair = "hair";
inline constexpr std::string_view kArrow = "arrow";
// The clips inside a preview: a hair preview holds `hair` and `hair2`, the others one clip
// named like their list.
inline constexpr std::string_view kPreviewHair = "hair";
inline constexpr std::string_view kPreviewHair2 = "hair2";

// The three hair colour strips, shown on every tab.
inline constexpr std::string_view kHairColours = "hairColours";
inline constexpr std::string_view kHairColours2 = "hairColours2";
inline constexpr std::string_view kHairColours3 = "hairColours3";

// Previews: every hairstyle, then one last child of `hair` that is no preview (the strip's end).
inline constexpr int kHairPreviews = 17;
inline constexpr int kBangsPreviews = 12;
inline constexpr int kPullBackPreviews = 6;

// The right limits the handlers fix before their velocity guard; the art makes the strips just
// that long, so the limit a click sets is the one the strip's own width gives.
inline constexpr double kStripWindow = 300;
inline constexpr double kHairRightLimit = -300;          // `hairClick`
inline constexpr double kHairColoursRightLimit = -1450;  // the three colour handlers

}  // namespace assets::hair
