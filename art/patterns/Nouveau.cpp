// Art nouveau: two whiplash stems sway down the tile in mirror image, swelling and thinning,
// meeting by turns in the middle and at the edge, so they draw a lattice of ogees. Where they
// meet a lily opens between them; heart-shaped leaves hang into the ogees, with curling
// tendrils. The first layer is the stems, leaves and tendrils; the second the lilies and the
// beads strung under them, from the same layout. The stems are periodic in the tile's height,
// so each is drawn once from above the tile to below it and needs no copies there.
#include "art/patterns/PatternTiles.h"

#include <cmath>

#include "art/kit/Band.h"
#include "art/kit/Palette.h"
#include "art/patterns/Motifs.h"
#include "art/patterns/TileCanvas.h"

namespace art::patterns {

namespace {

constexpr int kSize = 128;  // 64 doll units

// The stems' centre lines: x as a function of y, repeating every kSize; the second stem is the
// first mirrored about the middle.
double stemX(int stem, double y)
{
    const double t = y / kSize * 2 * M_PI;
    const double x = 32 + 20 * std::sin(t) + 3 * std::sin(2 * t + 0.6);
    return stem == 0 ? x : kSize - x;
}
Point stemAt(int stem, double y) { return {stemX(stem, y), y}; }
// Thin where the stems meet, swelling between.
double stemHalfWidth(double y) { return 1.2 + 0.9 * (0.5 - 0.5 * std::cos(2 * (y / kSize * 2 * M_PI - M_PI / 2))); }

Path stemShape(int stem)
{
    std::vector<Point> left, right;
    for (double y = -24; y <= kSize + 24; y += 2) {
        const double dx = stemX(stem, y + 0.5) - stemX(stem, y - 0.5);
        const double n = std::hypot(dx, 1.0), w = stemHalfWidth(y);
        right.push_back({stemX(stem, y) + w / n, y - w * dx / n});
        left.push_back({stemX(stem, y) - w / n, y + w * dx / n});
    }
    Path p;
    p.moveTo(right.front());
    for (size_t i = 1; i < right.size(); ++i) p.lineTo(right[i]);
    for (size_t i = left.size(); i-- > 0;) p.lineTo(left[i]);
    return p.close();
}

// Where the stems meet: a lily opens there.
constexpr Point kLilies[] = {{kSize / 2.0, 30}, {0, 94}};
constexpr double kLilyScale = 1.3;
// Leaves: the stem, the height where the leaf grows from it, its angle (for the first stem; the
// second mirrors it).
constexpr struct { double y, angle, length; } kLeaves[] = {{70, 0.55, 30}, {6, M_PI - 0.55, 30}, {108, -0.2, 20}, {44, M_PI + 0.2, 20}};

double mirroredAngle(int stem, double angle) { return stem == 0 ? angle : M_PI - angle; }

}  // namespace

Tile nouveau1()
{
    stage::GraphicsData stems, sprigs, veins;
    for (int stem = 0; stem < 2; ++stem) {
        fill(stems, stemShape(stem), hex(0));
        for (const auto& l : kLeaves) {
            const Point base = stemAt(stem, l.y);
            const double a = mirroredAngle(stem, l.angle);
            const double bend = (stem == 0 ? 1 : -1) * (std::cos(l.angle) > 0 ? 0.18 : -0.18);
            fill(sprigs, leaf(towards(base, a, 1), a, l.length, l.length * 0.52, bend), hex(0));
            stroke(veins, Path().moveTo(towards(base, a, 5)).lineTo(towards(base, a, l.length * 0.78)), 1.0, hex(0));
            // A tendril from the leaf's foot, curling back on itself.
            const double t = a - 1.3 * (std::cos(a) > 0 ? 1 : -1) * (stem == 0 ? 1 : -1);
            const Point c = towards(base, t, l.length * 0.4);
            const double curl = (std::cos(t) > 0 ? 1 : -1);
            stroke(sprigs, Path().moveTo(base).smoothTo({c, towards(c, t + curl * 1.6, 5), towards(c, t + curl * 3.0, 4)}), 1.1, hex(0));
        }
    }
    // Each lily's short stalk.
    for (const Point& p : kLilies) fill(sprigs, band({{p.x, p.y + 5}, {p.x + 0.8, p.y + 11}, {p.x, p.y + 17}}, 2.2, 0.1), hex(0));
    TileCanvas canvas(kSize, kSize);
    canvas.paint(Coverage::of(kSize, kSize, stems, Wrap::AcrossX), hex(0xd4b060));
    canvas.paint(Coverage::of(kSize, kSize, sprigs).cut(Coverage::of(kSize, kSize, veins)), hex(0xd4b060));
    return canvas.surface();
}

Tile nouveau2()
{
    // One lily about the origin, opening upwards, and the beads strung in a curve under it.
    stage::GraphicsData lily, right;
    fill(right, band({{1.5, -1}, {8, -11}, {15, -14}, {19, -9}, {16, -5.5}}, 6, 0.35), hex(0));
    right.beginFill(hex(0)).drawCircle(5, -23, 1.2).endFill();
    lily.append(right).append(art::mirrored(right));
    fill(lily, leaf({0, 0}, -M_PI / 2, 21, 10), hex(0));
    fill(lily, Path::ellipse({0, 3}, 6, 4.5), hex(0));
    lily.beginFill(hex(0)).drawCircle(0, -25, 1.5).endFill();
    for (int k = 0; k < 7; ++k) {
        const double s = (k - 3) / 3.0;
        lily.beginFill(hex(0)).drawCircle(s * 16, 17 + 5 * (1 - s * s), 1.5 - 0.6 * std::abs(s)).endFill();
    }
    stage::GraphicsData g;
    for (const Point& p : kLilies) g.append(art::transformed(lily, stage::Matrix{kLilyScale, 0, 0, kLilyScale, p.x, p.y}));
    TileCanvas canvas(kSize, kSize);
    canvas.paint(Coverage::of(kSize, kSize, g), hex(0xf4d6c4));
    return canvas.surface();
}

}  // namespace art::patterns
