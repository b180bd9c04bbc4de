// Where the skin's outline runs, for pieces that must meet it exactly: a garment edge cut from
// the outline itself lies on the skin at every zoom, with no sliver of skin or background
// between them. Peers: BodyArt.h (the outline and its runs), UnderwearArt.h.
#pragma once

#include <vector>

#include "art/doll/BodyArt.h"

namespace art {

// A path as dense points: every Move, Line and end point exactly, curves sampled `perCurve`
// times (open subpaths joined; a Close adds its start point).
std::vector<Point> flattened(const Path& path, int perCurve = 24);

// The points of `run` on the skin's right outline from height y0 down to y1 (top to bottom,
// both ends interpolated onto the outline). Empty when the run does not reach those heights.
std::vector<Point> skinEdge(SkinRun run, double y0, double y1);

// The height of the outline along `run` at x (the run must be monotone in x there), or the
// nearest end's height beyond it.
double skinHeightAt(SkinRun run, double x);

}  // namespace art
