// Florals: a five-petalled flower print and cherry blossom. Each pattern's two layers are drawn
// from one table of blossoms, so they repeat together: the first layer the petals, the second
// the leaves, centres, stamens and twigs. Leaves and twigs lie behind the petals, so the second
// layer leaves room for the first where they meet (it is drawn over it in the garment).
#include "art/patterns/PatternTiles.h"

#include <cmath>
#include <utility>

#include "art/kit/Band.h"
#include "art/kit/Palette.h"
#include "art/patterns/Motifs.h"
#include "art/patterns/TileCanvas.h"

namespace art::patterns {

namespace {

struct Blossom {
    Point centre;
    double radius;
    double turn;  // of the first petal, in turns
};

// ---- Flowers ----------------------------------------------------------------------------------

constexpr int kFlowersSize = 120;  // 60 doll units
constexpr Blossom kFlowers[] = {
    {{22, 24}, 16, 0.2}, {{80, 16}, 12, 0.55}, {{62, 70}, 18, 0.05}, {{108, 84}, 12, 0.8}, {{24, 100}, 14, 0.35},
};

Coverage flowerPetals()
{
    stage::GraphicsData g;
    for (const Blossom& b : kFlowers)
        for (int k = 0; k < 5; ++k)
            fill(g, roundPetal(b.centre, (b.turn + k / 5.0) * kTurn, b.radius, b.radius * 0.9), hex(0));
    return Coverage::of(kFlowersSize, kFlowersSize, g);
}

}  // namespace

Tile flowers1()
{
    TileCanvas canvas(kFlowersSize, kFlowersSize);
    canvas.paint(flowerPetals(), hex(0xffd9e0));
    return canvas.surface();
}

Tile flowers2()
{
    stage::GraphicsData leaves, centres;
    for (const Blossom& b : kFlowers) {
        // Two leaves from under the petals, between them.
        for (double between : {0.1, 0.5}) {
            const double a = (b.turn + between + 0.1) * kTurn;
            fill(leaves, leaf(towards(b.centre, a, b.radius * 0.55), a, b.radius * 1.05, b.radius * 0.5, 0.12), hex(0));
        }
        centres.beginFill(hex(0)).drawCircle(b.centre.x, b.centre.y, b.radius * 0.28).endFill();
    }
    // Little buds in the gaps.
    for (Point p : {Point{52, 40}, Point{100, 46}, Point{88, 112}, Point{50, 110}, Point{6, 62}})
        centres.beginFill(hex(0)).drawCircle(p.x, p.y, 2).endFill();
    TileCanvas canvas(kFlowersSize, kFlowersSize);
    canvas.paint(Coverage::of(kFlowersSize, kFlowersSize, leaves).cut(flowerPetals()), hex(0x6fa86a));
    canvas.paint(Coverage::of(kFlowersSize, kFlowersSize, centres), hex(0xf6c453));
    return canvas.surface();
}

// ---- Sakura -----------------------------------------------------------------------------------

namespace {

constexpr int kSakuraSize = 112;  // 56 doll units
constexpr Blossom kSakura[] = {
    {{20, 22}, 13, 0.1}, {{72, 30}, 10, 0.3}, {{50, 80}, 14, 0.6}, {{102, 88}, 9, 0.85}, {{100, 0}, 7, 0.45},
};
// A twig leaves each blossom in this direction (turns) and ends in a bud.
constexpr double kTwigTurn[] = {0.62, 0.15, 0.95, 0.4, 0.7};
constexpr double kTwigLength = 1.9;  // in blossom radii
// Single petals drifting between the blossoms: centre, turn.
constexpr std::pair<Point, double> kDrifting[] = {{{54, 50}, 0.2}, {{10, 66}, 0.7}, {{86, 60}, 0.45}, {{34, 104}, 0.1}};

Point twigEnd(size_t i)
{
    return towards(kSakura[i].centre, kTwigTurn[i] * kTurn, kSakura[i].radius * kTwigLength);
}

Coverage sakuraPetals()
{
    stage::GraphicsData g;
    for (const Blossom& b : kSakura)
        for (int k = 0; k < 5; ++k)
            fill(g, notchedPetal(b.centre, (b.turn + k / 5.0) * kTurn, b.radius, b.radius * 0.95), hex(0));
    return Coverage::of(kSakuraSize, kSakuraSize, g);
}

}  // namespace

Tile sakura1()
{
    stage::GraphicsData extra;
    for (size_t i = 0; i < std::size(kSakura); ++i) {
        const Point e = twigEnd(i);
        fill(extra, placed(Path::ellipse({0, 0}, 3.6, 2.5), e, kTwigTurn[i] * kTurn), hex(0));
    }
    for (const auto& [at, turn] : kDrifting) fill(extra, notchedPetal(at, turn * kTurn, 6, 5.5), hex(0));
    TileCanvas canvas(kSakuraSize, kSakuraSize);
    canvas.paint(sakuraPetals(), hex(0xf7b8c9));
    canvas.paint(Coverage::of(kSakuraSize, kSakuraSize, extra), hex(0xf7b8c9));
    return canvas.surface();
}

Tile sakura2()
{
    stage::GraphicsData twigs, hearts;
    for (size_t i = 0; i < std::size(kSakura); ++i) {
        const Blossom& b = kSakura[i];
        const double a = kTwigTurn[i] * kTurn;
        const Point e = twigEnd(i);
        const Point mid = towards(towards(b.centre, a, b.radius * kTwigLength * 0.5), a + M_PI / 2, 2.5);
        fill(twigs, band({b.centre, mid, towards(e, a, -2)}, 2.6, 0.15), hex(0));
        // The bud's green cup.
        fill(twigs, placed(Path::ellipse({0, 0}, 1.8, 2.2), towards(e, a, -2.6), a), hex(0));
        // Stamens: fine lines from the centre, each tipped with a dot.
        for (int k = 0; k < 5; ++k) {
            const double s = (b.turn + (k + 0.5) / 5.0) * kTurn;
            const Point tip = towards(b.centre, s, b.radius * 0.45);
            stroke(hearts, Path().moveTo(b.centre).lineTo(tip), 0.8, hex(0));
            hearts.beginFill(hex(0)).drawCircle(tip.x, tip.y, 1.1).endFill();
        }
        hearts.beginFill(hex(0)).drawCircle(b.centre.x, b.centre.y, b.radius * 0.16).endFill();
    }
    TileCanvas canvas(kSakuraSize, kSakuraSize);
    canvas.paint(Coverage::of(kSakuraSize, kSakuraSize, twigs).cut(sakuraPetals()), hex(0x7a4b45));
    canvas.paint(Coverage::of(kSakuraSize, kSakuraSize, hearts), hex(0xa44a63));
    return canvas.surface();
}

}  // namespace art::patterns
