// The shape every sleeve and tight sleeve is cut from: a tube around the right arm whose edges
// follow the skin's outer and inner arm at an ease that may change down the arm (a puff, a bell,
// a bishop's billow), set into the armhole over the shoulder or cut square across the arm at its
// top, and cut square across the arm at its end. The pieces draw their seams and folds between
// its edges with acrossArm() and downArm(). Peers: BodyFit.h, Sleeves.cpp, TightSleeves.cpp.
#pragma once

#include <vector>

#include "art/kit/Path.h"
#include "art/wardrobe/BodyFit.h"

namespace art::wardrobe {

struct ArmShape {
    double top = 0;     // 0: set into the armhole over the shoulder; else cut across the arm here
    double bottom = 0;  // cut across the arm here
    Ease outerEase;     // off the skin along the outer arm (and over the shoulder)
    Ease innerEase;     // off the skin along the inner arm
    double sag = 1.2;   // how far the middle of a cut end dips down the arm (a tube's round end)
    // Where the end leaves the cut before reaching the inner edge: the end runs from the cut's
    // outer point through these points, and the inner edge stops at the last one's height
    // (a sleeve that stops short of the thumb while it covers the palm).
    std::vector<Point> innerDetour = {};
    int scallops = 0;  // the end as a lace edge of this many scallops instead of a plain curve
};

struct ArmPiece {
    ArmShape shape;
    Path outline;                     // the right arm's piece, closed
    std::vector<Point> outer, inner;  // its edges, top to bottom
};

ArmPiece armPiece(const ArmShape& shape);

// Where the seam of a set-in piece leaves the top of the shoulder: far enough in to lie on any
// top's shoulder, never over the torso's side.
inline constexpr double kSetInSeamX = 50;

// A line across the piece at height y, edge to edge, dipping like its ends by `sag`.
Path acrossArm(const ArmPiece& piece, double y, double sag);
// A line down the piece at fraction f of the way from its outer edge to its inner (0..1),
// between heights y0 and y1.
Path downArm(const ArmPiece& piece, double f, double y0, double y1);
// The band between fractions f0 and f1 across the piece from height y0 to y1, thinning to f1 at
// both ends (a shading strip along an edge: f1 = 1 is the inner edge, 0 the outer).
Path strip(const ArmPiece& piece, double f0, double f1, double y0, double y1);
// The point at fraction f across the piece at height y.
Point acrossAt(const ArmPiece& piece, double y, double f);

// Ease profiles: a constant, a smooth rise from a to b between heights y0 and y1, and a smooth
// swelling of `height` between y0 and y1 (largest half-way).
Ease constant(double ease);
Ease rising(double a, double b, double y0, double y1);
Ease swelling(double base, double height, double y0, double y1);
Ease sum(Ease a, Ease b);

}  // namespace art::wardrobe
