// The names of the garment panels' controls that the garment family, the pattern engine, the
// pattern palette and panels 4 to 10 look up: the seven garments' style controls, the lists of
// previews, the pattern palette's children, the collar controls and panel 9's moving tab row.
// Every routine takes them from here, so that this header is the one place to point at the
// garment panels' art contract once it is in assets/.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "assets/DollContract.h"

namespace poppet::garmentnames {

namespace doll = assets::doll;

// A garment's style controls. `alpha` is the garment alpha row ("" for tops, which have none);
// `styleTab` is the tab that shows the style controls (0: the panel has no tabs).
struct GarmentNames {
    int panel;
    std::string_view garment;
    std::string_view gold, pattern, patternColours, patternColours2, patternsAlpha, patternsAlpha2, colours, alpha;
    int styleTab;
};

inline constexpr std::array<GarmentNames, 7> kGarments = {{
    {4, "tops", "topsGold", "topsPattern", "topsPatternColours", "topsPatternColours2", "topsPatternsAlpha",
     "topsPatternsAlpha2", "topsColours", "", 3},
    {5, "sleeves", "sleevesGold", "sleevesPattern", "sleevesPatternColours", "sleevesPatternColours2",
     "sleevesPatternsAlpha", "sleevesPatternsAlpha2", "sleevesColours", "sleevesAlpha", 2},
    {6, "tightSleeves", "tightSleevesGold", "tightSleevesPattern", "tightSleevesPatternColours",
     "tightSleevesPatternColours2", "tightSleevesPatternsAlpha", "tightSleevesPatternsAlpha2", "tightSleevesColours",
     "tightSleevesAlpha", 2},
    {7, "pants", "pantsGold", "pantsPattern", "pantsPatternColours", "pantsPatternColours2", "pantsPatternsAlpha",
     "pantsPatternsAlpha2", "pantsColours", "pantsAlpha", 2},
    {8, "skirt", "skirtGold", "skirtPattern", "skirtPatternColours", "skirtPatternColours2", "skirtPatternsAlpha",
     "skirtPatternsAlpha2", "skirtColours", "skirtAlpha", 0},
    {9, "jacket", "jacketGold", "jacketPattern", "jacketPatternColours", "jacketPatternColours2",
     "jacketPatternsAlpha", "jacketPatternsAlpha2", "jacketColours", "jacketAlpha", 2},
    {10, "gloves", "glovesGold", "glovesPattern", "glovesPatternColours", "glovesPatternColours2",
     "glovesPatternsAlpha", "glovesPatternsAlpha2", "glovesColours", "glovesAlpha", 0},
}};

// A list of previews: the panel's child `list`, `previews` previews (preview i stands for doll
// piece i), one more child after them when `endChild` (the strip's end, no preview), the tab
// that shows it (0: no tabs) and whether it is a preview strip wired to the swipe.
struct PreviewListNames {
    int panel;
    std::string_view list;
    int previews;
    bool endChild;
    int tab;
    bool scrolls;
};

inline constexpr std::array<PreviewListNames, 8> kPreviewLists = {{
    {4, "tops", doll::kTopsPieces, false, 1, false},
    {4, "topsBot", doll::kTopsBotPieces, false, 2, false},
    {5, "sleeves", doll::kSleevesPieces, false, 1, false},
    {6, "tightSleeves", doll::kTightSleevesPieces, false, 1, false},
    {7, "pants", doll::kPantsPieces, false, 1, false},
    {8, "skirt", int(doll::kSkirtNames.size()), true, 0, true},
    {9, "jacket", doll::kJacketPieces, true, 2, true},
    {10, "gloves", doll::kGlovesPieces, false, 0, false},
}};

// Each garment's names and each list of previews by name, checked against its row.
inline constexpr const GarmentNames& kTopsNames = kGarments[0];
inline constexpr const GarmentNames& kSleevesNames = kGarments[1];
inline constexpr const GarmentNames& kTightSleevesNames = kGarments[2];
inline constexpr const GarmentNames& kPantsNames = kGarments[3];
inline constexpr const GarmentNames& kSkirtNames = kGarments[4];
inline constexpr const GarmentNames& kJacketNames = kGarments[5];
inline constexpr const GarmentNames& kGlovesNames = kGarments[6];
static_assert(kTopsNames.panel == 4 && kSleevesNames.panel == 5 && kTightSleevesNames.panel == 6 &&
              kPantsNames.panel == 7 && kSkirtNames.panel == 8 && kJacketNames.panel == 9 && kGlovesNames.panel == 10);

inline constexpr const PreviewListNames& kTopsList = kPreviewLists[0];
inline constexpr const PreviewListNames& kTopsBotList = kPreviewLists[1];
inline constexpr const PreviewListNames& kSleevesList = kPreviewLists[2];
inline constexpr const PreviewListNames& kTightSleevesList = kPreviewLists[3];
inline constexpr const PreviewListNames& kPantsList = kPreviewLists[4];
inline constexpr const PreviewListNames& kSkirtList = kPreviewLists[5];
inline constexpr const PreviewListNames& kJacketList = kPreviewLists[6];
inline constexpr const PreviewListNames& kGlovesList = kPreviewLists[7];
static_assert(kTopsList.list == "tops" && kTopsBotList.list == "topsBot" && kSleevesList.list == "sleeves" &&
              kTightSleevesList.list == "tightSleeves" && kPantsList.list == "pants" && kSkirtList.list == "skirt" &&
              kJacketList.list == "jacket" && kGlovesList.list == "gloves");

// The pattern palette (class `patternPalette`): `pattern1` .. `pattern18`, then `reset` last.
inline constexpr std::string_view kPatternPalette = "patternPalette";
inline constexpr int kPatterns = 18;
inline constexpr std::string_view kReset = "reset";
inline std::string patternSwatchName(int n) { return "pattern" + std::to_string(n); }

// Panel 9: the collar tab and the tab row and card that move with the tab.
inline constexpr int kCollarPanel = 9;
inline constexpr std::string_view kCollar = "collar";
inline constexpr std::string_view kCollarColours = "collarColours";
inline constexpr std::string_view kCollarAlpha = "collarAlpha";
inline constexpr std::string_view kArrow = "arrow";
inline constexpr std::string_view kBackdrop = "backdrop";
inline constexpr double kCollarTabsY = 351.95;
inline constexpr double kCollarBackdropY = 374.1;
inline constexpr double kJacketTabsY = 270.5;
inline constexpr double kJacketBackdropY = 292.6;

// Decoration named after its control, shown and hidden with it.
inline constexpr std::string_view kWellSuffix = "Well";

}  // namespace poppet::garmentnames
