// Baroque damask: tall medallions in a half-drop, each a palmette rising from a vase between two
// C-scrolls and acanthus, framed by an ogee of fine scrollwork; small four-way ornaments sit in
// the spaces between the frames. The first layer is the medallions and ornaments, their inner
// rings and veins cut out of them; the second is the filigree that lies on and around them: a
// rosette in each vase, a string of pearls inside each frame, light along the scrolls. Both come
// from one layout, so they repeat together.
#include "art/patterns/PatternTiles.h"

#include <cmath>

#include "art/kit/Band.h"
#include "art/kit/Palette.h"
#include "art/patterns/Motifs.h"
#include "art/patterns/TileCanvas.h"

namespace art::patterns {

namespace {

constexpr int kWidth = 120, kHeight = 160;  // 60 x 80 doll units
constexpr Point kMedallion{kWidth / 2.0, kHeight / 2.0};
constexpr Point kOrnament{0, 0};

stage::Matrix at(Point p) { return stage::Matrix::translation(p.x, p.y); }

// The ogee frame's right half, from its top point to its bottom point (medallion space).
const std::vector<Point>& frameSpine()
{
    static const std::vector<Point> spine = {{0, -66}, {9, -56}, {23, -43}, {38, -24}, {46, 0},
                                             {43, 23}, {29, 42}, {13, 54}, {0, 60}};
    return spine;
}

// The C-scroll beside the vase, curling in at its top.
const std::vector<Point>& scrollSpine()
{
    static const std::vector<Point> spine = {{12, 6}, {25, 1}, {33, -10}, {31, -23}, {23, -28}, {17, -23}, {20, -16}};
    return spine;
}

// The vase: a pointed top swelling to a round belly (right half, from the top).
Path vaseHalf()
{
    Path p;
    p.moveTo({0, -34}).cubicTo({6, -26}, {15, -16}, {15, -4}).cubicTo({15, 10}, {8, 18}, {0, 22});
    return p;
}

stage::GraphicsData dot(Point c, double r)
{
    stage::GraphicsData g;
    g.beginFill(hex(0)).drawCircle(c.x, c.y, r).endFill();
    return g;
}

// The medallion about its centre: what is painted, and what is cut out of it.
stage::GraphicsData medallionShapes()
{
    stage::GraphicsData right;
    fill(right, band(frameSpine(), 3.2, 0.06), hex(0));
    fill(right, leaf({30, -35}, -0.8, 14, 6.5, 0.35), hex(0));
    fill(right, leaf({45.5, 10}, 0.1, 12, 5.5, 0.35), hex(0));
    fill(right, leaf({22, 47}, 0.7, 12, 5.5, 0.35), hex(0));
    fill(right, band(scrollSpine(), 6, 0.3), hex(0));
    right.append(dot({20.5, -17.5}, 2.8));
    fill(right, band({{6, 20}, {18, 27}, {30, 29}, {36, 23}, {33, 17}}, 7.5, 0.4), hex(0));
    right.append(dot({32, 18.5}, 2.4));
    fill(right, leaf({4, 25}, 1.2, 18, 7, -0.2), hex(0));
    fill(right, leaf({1, -30}, -M_PI / 2 + 0.38, 19, 6.5, 0.1), hex(0));
    fill(right, leaf({1, -29}, -M_PI / 2 + 0.78, 15, 6, 0.15), hex(0));
    fill(right, leaf({2, -70}, -0.35, 9, 4, 0.2), hex(0));
    stage::GraphicsData g;
    fill(g, symmetric(vaseHalf()), hex(0));
    fill(g, leaf({0, -30}, -M_PI / 2, 23, 7.5), hex(0));
    g.append(right).append(mirrored(right));
    g.append(dot({0, -71}, 3.4)).append(dot({0, 34}, 3.4)).append(dot({0, 42}, 2));
    return g;
}

stage::GraphicsData medallionCuts()
{
    stage::GraphicsData right;
    stroke(right, Path().moveTo({8, 21.5}).smoothTo({{19, 26.5}, {29, 26}}), 1.1, hex(0));
    stroke(right, Path().moveTo({5, 28}).lineTo({11, 40}), 0.9, hex(0));
    for (double a : {0.38, 0.78}) stroke(right, Path().moveTo(towards({1, -30}, -M_PI / 2 + a, 4)).lineTo(towards({1, -30}, -M_PI / 2 + a, 13)), 0.9, hex(0));
    stage::GraphicsData g;
    stroke(g, symmetric(vaseHalf()).transformed(stage::Matrix{0.66, 0, 0, 0.66, 0, -2}), 2.2, hex(0));
    stroke(g, Path().moveTo({0, -34}).lineTo({0, -48}), 1.0, hex(0));
    g.append(right).append(mirrored(right));
    return g;
}

// The ornament between the frames: four leaves on the diagonals, four small ones between, a ring.
stage::GraphicsData ornamentShapes()
{
    stage::GraphicsData g;
    for (int k = 0; k < 4; ++k) fill(g, leaf({0, 0}, M_PI / 4 + k * M_PI / 2, 19, 8.5, 0.18), hex(0));
    for (int k = 0; k < 4; ++k) fill(g, leaf({0, 0}, k * M_PI / 2, 11, 4.5), hex(0));
    g.append(dot({0, 0}, 4));
    return g;
}

stage::GraphicsData ornamentCuts()
{
    stage::GraphicsData g;
    for (int k = 0; k < 4; ++k) {
        const double a = M_PI / 4 + k * M_PI / 2;
        stroke(g, Path().moveTo(towards({0, 0}, a, 5.5)).lineTo(towards({0, 0}, a, 15)), 0.9, hex(0));
    }
    g.append(dot({0, 0}, 1.6));
    return g;
}

}  // namespace

Tile baroque1()
{
    stage::GraphicsData shapes = art::transformed(medallionShapes(), at(kMedallion));
    shapes.append(art::transformed(ornamentShapes(), at(kOrnament)));
    stage::GraphicsData cuts = art::transformed(medallionCuts(), at(kMedallion));
    cuts.append(art::transformed(ornamentCuts(), at(kOrnament)));
    TileCanvas canvas(kWidth, kHeight);
    canvas.paint(Coverage::of(kWidth, kHeight, shapes).cut(Coverage::of(kWidth, kHeight, cuts)), hex(0xc08a3e), 0.92);
    return canvas.surface();
}

Tile baroque2()
{
    stage::GraphicsData right;
    // Pearls strung inside the frame.
    const std::vector<Point> frame = sampleSmooth(frameSpine(), 3);
    for (size_t i = 2; i + 2 < frame.size(); i += 2) right.append(dot({frame[i].x * 0.85, frame[i].y * 0.87 - 1}, 1.25));
    // Light along the scroll and the acanthus.
    stroke(right, Path().moveTo({22, 0}).smoothTo({{30, -9}, {29, -20}, {24, -24}}), 1.0, hex(0));
    // Curls outside the frame, reaching towards the ornaments.
    stroke(right, Path().moveTo({40, -30}).smoothTo({{46, -38}, {52, -38}, {53, -33}, {49, -32}}), 1.1, hex(0));
    stroke(right, Path().moveTo({40, 34}).smoothTo({{47, 42}, {52, 40}, {51, 36}}), 1.0, hex(0));
    stage::GraphicsData local;
    local.append(right).append(mirrored(right));
    // The rosette in the vase's heart.
    for (int k = 0; k < 4; ++k) fill(local, roundPetal({0, -2}, k * M_PI / 2, 8, 6), hex(0));
    for (int k = 0; k < 4; ++k) fill(local, leaf({0, -2}, M_PI / 4 + k * M_PI / 2, 6, 2.6), hex(0));
    stage::GraphicsData g = art::transformed(local, at(kMedallion));
    // Pearls about each ornament, between its leaves.
    for (int k = 0; k < 4; ++k) g.append(dot(towards(kOrnament, k * M_PI / 2, 16), 1.5));
    TileCanvas canvas(kWidth, kHeight);
    canvas.paint(Coverage::of(kWidth, kHeight, g), hex(0xfff6dc), 0.95);
    return canvas.surface();
}

}  // namespace art::patterns
