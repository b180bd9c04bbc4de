// The cut every jacket shares: a front panel and a sleeve per side, fitted to the body with an
// ease over the top and the sleeves (ART.md: 3 to 6 units more than a top), the sleeve set in at
// the shoulder and meeting the panel at the armpit, the side seam following the body or falling
// straight or flared to the hem, and an open front whose edge (lapel, collar, neckline) each
// jacket draws itself. A jacket takes the cut's outline and landmarks and adds its details.
// Peers: Fitting.h, Jackets.cpp.
#pragma once

#include <vector>

#include "art/kit/Path.h"

namespace art::wardrobe {

struct JacketSpec {
    double ease = 6;           // the panel's side beyond the skin
    double sleeveEase = 5.5;   // the sleeve beyond the arm, and the shoulder line above the skin
    double sleeveEnd = 317;    // where the sleeve ends, on the arm's axis (the wrist is 315)
    double hem = 290;          // the hem's height at the side seam
    double hemDrop = 3;        // how much lower the hem lies at the front edge
    double hemHalfWidth = 0;   // x of the side seam at the hem for a straight or flared fall (0 = the body)
    // The front edge of the right panel from where it leaves the shoulder line round the collar
    // and lapel (or neckline) down to the hem, as one open run, top first.
    Path front;
};

struct JacketCut {
    Path panel;                    // the right panel's outline, open (bothSides() closes it)
    Path sleeve;                   // the right sleeve's outline, open
    std::vector<Point> shoulder;   // the shoulder line, neck end first
    std::vector<Point> side;       // the side seam, armpit first
    std::vector<Point> sleeveOuter, sleeveInner;  // the sleeve's edges, shoulder and armpit first
    Point shoulderPoint, armpit;   // where the sleeve is set in
    Point cuffOuter, cuffInner;    // the ends of the cuff
    Point cuffAxis;                // the arm's direction at the cuff (unit, pointing down the arm)
    Point sideHem, frontHem;       // the ends of the hem
};

JacketCut cutJacket(const JacketSpec& spec);

// The arm's axis at height y: a point on it and its unit direction down the arm.
Point armAxisAt(double y);
Point armDirectionAt(double y);

// A line across the sleeve at distance `up` above the cuff (for cuff bands and ribbing).
Path acrossSleeve(const JacketCut& cut, double up);

}  // namespace art::wardrobe
