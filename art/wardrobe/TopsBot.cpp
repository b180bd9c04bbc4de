// The eight lower parts of tops, worn under the tops: a peplum, a tunic hem with side slits, a
// skater dress skirt, a ruffle hem, a tie-knot front, a long flowing tunic, a ribbed band and a
// handkerchief hem. Each starts high enough under the bust to lie beneath even the crop top's
// hem, closer to the body than any top, so it meets every top without a gap and never shows
// beside one; below the top it carries on as the same garment. Peers: Tops.cpp, Bodice.h.
#include "art/wardrobe/Wardrobe.h"

#include "art/kit/Band.h"
#include "art/wardrobe/Bodice.h"
#include "art/wardrobe/GarmentPiece.h"

namespace art::wardrobe {

namespace {

constexpr double kTop = 244;   // a little above the highest hem of a top (the crop top's, 251)
constexpr double kEase = 1.4;  // closer than any top, which stand 1.8 or more off the skin

// The right half from the centre of its top edge: across, then down the side to `to`.
Path fromTop(double to)
{
    Path p;
    p.moveTo({0, kTop});
    follow(p, torsoSide(kTop, to, kEase));
    return p;
}

// A shading band just inside the body's side from y0 to `to`, then on through `more` (points
// inside a flare below the side's reach).
Path sideBand(double y0, double to, std::vector<Point> more, double width = 4.5)
{
    std::vector<Point> spine;
    for (double y = y0; y < to; y += 6) spine.push_back(sideAt(y, kEase) - Point{width / 2 + 0.8, 0});
    spine.push_back(sideAt(to, kEase) - Point{width / 2 + 0.8, 0});
    spine.insert(spine.end(), more.begin(), more.end());
    return withMirror(band(spine, width, 0.35));
}

// A wavy hem through points from the side to the centre front, on the path's end.
void wavyHem(Path& p, const std::vector<Point>& through, double amplitude, double waves, bool scallop = false)
{
    const std::vector<Point> hem = wavy(through, amplitude, waves, scallop);
    for (size_t i = 1; i < hem.size(); ++i) p.lineTo(hem[i]);
}

// A seam across the body at height y (a waist seam, a band's top), side to side.
Path acrossAt(double y, double ease, double dip = 1.2)
{
    const Point s = sideAt(y, ease) - Point{0.8, 0};
    Path p;
    p.moveTo({-s.x, s.y}).cubicTo({-s.x * 0.5, y + dip}, {s.x * 0.5, y + dip}, s);
    return p;
}

// Fold lines fanning from a seam to the hem: from (x * from, y0) to (x * to, y1) for each x.
Path folds(std::initializer_list<double> xs, double y0, double y1, double spread)
{
    Path p;
    for (double x : xs) p.moveTo({x, y0}).cubicTo({x * (1 + spread * 0.2), y0 + (y1 - y0) * 0.4}, {x * (1 + spread * 0.7), y1 - (y1 - y0) * 0.25}, {x * (1 + spread), y1});
    return withMirror(p);
}

PieceDesign peplum()
{
    constexpr double kWaist = 272;
    Path half = fromTop(kWaist);
    const Point waist = sideAt(kWaist, kEase);
    half.cubicTo(waist + Point{5, 9}, {61, 306}, {66, 317});
    wavyHem(half, {{66, 317}, {40, 321.5}, {16, 322}, {0, 321.5}}, 1.6, 2.5);
    GarmentPiece piece(symmetric(half), garmentColours(0xf7d5b6, 0xb6805b));
    piece.shade(withMirror(band({{waist.x + 3.5, kWaist + 7}, {52, 298}, {60, 314}}, 5, 0.35)));
    piece.seam(acrossAt(kWaist + 0.5, kEase), 1.3, 0.8);
    piece.seam(folds({7, 17, 27}, kWaist + 3, 318.5, 0.6), 1, 0.4);
    return piece.design();
}

PieceDesign tunicHem()
{
    constexpr double kHip = 312, kHem = 346;
    Path half = fromTop(kHip);
    const Point hip = sideAt(kHip, kEase);
    half.cubicTo(hip + Point{1.5, 10}, {56.5, kHem - 12}, {57, kHem});
    half.cubicTo({40, kHem + 1.5}, {18, kHem + 2.5}, {0, kHem + 2.5});
    GarmentPiece piece(symmetric(half), garmentColours(0xbad8e6, 0x5f8aa1));
    piece.shade(sideBand(282, kHip, {{54, 330}, {54.5, kHem - 4}}));
    // The stitched hem band and a slit up each side with a bar at its top.
    Path band;
    band.moveTo({-56.2, kHem - 5}).cubicTo({-30, kHem - 2.5}, {30, kHem - 2.5}, {56.2, kHem - 5});
    piece.seam(band, 1.1, 0.6);
    Path slit;
    slit.moveTo({55.5, kHem}).lineTo({54.2, kHem - 15});
    piece.edge(withMirror(slit));
    Path bar;
    bar.moveTo({52.6, kHem - 15.5}).lineTo({56.2, kHem - 15});
    piece.seam(withMirror(bar), 1.4, 0.9);
    piece.seam(folds({12, 30}, 318, kHem - 6, 0.12), 1, 0.3);
    return piece.design();
}

PieceDesign skaterSkirt()
{
    constexpr double kWaist = 268, kHem = 372;
    Path half = fromTop(kWaist);
    const Point waist = sideAt(kWaist, kEase);
    half.cubicTo(waist + Point{10, 22}, {66, 340}, {73, kHem});
    wavyHem(half, {{73, kHem}, {50, kHem + 3}, {25, kHem + 4}, {0, kHem + 4}}, 1.8, 3.5);
    GarmentPiece piece(symmetric(half), garmentColours(0xe8b8ca, 0xa2617b));
    // Folds from the waist: shaded in their hollows, lines at their crests.
    for (double x : {10.0, 27.0}) {
        piece.shade(withMirror(band({{x, kWaist + 6}, {x * 1.35, 320}, {x * 1.7 + 2, kHem}}, 5, 0.45)), 0.9);
    }
    piece.shade(withMirror(band({{waist.x + 3, kWaist + 8}, {51, 320}, {66, kHem - 3}}, 5, 0.4)));
    piece.seam(acrossAt(kWaist + 0.5, kEase), 1.3, 0.8);
    piece.seam(folds({4, 18.5, 34}, kWaist + 3, kHem + 2, 0.55), 1, 0.4);
    return piece.design();
}

PieceDesign ruffleHem()
{
    constexpr double kSeam = 303, kHem = 333;
    Path half = fromTop(kSeam);
    const Point seam = sideAt(kSeam, kEase);
    half.cubicTo(seam + Point{4, 6}, {58, 322}, {61, kHem});
    wavyHem(half, {{61, kHem}, {40, kHem + 2.5}, {20, kHem + 3}, {0, kHem + 3}}, 1.8, 6.5, true);
    GarmentPiece piece(symmetric(half), garmentColours(0xf1e2a8, 0xa8904a));
    piece.shade(sideBand(262, kSeam - 2, {}));
    piece.seam(acrossAt(kSeam, kEase, 1.5), 1.3, 0.8);
    Path gathers;
    for (double x = 3; x < seam.x - 2; x += 4.5) gathers.moveTo({x, kSeam + 2}).lineTo({x * 1.06, kSeam + 7});
    piece.seam(withMirror(gathers), 0.8, 0.45);
    piece.seam(folds({9, 22, 36, 48}, kSeam + 9, kHem + 1, 0.15), 1, 0.35);
    piece.shade(withMirror(band({{49, kSeam + 4}, {53.5, 320}, {57.5, kHem - 2}}, 3.5, 0.4)));
    return piece.design();
}

PieceDesign tieKnotFront()
{
    // The ends of the top knotted just below the hem of a top worn over it, so the knot shows.
    constexpr double kHemSide = 304;
    Path half = fromTop(kHemSide);
    half.cubicTo({38, 305.5}, {17, 304.5}, {9, 306.5});
    half.cubicTo({11.2, 309}, {11.2, 315}, {8, 318});
    half.cubicTo({10.5, 325}, {14, 334}, {16.5, 342});
    half.cubicTo({14.5, 344}, {11.5, 344.5}, {9.5, 343.5});
    half.cubicTo({7.5, 335}, {4, 327}, {0, 320.5});
    GarmentPiece piece(symmetric(half), garmentColours(0xcae1c1, 0x6e9163));
    piece.shade(sideBand(262, kHemSide - 3, {}));
    // The fabric pulled into the knot, the knot's own creases, the ends' folds.
    Path pulls;
    for (double y : {288.0, 296.0}) pulls.moveTo({sideAt(y, kEase).x - 3, y}).cubicTo({30, y + 2}, {18, 303}, {10, 307});
    piece.seam(withMirror(pulls), 1, 0.35);
    const Path knot = Path::ellipse({0, 312.3}, 8, 5.6);
    piece.shade(knot, 0.6);
    Path creases;
    creases.moveTo({-4.5, 308.5}).cubicTo({-1.5, 310.5}, {1.5, 310.5}, {4.5, 308.5});
    creases.moveTo({-5, 315.5}).cubicTo({-2, 314}, {2, 314}, {5, 315.5});
    piece.seam(creases, 1, 0.6);
    Path ends;
    ends.moveTo({5, 321}).cubicTo({7.5, 327}, {9.5, 334}, {11.8, 341.5});
    piece.seam(withMirror(ends), 1, 0.4);
    piece.seam(withMirror(hemLine({kEase, 0, kTop, kHemSide, 306}, 2.3)), 1, 0.45);
    return piece.design();
}

PieceDesign flowingTunic()
{
    constexpr double kHip = 318, kHem = 376;
    Path half = fromTop(kHip);
    const Point hip = sideAt(kHip, kEase);
    half.cubicTo(hip + Point{2.5, 20}, {62, 358}, {67, kHem});
    half.cubicTo({45, kHem + 3.5}, {20, kHem + 4}, {0, kHem + 4});
    GarmentPiece piece(symmetric(half), garmentColours(0xdacdea, 0x8873ab));
    piece.shade(sideBand(284, kHip, {{57, 340}, {62, kHem - 3}}, 5));
    piece.shade(withMirror(band({{16, 318}, {19, 345}, {22, kHem}}, 4, 0.5)), 0.7);
    Path flow;
    flow.moveTo({26, 300}).cubicTo({28, 325}, {33, 350}, {37, kHem + 1.5});
    flow.moveTo({9, 306}).cubicTo({9.5, 330}, {11, 352}, {12.5, kHem + 3});
    flow.moveTo({44, 322}).cubicTo({47, 340}, {52, 358}, {56, kHem - 0.5});
    piece.seam(withMirror(flow), 1, 0.35);
    Path hem;
    hem.moveTo({-65, kHem - 2.2}).cubicTo({-44, kHem + 1.3}, {44, kHem + 1.3}, {65, kHem - 2.2});
    piece.seam(hem, 1, 0.45);
    return piece.design();
}

PieceDesign ribbedBand()
{
    constexpr double kBandTop = 298;
    const Drape d{kEase, 0, kTop, 314, 316};
    Path half = fromTop(d.hemSide);
    half.cubicTo({sideAt(d.hemSide, kEase).x * 0.62, d.hemSide + 1.7}, {16, d.hemCentre}, {0, d.hemCentre});
    GarmentPiece piece(symmetric(half), garmentColours(0xd9d5cd, 0x7e776b));
    piece.shade(sideBand(262, kBandTop - 2, {}));
    piece.seam(acrossAt(kBandTop, kEase, 1.3), 1.3, 0.8);
    Path ribs;
    const Point top = sideAt(kBandTop, kEase), bottom = sideAt(d.hemSide, kEase);
    for (int i = 0; i < 15; ++i) {
        const double t = (i + 0.5) / 15;
        ribs.moveTo({top.x * t, kBandTop + 1.6 + 1.3 * (1 - t)}).lineTo({bottom.x * t, d.hemSide - 1.2 + 1.8 * (1 - t)});
    }
    piece.seam(withMirror(ribs), 0.8, 0.45);
    return piece.design();
}

PieceDesign handkerchiefHem()
{
    constexpr double kHip = 312;
    Path half = fromTop(kHip);
    const Point hip = sideAt(kHip, kEase);
    // Four points hang below the hips, each rounded at its tip; the hem rises between them.
    half.cubicTo(hip + Point{2, 14}, {60, 352}, {62.5, 369});
    half.cubicTo({63, 371.5}, {61.5, 372.5}, {60.2, 371.2});
    half.cubicTo({55, 362}, {48, 350}, {43, 345});
    half.cubicTo({36, 352}, {30.5, 361}, {25.6, 370.5});
    half.cubicTo({24.6, 372.4}, {23, 372.4}, {22, 370.8});
    half.cubicTo({17, 362}, {12, 353}, {7, 348.5});
    half.cubicTo({4.5, 349}, {2, 350}, {0, 350.5});
    GarmentPiece piece(symmetric(half), garmentColours(0xf5c3b2, 0xb06c59));
    piece.shade(sideBand(284, kHip, {{56, 335}, {59.5, 362}}));
    // Each point's fold rising into the hips, and the panel edges behind the points.
    Path creases;
    creases.moveTo({23.8, 369}).cubicTo({23.8, 352}, {23, 335}, {21, 318});
    piece.seam(withMirror(creases), 1, 0.4);
    Path panels;
    panels.moveTo({43, 345}).cubicTo({41, 338}, {39.5, 330}, {38, 322});
    panels.moveTo({7, 348.5}).cubicTo({6, 342}, {5.5, 335}, {5, 328});
    piece.seam(withMirror(panels), 1.1, 0.6);
    piece.shade(withMirror(band({{39.5, 330}, {41.5, 338}, {42.5, 344}}, 3, 0.5)), 0.8);
    return piece.design();
}

}  // namespace

const Layer& topsBot()
{
    static const Layer layer = garmentLayer({
        peplum(), tunicHem(), skaterSkirt(), ruffleHem(), tieKnotFront(), flowingTunic(), ribbedBand(),
        handkerchiefHem(),
    });
    return layer;
}

}  // namespace art::wardrobe
