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
// Panels whose previews share the panel with the style controls show them above the style block,
// between the arrows: panel 9's jacket tab lifts its tab row and card (the system's numbers),
// and the jacket strip takes the header row it frees; panels 8 and 10, which have no tabs, take
// a card lifted as far and show their previews at full height in the lifted header, the skirt
// strip and the four gloves in place of the title. The strips' previews frame their families'
// regions to the row's height, and their windows cut off the longest pieces' hems.
// Buttons are at least 86 units (44 pixels), swatches and previews at least 62 (32 pixels); the
// style block's alpha buttons are drawn at swatch size, and each takes the taps of its whole
// cell, 80 x 72 units: three strip rows and the palette fill the block, so a row is no taller.
// Previews and swatches keep a few units between them for a selection ring.
#pragma once

#include "art/menu/MenuKit.h"
#include "assets/GarmentPanelsContract.h"
#include "stage/Geometry.h"

namespace art::garmentpanels::layout {

using stage::Rect;

inline constexpr double kTabCentreY = menu::kTabRow.y + menu::kTabRow.height / 2;
inline constexpr double kCardTop = menu::kPanelBox.y, kCardBottom = menu::kPanelBox.y + menu::kPanelBox.height;
// Below the kit's header row, down to its card's inner line (10 units inside its edge).
inline constexpr Rect kContent{-348, 818, 696, kCardBottom - 10 - 818};
// How far panel 9's jacket tab lifts the tab row and the card.
inline constexpr double kLift = assets::garments::kCollarTabsY - assets::garments::kJacketTabsY;

// ---- Pieces ---------------------------------------------------------------------------------
// The card of panels 8 and 10 and of panel 9's jacket tab: the kit's, one lift taller.
inline constexpr Rect kLiftedCard{menu::kPanelBox.x, kCardTop - kLift, menu::kPanelBox.width,
                                  kCardBottom - kCardTop + kLift};
// Their previews, from just inside the lifted card's top to the header row's foot, between the
// arrows (which stand at the header row's ends).
inline constexpr Rect kLiftedHeader{-254, kLiftedCard.y + 12, 508, menu::kHeaderRow.y + menu::kHeaderRow.height - 2
                                                                       - (kLiftedCard.y + 12)};
inline constexpr Rect kSkirtWindow{-150, kLiftedHeader.y, 300, kLiftedHeader.height};
inline constexpr Rect kJacketWindow{-150, 740, 300, 72};
inline constexpr double kStripEndGap = 4;  // the strip's end, after its last preview

// ---- The style block ------------------------------------------------------------------------
// Three strip rows from the header row down, the pattern palette's swatches resting 8 units
// above the card's inner line (10 units inside its edge).
inline constexpr double kRowTop = 818, kRowPitch = 74, kRowHeight = 72;
inline constexpr double kWindowHeight = 62;          // a strip's swatches, squeezed from the kit's 76
inline constexpr double kBadgeLeft = -346, kBadgeWidth = 40;
inline constexpr double kWindowLeft = -300;          // 300 units wide: the swipe's window
inline constexpr double kAlphaLeft = 10, kAlphaPitch = 80, kAlphaChip = 62, kAlphaMargin = 9;
inline constexpr double kPaletteLeft = -346;
inline constexpr double kSwatchPitch = 66, kSwatch = 62;
inline constexpr int kPaletteColumns = 9, kPaletteRows = 2;
inline constexpr double kPaletteTop = kCardBottom - 10 - 8 - (kSwatchPitch - kSwatch) / 2 - (kPaletteRows - 1) * kSwatchPitch
                                      - kSwatch;
inline constexpr double kResetGap = 10;
// The gold button stands over the palette's reset, in the column right of the alpha rows.
inline constexpr double kGoldX = kPaletteLeft + kPaletteColumns * kSwatchPitch + kResetGap + menu::kMinButton / 2;

// Centre y of style row r (0: fill, 1: pattern layer 1, 2: pattern layer 2).
constexpr double rowCentre(int r) { return kRowTop + kRowHeight / 2 + r * kRowPitch; }

// ---- Panel 9's collar tab -------------------------------------------------------------------
inline constexpr double kCollarTop = 822, kCollarTile = 104, kCollarTileHeight = 80, kCollarGap = 8;
inline constexpr double kCollarColoursTop = 918, kCollarColoursPitch = 68, kCollarColoursRowPitch = 78;
inline constexpr int kCollarColoursColumns = 10;
inline constexpr double kCollarAlphaY = 1134, kCollarAlphaPitch = 92;

}  // namespace art::garmentpanels::layout
