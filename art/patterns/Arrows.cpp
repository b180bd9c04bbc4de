// Boho arrows in rows that point alternately right and left: the first layer draws the shafts
// and heads, the second the feathered fletchings and the little dots and diamonds between, both
// from one layout so they repeat together.
#include "art/patterns/PatternTiles.h"

#include <cmath>

#include "art/kit/Band.h"
#include "art/kit/Palette.h"
#include "art/patterns/Motifs.h"
#include "art/patterns/TileCanvas.h"

namespace art::patterns {

namespace {

constexpr int kWidth = 80, kHeight = 56;  // 40 x 28 doll units: two rows of arrows

struct ArrowSpot {
    Point tail;
    double direction;  // +1 right, -1 left
};
constexpr ArrowSpot kArrows[] = {{{8, 14}, 1}, {{72 - 40, 42}, -1}};
constexpr double kLength = 62;

// Along the arrow from its tail, `along` pixels, and `aside` pixels to its left.
Point at(const ArrowSpot& a, double along, double aside)
{
    return {a.tail.x + a.direction * along, a.tail.y - aside};
}

}  // namespace

Tile arrows1()
{
    stage::GraphicsData g;
    for (const ArrowSpot& a : kArrows) {
        stroke(g, Path().moveTo(at(a, 2, 0)).lineTo(at(a, kLength - 6, 0)), 1.6, hex(0));
        fill(g, Path().moveTo(at(a, kLength + 2, 0)).lineTo(at(a, kLength - 8, 5)).curveTo(at(a, kLength - 5, 0), at(a, kLength - 8, -5)).close(),
             hex(0));
    }
    TileCanvas canvas(kWidth, kHeight);
    canvas.paint(Coverage::of(kWidth, kHeight, g), hex(0x6e3550));
    return canvas.surface();
}

Tile arrows2()
{
    stage::GraphicsData g, notches;
    for (const ArrowSpot& a : kArrows) {
        // A feather each side, swept back from the shaft, its barbs parted by fine notches.
        for (double side : {1.0, -1.0}) {
            Path vane;
            vane.moveTo(at(a, 16, side * 0.7))
                .curveTo(at(a, 9, side * 1.5), at(a, 3.5, side * 6))
                .lineTo(at(a, -0.5, side * 6))
                .curveTo(at(a, 2, side * 2.5), at(a, 1.5, side * 0.7))
                .close();
            fill(g, vane, hex(0));
            for (int k = 0; k < 3; ++k)
                stroke(notches, Path().moveTo(at(a, 6.5 + 3.2 * k, side * 0.2)).lineTo(at(a, 2.5 + 3.2 * k, side * 6.5)), 0.8, hex(0));
        }
        // Between one arrow's head and the next one's tail: a dot; above and below, diamonds.
        g.beginFill(hex(0)).drawCircle(at(a, kLength + 10, 0).x, a.tail.y, 1.5).endFill();
        const Point d = at(a, kLength / 2 + 20, -14);
        fill(g, Path().moveTo({d.x, d.y - 3.2}).lineTo({d.x + 2.2, d.y}).lineTo({d.x, d.y + 3.2}).lineTo({d.x - 2.2, d.y}).close(), hex(0));
    }
    TileCanvas canvas(kWidth, kHeight);
    canvas.paint(Coverage::of(kWidth, kHeight, g).cut(Coverage::of(kWidth, kHeight, notches)), hex(0xfff5ee));
    return canvas.surface();
}

}  // namespace art::patterns
