// The garment panels' art contract as constants: panels 4 to 10, one row per garment with the
// names of its style controls, one row per list of previews with its class, names and count,
// the pattern palette class with its swatches and the bitmaps its frames show, the collar
// controls and the moving tab row of panel 9, and the opacities of the alpha rows. The art
// (art/panels/GarmentPanelsArt.cpp and its peers) builds from these, the garment handlers
// address the controls through them, and assets/catalogue/GarmentPanels.cpp checks the art
// against them.
//
// Decoration that belongs to a control (the well behind a strip or an alpha row, the window
// that masks a strip) is named after the control with kWellSuffix or kWindowSuffix; the well
// shows and hides with its control.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "assets/DollContract.h"

namespace assets::garments {

inline constexpr int kFirstPanel = 4;
inline constexpr int kLastPanel = 10;

// ---- The seven garments and their style controls ---------------------------------------------
// `alpha` is the garment alpha row ("" for tops, which have none). `styleTab` is the tab that
// shows the style controls (0: the panel has no tabs and shows every control together).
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

// ---- The lists of previews -------------------------------------------------------------------
// How the previews of a list are named: `stem` followed by its number counted from `first`
// (tops0, pants1), `stem` alone on every preview (the item-clip classes whose children share
// one name), or the skirt names of the doll (assets::doll::kSkirtNames).
enum class Naming { Numbered, Same, SkirtNames };

struct PreviewListNames {
    int panel;
    std::string_view list;          // child of the panel
    int previews;                   // preview i stands for doll piece i
    bool endChild;                  // one more child after the previews: the strip's end, no preview
    std::string_view listClass;     // the item-clip class the list is made from ("" = none)
    std::string_view previewClass;  // the class each preview is made from ("" = none)
    Naming naming;
    std::string_view stem;
    int first;
    int tab;                        // the tab that shows it (0: no tabs)
    bool scrolls;                   // a preview strip, wired to the swipe
};

inline constexpr std::array<PreviewListNames, 8> kPreviewLists = {{
    {4, "tops", doll::kTopsPieces, false, "", "", Naming::Numbered, "tops", 0, 1, false},
    {4, "topsBot", doll::kTopsBotPieces, false, "topBotInMenu", "", Naming::Same, "tops", 0, 2, false},
    {5, "sleeves", doll::kSleevesPieces, false, "sleevesInmenu", "", Naming::Numbered, "sleeves", 0, 1, false},
    {6, "tightSleeves", doll::kTightSleevesPieces, false, "tightSleevesInMneu", "", Naming::Numbered, "tightSleeves",
     0, 1, false},
    {7, "pants", doll::kPantsPieces, false, doll::kPantsOutermost, "", Naming::Numbered, "pants", 1, 1, false},
    {8, "skirt", int(doll::kSkirtNames.size()), true, "", "", Naming::SkirtNames, "", 0, 0, true},
    {9, "jacket", doll::kJacketPieces, true, "jacketInMenu", "", Naming::Numbered, "jacket", 0, 2, true},
    {10, "gloves", doll::kGlovesPieces, false, "glovesInMenuNew", "gloveInmenu", Naming::Same, "gloves", 0, 0, false},
}};

inline std::string previewName(const PreviewListNames& list, int i)
{
    switch (list.naming) {
        case Naming::Numbered: return std::string(list.stem) + std::to_string(list.first + i);
        case Naming::Same: return std::string(list.stem);
        case Naming::SkirtNames: return std::string(doll::kSkirtNames[size_t(i)]);
    }
    return {};
}

// The children of one list of previews, the strip's end included.
constexpr int childCount(const PreviewListNames& list) { return list.previews + (list.endChild ? 1 : 0); }

// ---- The pattern palette (class `patternPalette`) ----------------------------------------------
// Children `pattern1` .. `pattern18`, each with the garment sub-layers (doll::kGarmentParts),
// then `reset` last.
inline constexpr std::string_view kPatternPalette = "patternPalette";
inline constexpr int kPatterns = 18;
inline constexpr std::string_view kReset = "reset";
inline std::string patternSwatchName(int n) { return "pattern" + std::to_string(n); }

// ---- Alpha rows -------------------------------------------------------------------------------
// The opacity each button of every garment alpha row applies (each button is drawn at its own),
// left to right.
inline constexpr std::array<double, 3> kAlphaSteps = {1.0, 0.6, 0.3};

// ---- Panel 9: the collar tab and the moving tab row ------------------------------------------
inline constexpr int kCollarPanel = 9;
inline constexpr std::string_view kCollar = "collar";                // previews, child i on frame i + 1
inline constexpr std::string_view kCollarColours = "collarColours";  // a fixed palette
inline constexpr std::string_view kCollarAlpha = "collarAlpha";
inline constexpr int kCollarPreviews = doll::kCollarStyles;
inline constexpr std::array<double, 4> kCollarAlphaSteps = {1.0, 0.75, 0.5, 0.25};
inline constexpr std::string_view kArrow = "arrow";        // the hint that the jacket strip scrolls
inline constexpr std::string_view kBackdrop = "backdrop";  // the card, which moves with the tab row
// The y of `tab1` and `tab2` and of `backdrop` on each tab, in the panel's units. The art draws
// the collar tab's arrangement; the jacket tab lifts the row and the card to make room for the
// jacket strip.
inline constexpr double kCollarTabsY = 351.95;
inline constexpr double kCollarBackdropY = 374.1;
inline constexpr double kJacketTabsY = 270.5;
inline constexpr double kJacketBackdropY = 292.6;

// Decoration named after its control.
inline constexpr std::string_view kWellSuffix = "Well";
inline constexpr std::string_view kWindowSuffix = "Window";

}  // namespace assets::garments
