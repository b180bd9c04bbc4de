// The four filters over a group's premultiplied ARGB32 pixels. Filter distances (blur,
// shadow distance) are in the node's units and are scaled by the group's device scale, so a
// glow keeps its look when the display is scaled. Peers: Group.cpp, Blur.h, FilterPixels.h
// (the kernels, each on the box of pixels it can change).
#pragma once

#include <cairo.h>

#include "stage/Filters.h"

namespace stage::render {

struct Margin {
    int x = 0, y = 0;
};

// How far the filters can spread the content beyond its bounds, in pixels.
Margin filterMargin(const FilterList& filters, double scaleX, double scaleY);
// Applies the filters in order to the image (which already has room for the margin).
void applyFilters(cairo_surface_t* image, const FilterList& filters, double scaleX, double scaleY);

}  // namespace stage::render
