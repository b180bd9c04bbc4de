// Monstera: big split leaves, and fan palms in the spaces between them. The first layer is the
// monstera leaves, their splits and midribs cut out of them so the ground shows through; the
// second is the fan palms, cut away where a monstera leaf lies so they grow behind it.
#include "art/patterns/PatternTiles.h"

#include <cmath>

#include "art/kit/Band.h"
#include "art/kit/Palette.h"
#include "art/patterns/Motifs.h"
#include "art/patterns/TileCanvas.h"

namespace art::patterns {

namespace {

constexpr int kSize = 160;  // 80 doll units

struct LeafSpot {
    Point base;    // where the stalk meets the blade
    double angle;  // radians, from the base to the tip
    double length;
};
constexpr LeafSpot kLeaves[] = {{{18, 42}, -0.3, 66}, {{142, 80}, 2.6, 64}, {{40, 152}, -1.9, 56}};

// A monstera blade along +x from its base: a broad heart, its lobes reaching behind the stalk.
Path blade(double length)
{
    const double w = length * 0.46;  // half the width
    Path half;
    half.moveTo({length * 0.05, 0})
        .cubicTo({-length * 0.1, -w * 0.35}, {-length * 0.02, -w * 0.95}, {length * 0.3, -w})
        .cubicTo({length * 0.62, -w * 1.02}, {length * 0.95, -w * 0.45}, {length, 0});
    Path p = half;
    const Path lower = half.transformed(stage::Matrix{1, 0, 0, -1, 0, 0}).reversed();
    for (size_t i = 1; i < lower.segments().size(); ++i) {
        const auto& s = lower.segments()[i];
        if (s.step == Path::Step::Cubic) p.cubicTo(s.c1, s.c2, s.p);
    }
    return p.close();
}

// The splits: slots from near the midrib sweeping out towards the tip and past the edge, five a
// side, widening as they go; oval holes between them nearer the midrib; the midrib itself.
stage::GraphicsData splits(double length)
{
    stage::GraphicsData g;
    const double w = length * 0.46;
    for (int k = 0; k < 5; ++k) {
        const double x = length * (0.06 + 0.155 * k);
        for (double side : {-1.0, 1.0}) {
            const std::vector<Point> spine = {
                {x, side * w * 0.14}, {x + length * 0.1, side * w * 0.55}, {x + length * 0.25, side * w * 1.1}};
            fill(g, ribbon(spine, [&](double t) { return length * (0.008 + 0.022 * t); }), hex(0));
            if (k > 0 && k < 4)
                fill(g, placed(Path::ellipse({0, 0}, length * 0.03, length * 0.014), {x - length * 0.035, side * w * 0.32}, side * 0.8),
                     hex(0));
        }
    }
    stroke(g, Path().moveTo({length * 0.04, 0}).curveTo({length * 0.5, -length * 0.015}, {length * 0.9, 0}), 1.1, hex(0));
    return g;
}

Coverage monsteraLeaves()
{
    stage::GraphicsData blades, cuts;
    for (const LeafSpot& l : kLeaves) {
        const stage::Matrix m{std::cos(l.angle), std::sin(l.angle), -std::sin(l.angle), std::cos(l.angle), l.base.x, l.base.y};
        fill(blades, blade(l.length).transformed(m), hex(0));
        // The stalk, curving back from the base.
        fill(blades, band({towards(l.base, l.angle, 3), towards(l.base, l.angle + M_PI + 0.25, 12), towards(l.base, l.angle + M_PI + 0.5, 22)}, 2.6, 0.1),
             hex(0));
        cuts.append(art::transformed(splits(l.length), m));
    }
    return Coverage::of(kSize, kSize, blades).cut(Coverage::of(kSize, kSize, cuts));
}

// A fan palm: narrow leaflets spread from one point over a half circle, on a stalk.
stage::GraphicsData fanPalm(Point centre, double angle, double radius)
{
    stage::GraphicsData g;
    constexpr int kLeaflets = 9;
    for (int k = 0; k < kLeaflets; ++k) {
        const double a = angle - 1.35 + 2.7 * k / (kLeaflets - 1);
        const double r = radius * (0.82 + 0.18 * std::cos((k - 4) * 0.35));
        fill(g, leaf(towards(centre, a, 1.5), a, r, radius * 0.16, 0.05), hex(0));
    }
    fill(g, band({centre, towards(centre, angle + M_PI + 0.2, radius * 0.5), towards(centre, angle + M_PI + 0.1, radius * 0.9)}, 1.8, 0.1),
         hex(0));
    return g;
}

}  // namespace

Tile monstera1()
{
    TileCanvas canvas(kSize, kSize);
    canvas.paint(monsteraLeaves(), hex(0x3e8e5e));
    return canvas.surface();
}

Tile monstera2()
{
    stage::GraphicsData palms;
    palms.append(fanPalm({112, 28}, -1.0, 30));
    palms.append(fanPalm({72, 92}, 3.3, 26));
    palms.append(fanPalm({118, 146}, 0.2, 22));
    // The fronds lie behind the monstera leaves: whole blades, splits and all, hide them.
    stage::GraphicsData blades;
    for (const LeafSpot& l : kLeaves)
        fill(blades, placed(blade(l.length), l.base, l.angle), hex(0));
    TileCanvas canvas(kSize, kSize);
    canvas.paint(Coverage::of(kSize, kSize, palms).cut(Coverage::of(kSize, kSize, blades)), hex(0x9bcb7c));
    return canvas.surface();
}

}  // namespace art::patterns
