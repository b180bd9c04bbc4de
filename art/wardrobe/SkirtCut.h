// How a skirt is cut, and the drawing every skirt shares. A skirt hangs from a waistband on the
// waist; its sides follow the hips with some ease and then the line the skirt flares along; its
// hem runs across both legs from one side to the other (curved, waved, scalloped, pleated, or
// opened by a slit or a split). The outline is one closed path, so it is the single fill the
// pattern engine replaces. Skirts lie over the pants: their waist sits at or above every pair's
// and their ease over the hips is wider. Peers: LegShapes.h, Skirts.cpp, SkirtPartners.cpp.
#pragma once

#include <functional>
#include <vector>

#include "art/wardrobe/LegShapes.h"

namespace art::wardrobe {

struct SkirtCut {
    double waistSide, waistCentre;  // the top of the waistband at the side and at the centre
    double band;                    // the waistband's depth
    double hemSide, hemCentre;      // hem heights at the side and at the centre front
    Profile ease;                   // how far the skirt stands off the hips (and legs), by height
    Profile flare;                  // the line it flares along (x by height)

    // The side at height y: the hips plus ease, or the flare where that is wider, and never
    // tucked in under the waistband's corner (the torso narrows just below the waist's top).
    double side(double y) const
    {
        const double corner = softMax(skinOuterX(waistSide) + ease(waistSide), flare(waistSide), 4);
        return softMax(softMax(skinOuterX(y) + ease(y), flare(y), 4), corner - 0.06 * (y - waistSide), 2);
    }
    Point waistCorner() const { return {side(waistSide), waistSide}; }
    Point hemCorner() const { return {side(hemSide), hemSide}; }
    // The height of a curve across the skirt like its hem, `up` higher, at x (for seams).
    double across(double x, double up) const;
};

// The hem from the right side's corner to the left side's corner.
using Hem = std::function<Path(const SkirtCut&)>;
// A smooth curve dipping to hemCentre in the middle.
Path curvedHem(const SkirtCut& c);
// The curve in `waves` soft waves (a half-integer keeps it symmetric), or in scallops.
Hem wavedHem(double waves, double amplitude, bool scallop = false);
// The curve cut into `pleats` knife pleats a side, each stepping `depth` down to its fold.
Hem pleatedHem(int pleats, double depth);
// An opening in the hem: a slit or a split rising from the hem at centre ± halfWidth to a point
// at `top` above `centre`, its edges bowed away from the middle by `bow`.
struct Opening {
    double centre, halfWidth, top, bow;
};
Hem openHem(const Opening& o);
// The opening's right edge, from the hem up to its top, and its left edge from the top down.
Path openingEdge(const SkirtCut& c, const Opening& o);
Path openingOtherEdge(const SkirtCut& c, const Opening& o);

// The whole outline: the waist, the right side, the hem, the left side.
Path skirtOutline(const SkirtCut& c, const Hem& hem);

// The waistband's lower seam across the skirt, and a line `dy` under the waist at the side.
Path waistSeam(const SkirtCut& c, double dy);
// A smooth line `inset` inside the right side from y0 to y1.
Path insideSide(const SkirtCut& c, double inset, double y0, double y1);

// Shading shared by every skirt: down both sides inside the outline, and under the waistband.
void skirtShade(stage::GraphicsData& g, const SkirtCut& c, const Cloth& cloth, double bottom);

// Soft folds falling from (topX, topY) to a point `hemT` of the way out along the hem (0 the
// centre, 1 the side), on both halves, each with its shade on the outer side.
struct Fold {
    double topX, topY, hemT;
};
void folds(stage::GraphicsData& g, const SkirtCut& c, const Cloth& cloth, const std::vector<Fold>& list,
           double hemLift = 2.5);

// The outline over everything, with the waistband's seam.
void skirtOutlineAndBand(stage::GraphicsData& g, const Path& outline, const SkirtCut& c, const Cloth& cloth);

}  // namespace art::wardrobe
