// The cut of every skirt: waistband heights, hem heights, the ease over the hips and the line
// each flares along (starting narrow at the waist, so above the hips the skirt follows the body). Waists sit at 264-268, above every pair of pants (267-277), and the ease
// over the hips (3-4) is wider than the fitted pants' (1.6-3), so a skirt covers them.
#include "art/wardrobe/SkirtStyles.h"

#include "art/kit/Band.h"

namespace art::wardrobe {

// waistSide, waistCentre, band, hemSide, hemCentre, ease, flare
SkirtCut miniCut() { return {265.5, 267.5, 7, 362, 368, {{265, 3}, {312, 3.6}}, {{265, 34}, {280, 38}, {366, 72}}}; }
SkirtCut pleatedCut() { return {265, 267, 8, 441, 447, {{265, 3}, {312, 3.8}}, {{265, 24}, {300, 50}, {442, 66}}}; }
SkirtCut tutuCut()
{
    return {265.5, 267, 9, 366, 372, {{265, 3.2}}, {{264, 36}, {276, 40}, {296, 60}, {330, 84}, {368, 93}}};
}
SkirtCut pencilCut() { return {264.5, 266, 8, 445, 446, {{265, 3}, {312, 4}, {380, 5}, {445, 5}}, {{0, -kFar}}}; }  // no flare
SkirtCut aLineCut() { return {265.5, 267.5, 7, 497, 503, {{265, 3}, {312, 3.6}}, {{265, 24}, {300, 51}, {500, 84}}}; }
SkirtCut bubbleCut()
{
    return {265.5, 267, 6, 398, 401, {{265, 3}, {300, 3.5}},
            {{264, 36}, {280, 40}, {335, 70}, {368, 73.5}, {kBubbleTuck, 62}, {kBubbleTuck + 4, 60}}};
}
SkirtCut tieredCut()
{
    return {265.5, 267, 6, 497, 503, {{265, 3}, {312, 3.6}},
            {{264, 36}, {280, 40}, {338, 58.5}, {341.5, 63}, {415, 73}, {418.5, 77.5}, {500, 90}}};
}
SkirtCut wrapCut() { return {265, 267, 7, 440, 446, {{265, 3}, {312, 3.8}}, {{265, 24}, {300, 50}, {440, 63}}}; }
SkirtCut maxiCut() { return {265, 266.5, 8, 580, 588, {{265, 3}, {312, 3.8}}, {{265, 24}, {305, 54}, {585, 90}}}; }
SkirtCut mermaidCut()
{
    return {265.5, 267, 7, 580, 588, {{265, 3}, {312, 3.8}, {440, 4}}, {{425, 30}, {470, 44}, {585, 84}}};
}

Path wrapHem(const SkirtCut& c)
{
    // The panel underneath ends level at the right, where the wrapped panel's edge meets it;
    // the wrapped panel's rounded corner hangs a little lower and its hem rises to the left side.
    const Point right = c.hemCorner(), left{-right.x, right.y};
    const Point under = wrapEdgeFoot(c), corner{under.x - 8, c.hemCentre + 1.5};
    Path p;
    p.moveTo(right).smoothTo({{38, c.hemSide + 1.2}, under});
    p.cubicTo({under.x - 0.8, under.y + 3.2}, {corner.x + 3.5, corner.y}, corner);
    return p.smoothTo({{-30, c.hemCentre}, left});
}

Point wrapEdgeFoot(const SkirtCut& c) { return {17, c.hemSide + 1.8}; }

Path wrapEdge(const SkirtCut& c)
{
    Path p;
    p.moveTo({22.8, kWrapEdgeTop});
    return p.smoothTo({{21.8, 370}, {19.5, 405}, wrapEdgeFoot(c)});
}

}  // namespace art::wardrobe
