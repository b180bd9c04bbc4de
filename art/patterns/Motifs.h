// Small shapes that several pattern tiles share, in tile pixels: petals, leaves, the four-point
// glint of the sparkles, and scattered spots that keep their distance across the tile's edges.
// Peers: TileCanvas.h, art/kit/Path.h.
#pragma once

#include <cstdint>
#include <numbers>
#include <vector>

#include "art/kit/Path.h"

namespace art::patterns {

// A whole turn in radians: motifs give their angles in turns.
inline constexpr double kTurn = 2 * std::numbers::pi;

// The point at `distance` from `from` in the direction `angle` (radians, 0 = +x, clockwise on
// screen since y runs down).
Point towards(Point from, double angle, double distance);

// A shape drawn along +x from the origin, turned by `angle` and moved to `at`.
Path placed(const Path& shape, Point at, double angle);

// A rounded petal from the centre outwards, `length` long and `width` wide at its widest.
Path roundPetal(Point centre, double angle, double length, double width);
// A cherry-blossom petal: rounded, with a small notch at its tip.
Path notchedPetal(Point centre, double angle, double length, double width);
// A leaf pointed at both ends from its base at `base`, `length` long, `width` wide, its tip a
// little bent (bend in units of the width; 0 = straight).
Path leaf(Point base, double angle, double length, double width, double bend = 0);
// The four-point glint: long points along `angle` and across it, thin concave sides.
Path sparkle(Point centre, double radius, double angle = 0, double waist = 0.16);

// Up to `count` points in the tile, none closer than `gap` to another (measured across the
// tile's edges too), the same for the same seed.
std::vector<Point> scatter(int width, int height, int count, double gap, uint32_t seed);

// A small deterministic stream of numbers in [0, 1).
class Dice {
public:
    explicit Dice(uint32_t seed) : m_state(seed * 2654435761u + 1) {}
    double next();
    double between(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    uint32_t m_state;
};

}  // namespace art::patterns
