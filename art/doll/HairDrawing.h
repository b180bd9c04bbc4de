// How a hair design is drawn: as one or more masses, each bounded by two edges that run from its
// root to its tip (the hairline and the outer edge of a front half, the two sides of a tail, the
// top and the fringe line of bangs). From the two edges one routine draws the four sub-layers
// consistently: `colours1` fills the whole mass (the hair's own colour, so one pick on the first
// strip recolours all of it), `colours3` the shadow zones and `colours2` the shine zones, each a
// band that swells from nothing and fades back to nothing along the mass (no hard wedges), and
// `lines` the edges, a few strands that follow the mass, and the ties of gathered hair.
// Everything but the outline stays inside the mass.
// Peers: HairStyles.cpp, HairExtras.cpp, HairArt.cpp.
#pragma once

#include <vector>

#include "art/kit/Path.h"
#include "stage/Graphics.h"

namespace art::hair {

// A zone across the mass: centred at `at` (0 = edge a, 1 = edge b) and `width` either side at
// its widest, over the stretch s0..s1 of the mass's length (0 = root, 1 = tip; a stretch may run
// past the ends, which cuts it there), swelling and fading along it. Cut to the mass.
struct Zone {
    double s0, s1;
    double at, width;
};

// The shadowed band beside edge a over s0..s1, `share` of the width at its widest.
inline Zone edgeShadow(double s0, double s1, double share) { return {s0, s1, 0, share}; }

struct Mass {
    std::vector<Point> a, b;      // the two edges, root to tip (resampled to the same count)
    bool strokeA = true, strokeB = true;
    bool strandsAcross = false;   // strands run from edge a to edge b (bangs), not along
    std::vector<Zone> shadows{edgeShadow(0.1, 1.05, 0.2)};
    std::vector<Zone> shines{{0.08, 0.6, 0.6, 0.1}, {0.3, 0.78, 0.64, 0.045}};
    double tie = -1;              // where along the mass an elastic gathers it (< 0: none)
};

// Edges from guide points: smoothed (or straight, for zigzags) and resampled by length.
std::vector<Point> edge(const std::vector<Point>& guide, bool smooth = true, int count = 48);
// The two edges of a tail (ponytail, pigtail, braid lobe) along a spine, widths at the root,
// the middle and the tip.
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
