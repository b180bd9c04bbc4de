// The chip of a colour swatch, as the colour strips sample it: the top edge square and in the
// fill colour, so pixel (0, 0) reads the fill; the top-right corner a triangle in the line
// colour, so pixel (18, 0) reads the outline; the bottom rounded; an outline down the sides and
// along the bottom, never across the sampled top row. Used by the face and hair panels' strips.
#pragma once

#include "stage/Graphics.h"

namespace art {

struct ChipShape {
    double left, right;   // x of the chip's edges in the swatch's own units
    double height;
    double round;         // radius of the two bottom corners
    double corner;        // size of the line-coloured triangle at the top right
    double outline;       // outline width
    double outlineTop;    // where the outline starts below the top edge
};

stage::GraphicsData swatchChip(stage::Rgba fill, stage::Rgba line, const ChipShape& shape);

}  // namespace art
