// The shapes of panel 15's third tab: appliqué motifs cut from one cloth and sewn round their
// edge (hearts, stars, a moon, flowers, a paw, a snowflake...), about 36 units across so they sit
// on a top or a skirt like a real patch. Two of them twinkle. Peers: FabricKit.h.
#include <cmath>

#include "art/draggies/FabricKit.h"
#include "art/kit/Palette.h"

namespace art::draggies {

namespace {

using namespace fabric;

constexpr double kPi = 3.14159265358979323846;

DraggieArt heartShape() { return cutPiece(heart({0, 0}, 36, 32), 0xf58fb0).art(); }
// A star with its point up reaches 20 above its centre but its feet only 20 * cos 36 = 16.2 below.
// Moving the centre down 1.5 gives about -18.5 to 17.7, before the corners are rounded, so it sits
// nearly in the middle.
DraggieArt starShape() { return cutPiece(star({0, 1.5}, 20, 9, 5, 0, 0.16), 0xffe07a).art(); }

DraggieArt moon()
{
    FabricPiece f;
    // The second circle, up and to the right, bites the crescent out of the first. The star's
    // centre at (11, 8) falls on the lower horn, about 15.3 from the disc's centre and 14.3 from
    // the bite's.
    cutOut(f, minus(circle({-2, 0}, 17), circle({8, -6}, 14)), cloth(0xa9ccf5));
    appliqué(f, star({11, 8}, 6, 2.7, 5, 10, 0.2), cloth(0xffe07a));
    return f.art();
}

DraggieArt cloud()
{
    Loop l = smoothLoop({{-18, 10}, {-19, 1}, {-12, -4}, {-8, -12}, {1, -14}, {8, -8}, {14, -9}, {19, -2}, {18, 8}, {10, 11}, {0, 11}});
    FabricPiece f = cutPiece(l, 0xdbeaff);
    return f.art();
}

DraggieArt flowerShape()
{
    FabricPiece f;
    Cloth petals = cloth(0xffbfd0);
    cutOut(f, flower({0, 0}, 5, 9, 19, 0), petals);
    for (int k = 0; k < 5; ++k) {
        // There is no half step here, so the first crease points straight up, from (0, -7) to (0,
        // -13). All five start just outside the centre of radius 6.
        double t = 2 * kPi * k / 5;
        detail(f, {{7 * std::sin(t), -7 * std::cos(t)}, {13 * std::sin(t), -13 * std::cos(t)}}, petals, 0.9, 0.55);
    }
    appliqué(f, circle({0, 0}, 6), cloth(0xf6c244), 0, 2);
    return f.art();
}

DraggieArt daisyShape()
{
    FabricPiece f;
    cutOut(f, flower({0, 0}, 14, 11, 19, 0), cloth(0xfffdf8), 0);
    Cloth petals = cloth(0xfffdf8);
    for (int k = 0; k < 14; ++k) {
        // The half step turns the first crease about 12.9 degrees from straight up. Creases start
        // at radius 10, clear of the centre disc of 7.5.
        double t = 2 * kPi * (k + 0.5) / 14;
        detail(f, {{10 * std::sin(t), -10 * std::cos(t)}, {16.5 * std::sin(t), -16.5 * std::cos(t)}}, petals, 0.8, 0.5);
    }
    appliqué(f, circle({0, 0}, 7.5), cloth(0xffd45a), 2, 2);
    return f.art();
}

DraggieArt polkaDot()
{
    FabricPiece f;
    Cloth c = cloth(0xb9e29a);
    cutOut(f, circle({0, 0}, 17), c);
    stitches(f.lines, circle({0, 0}, 17), 7, kStitchWidth, withAlpha(c.line, 0.8));
    return f.art();
}

DraggieArt gem()
{
    FabricPiece f;
    Cloth c = cloth(0x8fd8d2);
    std::vector<Point> outline = {{-18, -5}, {-10, -15}, {10, -15}, {18, -5}, {0, 17}};
    cutOut(f, rounded(outline, 1.5), c, 0);
    // The facet lines reuse the corners of the outline above, and their inner ends share the
    // points (-6, -5) and (6, -5). Moving a corner means moving it in both places.
    for (const Line& facet : std::vector<Line>{{{-18, -5}, {18, -5}}, {{-10, -15}, {-6, -5}, {0, 17}},
                                               {{10, -15}, {6, -5}, {0, 17}}, {{-6, -5}, {0, -15}, {6, -5}}})
        detail(f, facet, c, 0.9, 0.7);
    fillLoop(f.shapes2, rounded({{-9, -12}, {-4, -12}, {-7, -7}}, 0.8), withAlpha(colours::kWhite, 0.7));
    return f.art();
}

DraggieArt butterflyShape()
{
    std::vector<Part> parts;
    for (double s : {-1.0, 1.0}) {
        // Each lower wing comes before its upper wing, which overlaps it, and the body comes last
        // to cover the wing roots. Only the body is in zone 1, so it takes the second, darker
        // cloth, the same colour as the feelers.
        parts.push_back({smoothLoop({{s * 1, 1}, {s * 14, 2}, {s * 16, 12}, {s * 8, 15}, {s * 2, 8}}), 0, 2});
        parts.push_back({smoothLoop({{s * 1, -2}, {s * 7, -15}, {s * 19, -15}, {s * 18, -3}, {s * 3, 1}}), 0, 2.5});
    }
    parts.push_back({ellipse({0, 0}, 2.6, 12), 1, 0});
    FabricPiece f;
    sewParts(f, parts, cloth(0xcdb8f5), cloth(0x5b3a6a));
    for (double s : {-1.0, 1.0}) {
        strokeLine(f.lines2, smoothLine({{0, -10}, {s * 3.5, -15}, {s * 6, -17}}), 1.0, hex(0x5b3a6a));
        dot(f.lines2, {s * 6, -17}, 1.3, hex(0x5b3a6a));
    }
    return f.art();
}

DraggieArt bolt()
{
    return cutPiece(rounded({{-3, -19}, {11, -19}, {4, -4}, {12, -4}, {-6, 20}, {-1, 3}, {-10, 3}}, 1.6), 0xffe07a, 2.2).art();
}

DraggieArt drop()
{
    Loop l = smoothLoop({{0, -19}, {7, -8}, {12, 3}, {10, 12}, {0, 17}, {-10, 12}, {-12, 3}, {-7, -8}});
    FabricPiece f = cutPiece(l, 0x6fa3e6);
    fillLoop(f.shapes2, ellipse({-5, 4}, 2.2, 4.5, 20), withAlpha(colours::kWhite, 0.65));
    return f.art();
}

DraggieArt crown()
{
    FabricPiece f;
    cutOut(f, rounded({{-18, 13}, {-19, -11}, {-9, -1}, {0, -15}, {9, -1}, {19, -11}, {18, 13}}, 1.8), cloth(0xf6c244));
    Cloth gems = cloth(0xe0578a);
    for (Point p : {Point{-9, 7}, Point{0, 6}, Point{9, 7}}) appliqué(f, circle(p, 2.6), gems);
    return f.art();
}

DraggieArt note()
{
    // The heads come last so that they lie over the feet of the stems. Every part is in zone 0, so
    // the joins read as one silhouette and the second cloth passed to sewParts merely repeats the
    // first.
    std::vector<Part> parts = {
        {rounded({{-11, -11}, {13, -17}, {13, -11}, {-11, -5}}, 1.2), 0, 0},
        {roundRect({-11, -10, 3.4, 22}, 1.2), 0, 0},
        {roundRect({9.6, -16, 3.4, 22}, 1.2), 0, 0},
        {ellipse({-13, 12}, 6, 4.4, -20), 0, 1.6},
        {ellipse({7, 7}, 6, 4.4, -20), 0, 1.6},
    };
    FabricPiece f;
    sewParts(f, parts, cloth(0xa488e0), cloth(0xa488e0), 0);
    return f.art();
}

DraggieArt paw()
{
    std::vector<Part> parts = {{smoothLoop({{0, -1}, {9, 3}, {12, 11}, {6, 16}, {0, 14}, {-6, 16}, {-12, 11}, {-9, 3}}), 0, 2.5}};
    for (Point p : {Point{-14, -3}, Point{-6, -12}, Point{6, -12}, Point{14, -3}}) parts.push_back({ellipse(p, 4.4, 5.6), 0, 1.5});
    FabricPiece f;
    sewParts(f, parts, cloth(0xd6c2a8), cloth(0xd6c2a8), 2.1);
    return f.art();
}

DraggieArt smiley()
{
    FabricPiece f;
    Cloth c = cloth(0xfff1c2);
    cutOut(f, circle({0, 0}, 18), c);
    for (double s : {-1.0, 1.0}) fillLoop(f.lines, ellipse({s * 6, -4}, 2, 3), withAlpha(c.line, 0.95));
    // With 0 at the top and angles turning clockwise, 120 to 240 passes through the bottom, which
    // makes a smile: the corners lie near (7.8, 4.75) and (-7.8, 4.75), the lowest point at y =
    // 8.5.
    detail(f, arc({0, 1}, 9, 7.5, 120, 240), c, 1.6, 0.95);
    for (double s : {-1.0, 1.0}) fillLoop(f.shapes2, ellipse({s * 11, 3}, 3.4, 2.2), hex(0xffa8b8, 150));
    return f.art();
}

DraggieArt leaf()
{
    FabricPiece f;
    Cloth c = cloth(0x7fc47a);
    Loop l = smoothLoop({{-15, 15}, {-15, 0}, {-6, -12}, {14, -17}, {12, 2}, {2, 13}});
    cutOut(f, l, c, 0);
    detail(f, smoothLine({{-17, 18}, {-8, 7}, {3, -4}, {11, -13}}), c, 1.1, 0.8);
    for (double t : {0.3, 0.55, 0.78}) {
        // The side veins branch from the straight line between the midrib's ends, (-17, 18) and
        // (11, -13), which the curve follows closely. For t = 0.55 the branch point is (-1.6,
        // 0.95). Changing the midrib's ends means changing these numbers too.
        Point p{-17 + 28 * t, 18 - 31 * t};
        detail(f, {p, {p.x - 5, p.y - 6}}, c, 0.9, 0.6);
        detail(f, {p, {p.x + 6, p.y + 3}}, c, 0.9, 0.6);
    }
    return f.art();
}

DraggieArt clover()
{
    std::vector<Part> parts;
    // Each heart is placed above the centre with its point towards it, then turned about the
    // origin. The 45 degree start puts the leaves on the diagonals and leaves room below for the
    // stem.
    for (int k = 0; k < 4; ++k) parts.push_back({rotated(heart({0, -9}, 15, 14), 45 + 90 * k, {0, 0}), 0, 1.8});
    FabricPiece f;
    sewParts(f, parts, cloth(0x3f9a5c), cloth(0x3f9a5c), 0);
    strokeLine(f.lines, smoothLine({{0, 0}, {3, 10}, {8, 18}}), 2.2, cloth(0x3f9a5c).line);
    return f.art();
}

DraggieArt sun()
{
    FabricPiece f;
    cutOut(f, star({0, 0}, 19, 13, 12, 0, 0.12), cloth(0xf6c244), 0);
    appliqué(f, circle({0, 0}, 11), cloth(0xffe07a), 2, 2);
    return f.art();
}

DraggieArt snowflake()
{
    std::vector<Part> parts;
    for (int k = 0; k < 6; ++k) {
        const double a = 60.0 * k;
        parts.push_back({rotated(roundRect({-1.7, -18, 3.4, 18}, 1.7), a, {0, 0}), 0, 0});
        // A twig is first tilted 42 degrees about its own foot at (0, -10), then turned with its
        // arm about the centre. Swapping the two turns would leave the foot off the arm. For a = 0
        // the right twig ends near (5.4, -15.9).
        for (double s : {-1.0, 1.0})
            parts.push_back({rotated(rotated(roundRect({-1.4, -18, 2.8, 8}, 1.4), s * 42, {0, -10}), a, {0, 0}), 0, 0});
    }
    // The hub goes last, over the inner ends of all six arms.
    parts.push_back({star({0, 0}, 6, 4, 6, 30, 0.2), 0, 0});
    FabricPiece f;
    sewParts(f, parts, cloth(0xdbeaff), cloth(0xdbeaff), 0);
    return f.art();
}

DraggieArt sparkleShape()
{
    FabricPiece f = cutPiece(sparkle({0, 0}, 19, 0.3), 0xfff1c2, 0);
    f.twinkle = true;
    f.twinkleAt = {10, -11};
    f.twinkleSize = 5;
    return f.art();
}

DraggieArt glitterStar()
{
    FabricPiece f = cutPiece(star({0, 1.5}, 20, 10, 5, 0, 0.22), 0xcdb8f5);
    Cloth sequin = cloth(0xf6e3a1);
    for (Point p : {Point{0, -9}, Point{-8, -1}, Point{8, -1}, Point{-5, 9}, Point{5, 9}, Point{0, 2}})
        appliqué(f, circle(p, 1.9), sequin);
    f.twinkle = true;
    f.twinkleAt = {-11, -10};
    f.twinkleSize = 5;
    return f.art();
}

DraggieArt balloon()
{
    FabricPiece f;
    Loop b = smoothLoop({{0, -20}, {11, -15}, {13, -3}, {6, 8}, {0, 10}, {-6, 8}, {-13, -3}, {-11, -15}});
    cutOut(f, b, cloth(0xff9f8a));
    fillLoop(f.shapes2, ellipse({-5, -9}, 2.4, 4.4, 25), withAlpha(colours::kWhite, 0.6));
    // The knot's tip at 9.5 reaches just inside the balloon, whose lower edge is at 10, so no gap
    // shows. The string starts from the knot's base at 13.
    appliqué(f, rounded({{-2.4, 13}, {2.4, 13}, {0, 9.5}}, 0.6), cloth(0xff9f8a));
    strokeLine(f.lines2, smoothLine({{0, 13}, {-3, 16}, {2, 19}, {-1, 22}}), 1.0, hex(0x8a6a5a));
    return f.art();
}

// The part of a tilted ring between angles `from` and `to` (0 up, clockwise).
Loop ringPart(double from, double to)
{
    Line outer = arc({0, 0}, 21, 6.5, from, to), inner = arc({0, 0}, 15.5, 3.6, from, to);
    Loop band = outer;
    // Both arcs run the same way, so the inner one is added backwards to close the band without
    // crossing itself. The band is 5.5 wide at the sides but 2.9 at front and back, which gives
    // the tilted look.
    band.insert(band.end(), inner.rbegin(), inner.rend());
    return rotated(band, -14);
}

DraggieArt planet()
{
    FabricPiece f;
    Cloth c = cloth(0xf0906a);
    Loop body = circle({0, 0}, 12.5);
    cutOut(f, body, c);
    // The ring's near half crosses in front of the planet; of its far half only the tips show.
    Cloth ring = cloth(0xffe07a);
    appliqué(f, ringPart(90, 270), ring);
    // The far half is cut in two at the top because the planet hides its middle. Each quarter then
    // leaves one tip, which a single Loop can hold, where the whole half would leave two.
    appliqué(f, minus(ringPart(270, 360), body), ring);
    appliqué(f, minus(ringPart(0, 90), body), ring);
    return f.art();
}

DraggieArt kitty()
{
    std::vector<Part> parts = {
        {rounded({{-15, -4}, {-13, -19}, {-4, -10}, {4, -10}, {13, -19}, {15, -4}, {16, 7}, {8, 15}, {-8, 15}, {-16, 7}}, 5), 0, 3},
    };
    FabricPiece f;
    Cloth c = cloth(0x77707a);
    sewParts(f, parts, c, c);
    for (double s : {-1.0, 1.0}) {
        appliqué(f, rounded({{s * 12, -8}, {s * 11.5, -15}, {s * 6.5, -10}}, 1.2), cloth(0xffbfd0));
        fillLoop(f.lines, ellipse({s * 6, 0}, 2, 2.8), withAlpha(c.line, 0.95));
        detail(f, {{s * 9, 6}, {s * 19, 4}}, c, 0.8, 0.7);
        detail(f, {{s * 9, 8}, {s * 19, 9}}, c, 0.8, 0.7);
    }
    appliqué(f, rounded({{-2.2, 4}, {2.2, 4}, {0, 6.4}}, 0.8), cloth(0xffbfd0));
    return f.art();
}

}  // namespace

// Several motifs end in Shape because heart, star, flower and sparkle are already the names of the
// helpers that build loops. A new motif needs a name that doesn't hide one of them.
const std::vector<DraggieRow>& fabricShapeRows()
{
    static const std::vector<DraggieRow> rows = {
        {"fabricHeart", heartShape},     {"fabricStar", starShape},       {"fabricMoon", moon},
        {"fabricCloud", cloud, 0.95},          {"fabricFlower", flowerShape},   {"fabricDaisy", daisyShape, 0.96},
        {"fabricDot", polkaDot},         {"fabricGem", gem},              {"fabricButterfly", butterflyShape, 0.93},
        {"fabricBolt", bolt, 0.96},            {"fabricDrop", drop},            {"fabricCrown", crown},
        {"fabricNote", note},            {"fabricPaw", paw},              {"fabricSmiley", smiley},
        {"fabricLeaf", leaf},            {"fabricClover", clover},        {"fabricSun", sun},
        {"fabricSnowflake", snowflake},  {"fabricSparkle", sparkleShape, 0.95}, {"fabricGlitterStar", glitterStar},
        {"fabricBalloon", balloon, 0.93},      {"fabricPlanet", planet, 0.93},        {"fabricKitty", kitty},
    };
    return rows;
}

}  // namespace art::draggies
