// Where the garment panels' controls go, in menu units (art/menu/MenuKit.h draws the card from
// y 716 to 1196 with its header row of arrows and tabs on top; the display is 720 units wide on
// phones, so a unit is 0.52 display pixels at 375x812).
//
//   pieces tab                        style (every garment, the same place on every panel)
//   ┌────────────────────────────┐    ┌──────────────────────────────────────────────┐
//   │ previews in a grid filling │    │ [fill] colour strip ········ [alpha x3]      │
//   │ the content area           │    │ [1]    pattern colours ····· [alpha x3] gold │
//   │                            │    │ [2]    pattern colours 2 ··· [alpha x3]      │
//   │                            │    │ 18 pattern swatches in two rows      reset   │
//   └────────────────────────────┘    └──────────────────────────────────────────────┘
//
// Panels whose previews share the panel with the style controls put them in the header row,
// between the arrows: panel 8's skirt strip in place of its title; panel 9's jacket tab lifts
// its tab row and card (the system's numbers), and the jacket strip takes the row it frees;
// panel 10's four gloves sit two on each side of its title. The strips' previews frame their
// families' regions to the row's height, and their windows cut off the longest pieces' hems.
// Buttons are at least 86 units (44 pixels), swatches, previews and the buttons of the style
// block's alpha rows at least 62 (32 pixels); previews and swatches keep a few units between
// them for a selection ring.
#pragma once

#include "art/menu/MenuKit.h"
#include "assets/GarmentPanelsContract.h"
#include "stage/Geometry.h"

namespace art::garmentpanels::layout {

using stage::Rect;

// Below the kit's header row, inside its card's inner line.
inline constexpr Rect kContent{-348, 818, 696, 368};
inline constexpr double kTabCentreY = menu::kTabRow.y + menu::kTabRow.height / 2;
inline constexpr double kCardTop = menu::kPanelBox.y, kCardBottom = menu::kPanelBox.y + menu::kPanelBox.height;
// How far panel 9's jacket tab lifts the tab row and the card.
inline constexpr double kLift = assets::garments::kCollarTabsY - assets::garments::kJacketTabsY;

// ---- Pieces ---------------------------------------------------------------------------------
inline constexpr Rect kSkirtWindow{-150, 730, 300, 82};
inline constexpr Rect kJacketWindow{-150, 740, 300, 72};
inline constexpr double kHeaderTilesTop = 731, kHeaderTileHeight = 78;  // panel 10's gloves
inline constexpr double kStripEndGap = 4;  // the strip's end, after its last preview

// ---- The style block ------------------------------------------------------------------------
inline constexpr double kRowTop = 818, kRowPitch = 76, kRowHeight = 74;
inline constexpr double kWindowHeight = 64;          // a strip's swatches, squeezed from the kit's 76
inline constexpr double kBadgeLeft = -346, kBadgeWidth = 40;
inline constexpr double kWindowLeft = -300;          // 300 units wide: the swipe's window
inline constexpr double kAlphaLeft = 10, kAlphaPitch = 66, kAlphaChip = 62, kAlphaMargin = 7;
inline constexpr double kGoldX = 290;
inline constexpr double kPaletteLeft = -346, kPaletteTop = 1050;
inline constexpr double kSwatchPitch = 66, kSwatch = 62;
inline constexpr int kPaletteColumns = 9;
inline constexpr double kResetGap = 10;

// Centre y of style row r (0: fill, 1: pattern layer 1, 2: pattern layer 2).
constexpr double rowCentre(int r) { return kRowTop + kRowHeight / 2 + r * kRowPitch; }

// ---- Panel 9's collar tab -------------------------------------------------------------------
inline constexpr double kCollarTop = 822, kCollarTile = 104, kCollarTileHeight = 80, kCollarGap = 8;
inline constexpr double kCollarColoursTop = 918, kCollarColoursPitch = 68, kCollarColoursRowPitch = 78;
inline constexpr int kCollarColoursColumns = 10;
inline constexpr double kCollarAlphaY = 1134, kCollarAlphaPitch = 92;

}  // namespace art::garmentpanels::layout
