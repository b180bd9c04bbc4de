// How a hair design is drawn: as one or more masses, each bounded by two edges that run from its
// root to its tip (the hairline and the outer edge of a front half, the two sides of a tail, the
// top and the fringe line of bangs). From the two edges one routine draws the four sub-layers
// consistently: `colours1` fills the mass, `colours3` the band along edge a (roots, the side by
// the face, the underside), `colours2` shine streaks in the middle, `lines` the edges and a few
// strands that follow the mass. Everything but the outline stays inside the mass.
// Peers: HairStyles.cpp, HairExtras.cpp, HairArt.cpp.
#pragma once

#include <vector>

#include "art/kit/Path.h"
#include "stage/Graphics.h"

namespace art::hair {

struct Mass {
    std::vector<Point> a, b;      // the two edges, root to tip (resampled to the same count)
    bool strokeA = true, strokeB = true;
    bool strandsAcross = false;   // strands run from edge a to edge b (bangs), not along
    double shadow = 0.24;         // share of the width beside edge a in shadow
    double shineFrom = 0.12, shineTo = 0.55;  // where along the mass the shine streak lies
    double shineAt = 0.58;        // across the mass (0 = edge a, 1 = edge b)
};

// Edges from guide points: smoothed (or straight, for zigzags) and resampled by length.
std::vector<Point> edge(const std::vector<Point>& guide, bool smooth = true, int count = 48);
// The two edges of a tail (ponytail, pigtail, braid lobe) along a spine, half-width w(t).
Mass tail(const std::vector<Point>& spine, double rootWidth, double midWidth, double tipWidth);
// A round knot of hair (a bun, a ponytail's tie): a = the lower arc (in shadow), b = the upper.
Mass bun(Point c, double rx, double ry);

struct Design {
    stage::GraphicsData colours1, colours2, colours3, lines;
};
// Adds the masses to the design, in order (later masses in front).
void draw(Design& design, const std::vector<Mass>& masses);

// The left-hand copy of a mass drawn on the right (mirror about x = 0).
Mass mirrored(const Mass& m);

}  // namespace art::hair
