// The pictures of the placement indicators of panels 3, 15 and 16: frame N of each shows level
// N as a little doll with a gold star where a piece placed at that level goes: behind her,
// over her clothes under the hair that frames her face, over her hair, in front of everything,
// and on panel 15 also sewn onto her dress (the stars clipped to it) or on her skin (a heart
// under the neckline). The levels follow the doll's stacking of its draggie containers
// (art/doll/DollArt.cpp). Drawn around (0, 0) within radius `r`, to sit on a round button.
// Peers: art/menu/PanelArt.cpp (the indicator), assets/MenuContract.h (its frame counts).
#pragma once

#include <vector>

#include "stage/Graphics.h"

namespace art::draggies {

// One picture per level of the draggie panel `panel` (3, 15 or 16), level 1 first.
std::vector<stage::GraphicsData> placementPictures(int panel, double r);

}  // namespace art::draggies
