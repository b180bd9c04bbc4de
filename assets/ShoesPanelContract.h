// Panel 11's art contract as constants: the name of the panel in the menu, the names of its
// controls (the shoe and item previews, the three colour strips, the three alpha rows), the
// previews' names built from a word and a number, the previews that serve as references for
// the current opacities, and the opacities the alpha rows apply. The art
// (art/panels/ShoesPanelArt.cpp) builds from these, the panel's handlers address its controls
// through them, and the rows in assets/catalogue/ShoesPanel.cpp check the art against them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "assets/DollContract.h"

namespace assets::shoes {

inline constexpr std::string_view kPanel = "panels11";

// Tab 1: the shoes. Tab 2: the items. `shoesAlpha2` belongs to neither: it shows on both.
inline constexpr std::string_view kShoes = "shoes";            // previews shoes1..shoes6, not scrolling
inline constexpr std::string_view kShoesColours = "shoesColours";
inline constexpr std::string_view kShoesColours2 = "shoesColours2";
inline constexpr std::string_view kShoesAlpha = "shoesAlpha";
inline constexpr std::string_view kItems = "items";            // previews item1..item14, not scrolling
inline constexpr std::string_view kShoeStuffColours = "shoeStuffColours";
inline constexpr std::string_view kShoeStuffAlpha = "shoeStuffAlpha";
inline constexpr std::string_view kShoesAlpha2 = "shoesAlpha2";

// Previews are named like the doll's pieces they stand for: "shoes" or "item" and a number from 1.
inline constexpr std::string_view kShoeWord = "shoes";
inline constexpr std::string_view kItemWord = "item";
inline std::string shoeName(int n) { return std::string(kShoeWord) + std::to_string(n); }
inline std::string itemName(int n) { return std::string(kItemWord) + std::to_string(n); }
inline constexpr int kShoeStyles = doll::kShoesPieces;  // 6
inline constexpr int kItemCount = doll::kItemPieces;    // 14
// Items 1 to this one carry a second outline `lines2`, on the doll and in their previews.
inline constexpr int kItemsWithLines2 = 7;

// The previews whose opacities stand for the current ones: child 0 of `shoes`, child 7 of `items`.
inline constexpr int kShoesReference = 0;
inline constexpr int kItemsReference = 7;

// Decoration of a control (the cards behind the previews, the well behind a strip, the rings
// behind an alpha row) is named after it with this suffix and belongs with it.
inline constexpr std::string_view kWellSuffix = "Well";

// The opacities the buttons of each alpha row apply (each button is drawn at its own), left to right.
inline constexpr std::array<double, 4> kAlphaSteps = {0.25, 0.5, 0.75, 1.0};

}  // namespace assets::shoes
