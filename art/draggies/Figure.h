// A figure: overlapping parts in two colour zones, drawn the way a tinted piece needs them.
// Each zone is one fill sub-layer and one line sub-layer (`shapes` and `lines`, `shapes2` and
// `lines2`, or a hair piece's `colours1` and `lines`); a solid tint turns a whole sub-layer into
// one colour, so parts of one zone cannot hide each other's outlines by painting over them.
// Instead every outline and shading crescent is left out where a later part of the same zone
// covers it, and the second zone, drawn above the first, covers the first zone's lines by
// itself. So a zone's parts read as one clean silhouette with the outlines a painter would show.
// Peers: DraggieKit.h (the shapes), DraggieClass.h (the sub-layers of a class).
#pragma once

#include <array>
#include <vector>

#include "art/draggies/DraggieKit.h"

namespace art::draggies {

struct Part {
    Loop loop;
    int zone = 0;              // 0 the first colour zone, 1 the second
    double shade = 0;          // depth of the shading crescent; 0 none
    bool outline = true;
    std::vector<Loop> holes;   // cut out of the fill, outlined like the edge
};

struct ZoneInk {
    Rgba fill, line;
};

struct ZoneDrawing {
    GraphicsData fill, line;
};

// Draws the parts, back to front, into the two zones' drawings.
void drawParts(const std::vector<Part>& parts, const std::array<ZoneInk, 2>& inks, std::array<ZoneDrawing, 2>& out);

// The loops of the parts of `zone` after part `index` (what hides that part's lines).
std::vector<Loop> partsInFront(const std::vector<Part>& parts, size_t index, int zone);
// Every loop of a zone (to keep details off parts of another zone, or inside a silhouette).
std::vector<Loop> zoneLoops(const std::vector<Part>& parts, int zone);

}  // namespace art::draggies
