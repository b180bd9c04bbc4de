// Ribbons and sampled curves: a filled band of varying width along a smooth curve (brows,
// strands, lashes, shine streaks, liner), a smooth curve as dense points (for offsets, waves and
// clamping), and a wavy or scalloped edge (curls). Peers: Path.h.
#pragma once

#include <functional>
#include <vector>

#include "art/kit/Path.h"

namespace art {

// Points along the smooth (Catmull-Rom) curve through `through`, `perSegment` per span.
std::vector<Point> sampleSmooth(const std::vector<Point>& through, int perSegment = 12);

// The polyline through points, closed or open.
Path polyline(const std::vector<Point>& points, bool closed);

// A closed band along the smooth curve through `spine`; halfWidth(t) for t in 0..1 along it.
Path ribbon(const std::vector<Point>& spine, const std::function<double(double)>& halfWidth);
// A band of the given full width, thinning to points at the ends (taper = the fraction of the
// length over which each end thins; 0 = blunt ends).
Path band(const std::vector<Point>& spine, double width, double taper = 0.5);
// A band as wide as `width` at its start, running to a point at its end (a lash, a strand tip).
Path spike(const std::vector<Point>& spine, double width);

// The smooth curve through `through`, displaced along its normal by amplitude * sin: `waves`
// full waves over its length (scallops with `scallop` = true: only outward bumps).
std::vector<Point> wavy(const std::vector<Point>& through, double amplitude, double waves,
                        bool scallop = false);

}  // namespace art
