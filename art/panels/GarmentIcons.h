// Icon drawings of the garment panels, centred on (0, 0) and about `r` units in radius, in the
// menu's ink: the badges that say what a row of style controls changes (the garment's fill, the
// first or the second pattern layer), the gold foil of the gold buttons, and the checks behind
// an alpha row that show how see-through each button is. Filled shapes, so they stay clear at
// a phone's menu scale. Peers: art/menu/Icons.h (the menu's icons), StyleControls.h.
#pragma once

#include "stage/Geometry.h"
#include "stage/Graphics.h"

namespace art::garmenticons {

using stage::GraphicsData;
using stage::Rect;
using stage::Rgba;

// A little top: the garment's own colour.
GraphicsData garment(double r, Rgba ink);
// A fabric swatch with a motif, for the pattern layers: layer 1 dots, layer 2 stripes.
GraphicsData patternLayer(double r, int layer, Rgba ink, Rgba paper);
// A gold coin with a glint: the gold overlay.
GraphicsData goldFoil(double r);
// Squares of two pale colours over `box`, `size` units each.
GraphicsData checks(Rect box, double size, Rgba light, Rgba dark);

}  // namespace art::garmenticons
