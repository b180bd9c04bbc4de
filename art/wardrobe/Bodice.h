// The torso of a top or of a top's lower part, as steps of its right half's outline: along the
// shoulder, a set-in armhole, the side draped `ease` off the skin, the hem back to the centre
// front; and the lines inside it (a hem's stitching, the shadow down the side, a seam at a
// fraction of the half-width). A top is its neckline followed by these steps, mirrored into one
// closed outline. Peers: BodyFit.h, Tops.cpp, TopsBot.cpp.
#pragma once

#include <vector>

#include "art/kit/Path.h"
#include "art/wardrobe/BodyFit.h"

namespace art::wardrobe {

inline constexpr double kArmholeY = 207.5;    // where an armhole meets the side, just below the armpit
inline constexpr double kShoulderRoundX = 58.5;  // a shoulder seam where the shoulder rounds

// How the torso of a piece hangs: its side from `top` to the hem at the side seam, and the hem
// across to the centre front.
struct Drape {
    double ease = 3;
    double loose = 0;  // 0 follows the waist; 1 falls straight from the top to the hem
    double top = kArmholeY;
    double hemSide = 296;
    double hemCentre = 299;
};

Path& follow(Path& p, const std::vector<Point>& points);
// Every n-th point and the last (spines for bands and smooth runs).
std::vector<Point> thin(const std::vector<Point>& points, size_t n);

// Along the top of the shoulder from x0 to x1, kShoulderEase above the skin.
void shoulderTo(Path& p, double x0, double x1);
// From the shoulder's round at x (already reached) down and in to the top of the side.
void setInArmhole(Path& p, double x, const Drape& d);
// From the top of the side (already reached) down to the hem and across to the centre front.
void sideAndHem(Path& p, const Drape& d);

std::vector<Point> drapedSide(const Drape& d);
// The point of that side at height y (its nearer end beyond it).
Point drapedAt(const Drape& d, double y);
// The hem's curve `lift` above it, from just inside the side to the centre front.
Path hemLine(const Drape& d, double lift);
// A shading band down the inside of the side from y0 to y1.
Path sideShade(const Drape& d, double y0, double y1, double width = 4.5);
// Points at fraction f of the way from the centre front to the side, from y0 to y1 (a seam, a
// dart, a boning channel that follows the body's curve).
std::vector<Point> acrossBody(const Drape& d, double f, double y0, double y1);
// A smooth line through points (at least two).
Path smooth(const std::vector<Point>& points);

// The closed outline of a right half and a different left half, both drawn as right halves
// from a point on the centre line (x = 0) down to another: like symmetric(), for pieces whose
// two sides differ (a wrap's ties).
Path twoSided(const Path& right, const Path& leftDrawnAsRight);

}  // namespace art::wardrobe
