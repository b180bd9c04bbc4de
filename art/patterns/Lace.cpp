// Lace: a fine diamond net with lace flowers and leaves worked over it. A flower's petals are
// close-worked (dense, with a lighter open centre each) and edged with a firm outline cord;
// picots (tiny dots) ring the flowers. All in one layer, so the net, the work and the cord differ
// in density: a single tint keeps them apart.
#include "art/patterns/PatternTiles.h"

#include <cmath>
#include <vector>

#include "art/kit/Palette.h"
#include "art/patterns/Motifs.h"
#include "art/patterns/TileCanvas.h"

namespace art::patterns {

namespace {

constexpr int kWidth = 96, kHeight = 72;  // 48 x 36 doll units
constexpr double kMesh = 8;               // the net's diagonal step; divides both sides

struct LaceFlower {
    Point centre;
    double radius;
    int petals;
    double turn;
};
constexpr LaceFlower kFlowers[] = {{{26, 24}, 17, 6, 0.0}, {{74, 58}, 13, 5, 0.1}};
// Corded stems from flower to flower (and on to the next tile's flowers), and leaves on them:
// base, angle (radians), length.
const std::vector<std::vector<Point>> kStems = {
    {{37, 32}, {49, 42}, {63, 51}}, {{86, 52}, {98, 39}, {110, 29}}, {{69, 69}, {52, 81}, {36, 89}}};
constexpr struct { Point base; double angle, length; } kLeaves[] = {
    {{46, 40}, -0.8, 13}, {{56, 47}, 2.3, 12}, {{96, 41}, -2.1, 12}, {{104, 33}, 0.5, 12}, {{54, 80}, 1.4, 12}, {{44, 85}, -2.4, 12},
};

}  // namespace

Tile lace()
{
    const Rgba thread = hex(0xfbf3ea);
    TileCanvas canvas(kWidth, kHeight);
    // The net: two families of diagonal threads.
    canvas.paint(Coverage::of(kWidth, kHeight,
                              [](double x, double y) {
                                  const double a = bandCoverage(periodicDistance(x + y, 0, kMesh) / std::sqrt(2.0), 0.3);
                                  const double b = bandCoverage(periodicDistance(x - y, 0, kMesh) / std::sqrt(2.0), 0.3);
                                  return a + b - a * b;
                              }),
                 thread, 0.45);

    stage::GraphicsData work, open, cord, picots;
    for (const LaceFlower& f : kFlowers) {
        for (int k = 0; k < f.petals; ++k) {
            const double a = (f.turn + double(k) / f.petals) * 2 * M_PI;
            const double width = f.radius * 2 * M_PI / f.petals * 0.55;
            const Path petal = roundPetal(towards(f.centre, a, f.radius * 0.22), a, f.radius * 0.8, width);
            fill(work, petal, hex(0));
            stroke(cord, petal, 1.1, hex(0));
            fill(open, roundPetal(towards(f.centre, a, f.radius * 0.38), a, f.radius * 0.42, width * 0.45), hex(0));
            const Point p = towards(f.centre, a + M_PI / f.petals, f.radius * 0.98);
            picots.beginFill(hex(0)).drawCircle(p.x, p.y, 1.2).endFill();
        }
        stroke(cord, Path::ellipse(f.centre, f.radius * 0.22, f.radius * 0.22), 1.3, hex(0));
        picots.beginFill(hex(0)).drawCircle(f.centre.x, f.centre.y, 1.4).endFill();
    }
    for (const auto& stem : kStems) stroke(cord, Path().moveTo(stem.front()).smoothTo(std::vector<Point>(stem.begin() + 1, stem.end())), 1.3, hex(0));
    for (const auto& l : kLeaves) {
        const Path shape = leaf(l.base, l.angle, l.length, l.length * 0.45, 0.1);
        fill(work, shape, hex(0));
        stroke(cord, shape, 1.0, hex(0));
        stroke(open, Path().moveTo(towards(l.base, l.angle, 2)).lineTo(towards(l.base, l.angle, l.length * 0.8)), 1.0, hex(0));
    }
    Coverage worked = Coverage::of(kWidth, kHeight, work);
    // The open centres are worked thinner, not left bare.
    worked.cut(Coverage::of(kWidth, kHeight, open).scaled(0.65));
    canvas.paint(worked, thread, 0.85);
    canvas.paint(Coverage::of(kWidth, kHeight, cord), thread);
    canvas.paint(Coverage::of(kWidth, kHeight, picots), thread);
    return canvas.surface();
}

}  // namespace art::patterns
