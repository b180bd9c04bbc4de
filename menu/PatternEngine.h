// The pattern engine: draws one of the eighteen patterns into the pieces of a list. A pattern is
// a repeating, smoothed bitmap fill (scaled by 0.5) written into the first fill of the vector
// drawing of `shapes3` (the first pattern layer) and `shapes2` (the second, hidden for the
// patterns that have one bitmap); `gold` is an overlay masked by `shapes3`. Pattern 1 is no
// pattern. Which bitmaps a pattern uses is assets/PatternContract.h's; patterns 8 and 10 pick
// theirs by the group of the list, found by the list's identity. Peers: menu/PatternPalette.h
// (where a pattern is picked), menu/GarmentFamily.h (who calls this).
#pragma once

#include <string_view>

#include "assets/PatternContract.h"

namespace stage { class Container; class Node; }

namespace poppet {

class MenuPanel;

// The number in a swatch's name ("pattern7" is 7), compared as a number; 0 for a name that
// holds none (a number outside 1 to 18, which draws nothing).
int patternNumberOf(std::string_view swatchName);

// The group of a piece list, by identity: the doll's `pants` and panel 7's `pants` are pants,
// and so on; every other list is Others.
assets::patterns::ListGroup listGroupOf(const MenuPanel& menu, const stage::Node& list);

// applyPattern: pattern p on the pieces first to last (inclusive) of the list. Sets the
// visibility of each piece's `shapes3`, `shapes2` and `gold` (gold shown and masked by
// `shapes3` only with the gold flag and a pattern), then, for p from 2 to 18, draws the
// pattern's bitmaps into the pieces: one bitmap fill per layer for the whole call. Pieces
// missing from the list are skipped, as are the sub-layers a piece lacks.
void applyPattern(MenuPanel& menu, int p, stage::Container& list, int first, int last, bool gold = false);

}  // namespace poppet
