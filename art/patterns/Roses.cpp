// Roses: full blooms and a bud. The first layer is the blooms, their petals told apart by
// fine spiralling gaps cut out of them (the ground shows through, whatever the tint); the second
// is the leaves, tucked under the blooms (cut away where a bloom lies), with a cut midrib.
#include "art/patterns/PatternTiles.h"

#include <cmath>

#include "art/kit/Palette.h"
#include "art/patterns/Motifs.h"
#include "art/patterns/TileCanvas.h"

namespace art::patterns {

namespace {

constexpr int kSize = 128;  // 64 doll units
struct Bloom {
    Point centre;
    double radius;
    double turn;  // where the spiral starts, in turns
};
constexpr Bloom kBlooms[] = {{{30, 34}, 20, 0.1}, {{96, 70}, 18, 0.6}, {{44, 104}, 13, 0.35}, {{84, 118}, 10, 0.9}};
constexpr Bloom kBud{{102, 14}, 8, 0.8};
// Leaves from under each bloom: the turns they point to.
constexpr double kLeafTurns[][3] = {{0.42, 0.62, 0.9}, {0.05, 0.3, 0.78}, {0.7, 0.95, -1}, {0.05, 0.45, -1}};

// The bloom's outline: a circle with five soft petal bumps.
Path bloomOutline(const Bloom& b)
{
    std::vector<Point> points;
    for (int k = 0; k < 30; ++k) {
        const double a = k / 30.0 * kTurn;
        points.push_back(towards(b.centre, a, b.radius * (1 + 0.06 * std::cos(5 * a + b.turn * kTurn))));
    }
    return Path::smoothLoop(points);
}

// An arc of `span` turns at `radius` about the centre, starting at `from` turns.
Path arc(Point centre, double radius, double from, double span)
{
    Path p;
    constexpr int kSteps = 20;
    for (int k = 0; k <= kSteps; ++k) {
        const Point q = towards(centre, (from + span * k / kSteps) * kTurn, radius);
        if (k == 0) p.moveTo(q);
        else p.lineTo(q);
    }
    return p;
}

// The gaps between a bloom's petals: arcs in rings that turn a little further each ring in, and
// whose centres drift towards the heart of the rose, above the bloom's middle, so it reads as
// cupped petals seen from a little above rather than as rings.
stage::GraphicsData petalGaps(const Bloom& b, int rings)
{
    stage::GraphicsData g;
    for (int k = 0; k < rings; ++k) {
        const double r = b.radius * (0.18 + 0.21 * k);
        const Point c = towards(b.centre, (b.turn + 0.75) * kTurn, b.radius * 0.06 * (rings - 1 - k));
        stroke(g, arc(c, r, b.turn + 0.27 * k, 0.5), 1.5, hex(0));
        stroke(g, arc(c, r * 1.08, b.turn + 0.27 * k + 0.58, 0.3), 1.3, hex(0));
    }
    return g;
}

Coverage blooms()
{
    stage::GraphicsData g, gaps;
    for (const Bloom& b : kBlooms) {
        fill(g, bloomOutline(b), hex(0));
        gaps.append(petalGaps(b, 4));
    }
    // The bud: a closed teardrop, one gap across it.
    fill(g, placed(Path().moveTo({-8, 0}).cubicTo({-8, -7}, {2, -9}, {9, 0}).cubicTo({2, 9}, {-8, 7}, {-8, 0}).close(), kBud.centre,
                   kBud.turn * kTurn),
         hex(0));
    stroke(gaps, arc(kBud.centre, 4, kBud.turn + 0.1, 0.4), 1.3, hex(0));
    return Coverage::of(kSize, kSize, g).cut(Coverage::of(kSize, kSize, gaps));
}

// The blooms' whole shapes, gaps filled in: where the leaves must not show.
Coverage bloomShapes()
{
    stage::GraphicsData g;
    for (const Bloom& b : kBlooms) fill(g, bloomOutline(b), hex(0));
    return Coverage::of(kSize, kSize, g);
}

}  // namespace

Tile roses1()
{
    TileCanvas canvas(kSize, kSize);
    canvas.paint(blooms(), hex(0xe05a78));
    return canvas.surface();
}

Tile roses2()
{
    stage::GraphicsData leaves, ribs;
    for (size_t i = 0; i < std::size(kBlooms); ++i) {
        const Bloom& b = kBlooms[i];
        for (double turn : kLeafTurns[i]) {
            if (turn < 0) continue;
            const double a = turn * kTurn;
            const Point base = towards(b.centre, a, b.radius * 0.75);
            const double length = b.radius * 1.1;
            fill(leaves, leaf(base, a, length, length * 0.58, 0.08), hex(0));
            stroke(ribs, Path().moveTo(towards(base, a, length * 0.15)).lineTo(towards(base, a, length * 0.8)), 0.9, hex(0));
        }
    }
    // The bud's sepals, hugging its sides, and its stem.
    const double a = kBud.turn * kTurn;
    const Point back = towards(kBud.centre, a, -7);
    for (double side : {-0.45, 0.45}) fill(leaves, leaf(back, a + side, 10, 3.6, -side * 0.3), hex(0));
    stroke(leaves, Path().moveTo(back).curveTo(towards(back, a + M_PI + 0.3, 5), towards(back, a + M_PI, 10)), 1.6, hex(0));
    TileCanvas canvas(kSize, kSize);
    canvas.paint(Coverage::of(kSize, kSize, leaves).cut(Coverage::of(kSize, kSize, ribs)).cut(bloomShapes()), hex(0x4f8a52));
    return canvas.surface();
}

}  // namespace art::patterns
