// The shell's art contract as constants: the class keys of the scene, the splash, the title and
// the backdrop panel, the named children of `mainScene` and of `backgroundsPanel`, and the frame
// counts and geometry the start-up and the scene rely on. The art (art/shell/) builds from these,
// the game (shell/) addresses the scene through them, and assets/catalogue/Shell.cpp checks the
// art against them.
#pragma once

#include <array>
#include <string_view>

namespace assets::shell {

// Class keys.
inline constexpr std::string_view kMainScene = "mainScene";
inline constexpr std::string_view kSplashScreen = "splashScreen";
inline constexpr std::string_view kSloganBox = "sloganBox";
inline constexpr std::string_view kBackgroundsPanel = "backgroundsPanel";
inline constexpr std::string_view kSaveImageBtn = "saveImageBtn";

// Children of mainScene (the same on all three of its frames).
inline constexpr std::string_view kBackdrop = "backdrop";
inline constexpr std::string_view kBook = "book";
inline constexpr std::string_view kCharacters = "characters";
inline constexpr std::string_view kBackgrounds = "backgrounds";
inline constexpr std::string_view kSplash = "splash";
inline constexpr std::string_view kTitleScreen = "titleScreen";
inline constexpr std::string_view kPlayGame = "playGame";        // of titleScreen
inline constexpr std::string_view kSloganBoxChild = "sloganBox"; // of titleScreen
inline constexpr std::string_view kEnlargeCharacter = "enlargeCharacter";
inline constexpr std::string_view kShrinkCharacter = "shrinkCharacter";
inline constexpr std::string_view kFlipCharacter = "flipCharacter";
inline constexpr std::string_view kEditCharacter = "editCharacter";
inline constexpr std::string_view kRemoveCharacter = "removeCharacter";
inline constexpr std::array<std::string_view, 5> kCharacterButtons = {
    kEnlargeCharacter, kShrinkCharacter, kFlipCharacter, kEditCharacter, kRemoveCharacter};

// Children of each backdrop frame: the lighting filter lists (filter2 lights the doll, filter1
// its lit copy).
inline constexpr std::string_view kFilter1 = "filter1";
inline constexpr std::string_view kFilter2 = "filter2";

// Children of backgroundsPanel.
inline constexpr std::string_view kThumbnails = "backdrop";      // the thumbnail container
inline constexpr std::string_view kAddGendersToggle = "addGendersToggle";
inline constexpr std::string_view kSaveToDisc = "saveToDisc";
inline constexpr std::string_view kCheckMark = "checkMark";
// The bar's drawing: the scene rests the panel on the display's bottom edge by its bottom.
inline constexpr std::string_view kBar = "bar";

// Frame counts.
inline constexpr int kMainSceneFrames = 3;
inline constexpr int kSplashFrames = 72;
inline constexpr int kSaveImageFrames = 97;
inline constexpr int kBackgroundsPanelFrames = 2;
inline constexpr int kBackdropCount = 6;   // frames of backdrop = thumbnails of the panel
inline constexpr int kMinBackdrops = 5;
inline constexpr int kSloganCount = 8;
inline constexpr int kMinSlogans = 6;

// Geometry the layout formulas assume: a backdrop 600 units high, origin at its top centre,
// whose central 360 fill a phone and 400 a tablet's export; a splash and title 400 x 600.
inline constexpr double kBackdropHeight = 600;
inline constexpr double kBackdropPhoneWidth = 360;
inline constexpr double kBackdropTabletWidth = 400;
inline constexpr double kBackdropDrawnHalfWidth = 480;  // drawn wider, for wide tablets
inline constexpr double kSplashWidth = 400;
inline constexpr double kSplashHeight = 600;

}  // namespace assets::shell
