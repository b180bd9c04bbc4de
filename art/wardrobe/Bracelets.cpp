// The bracelets: six styles round the wrists (300 to 320), each as wide as the arm there plus a
// little, its front edge bowed as a band round an arm seen from the front, tilted square to the
// arm's slant; drawn on the right wrist and mirrored. The arm's edges come from the skin's own
// outline, so a bracelet meets the arm wherever it sits. `shapes` holds the bands, beads and
// charms; `lines` their outlines, shading and fine chains.
#include "art/wardrobe/Wardrobe.h"

#include <algorithm>
#include <cmath>

#include "art/doll/BodyArt.h"
#include "art/doll/SkinEdge.h"
#include "art/wardrobe/AccessoryKit.h"
#include "art/wardrobe/WardrobeKit.h"

namespace art::wardrobe {

namespace {

constexpr double kOverhang = 1.3;  // beyond the arm's outline at each end
constexpr double kBow = 1.8;       // how much lower the middle of a band runs
constexpr double kTilt = 1.1;      // the outer end sits this much higher than the inner one

// The x of the inner and outer outline of the right forearm at height y (above the hand).
std::pair<double, double> armEdges(double y)
{
    static const std::vector<Point> outline = flattened(skinRightHalf());
    double inner = 1e9, outer = -1e9;
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        const Point a = outline[i], b = outline[i + 1];
        if (std::min(a.x, b.x) < 62 || (a.y - y) * (b.y - y) > 0 || a.y == b.y) continue;
        const double x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        inner = std::min(inner, x);
        outer = std::max(outer, x);
    }
    return {inner, outer};
}

// The band's corners at its centre height y: the inner end lower, the outer end higher.
struct Across {
    Point inner, outer;
};
Across across(double y)
{
    const double yi = y + kTilt, yo = y - kTilt;
    return {{armEdges(yi).first - kOverhang, yi}, {armEdges(yo).second + kOverhang, yo}};
}

Point middle(const Across& a, double bow) { return {(a.inner.x + a.outer.x) / 2, (a.inner.y + a.outer.y) / 2 + bow}; }

// The visible front of a band round the wrist from height `top` to `bottom`.
Path wristBand(double top, double bottom)
{
    const Across t = across(top), b = across(bottom);
    Path p;
    p.moveTo(t.inner).curveTo(middle(t, 2 * kBow), t.outer).lineTo(b.outer).curveTo(middle(b, 2 * kBow), b.inner).close();
    return p;
}

// A run along the band at height y (bowed like its edges), for sheen and engraving.
Path alongBand(double y, double inset = 1.5)
{
    Across a = across(y);
    a.inner.x += inset;
    a.outer.x -= inset;
    Path p;
    p.moveTo(a.inner).curveTo(middle(a, 2 * kBow), a.outer);
    return p;
}

// The point at fraction f along the band's middle line at height y.
Point onBand(double y, double f)
{
    const Across a = across(y);
    const Point m = middle(a, 2 * kBow);
    const double g = 1 - f;
    return {g * g * a.inner.x + 2 * g * f * m.x + f * f * a.outer.x, g * g * a.inner.y + 2 * g * f * m.y + f * f * a.outer.y};
}

AccessoryDesign bangle()
{
    AccessoryDesign b;
    const Zone z = Zone::first(b, Palette::from(hex(0xa3dbc4), hex(0x3c8a6d)));
    z.part(wristBand(304, 309));
    z.shade(wristBand(307.3, 309), 0.25).stroke(alongBand(305.6), 0.8, 0.35);
    return paired(b);
}

AccessoryDesign beads()
{
    AccessoryDesign b;
    const Zone z = Zone::first(b, Palette::from(hex(0xf7a892), hex(0xad5944)));
    const int count = 5;
    for (int i = 0; i < count; ++i) {
        const double f = (i + 0.5) / count;
        const double r = 1.6 + 0.7 * std::sin(f * M_PI);  // smaller where the beads turn away
        const Point c = onBand(305, f);
        z.part(Path::ellipse(c, r, r), 0.9);
        z.shade(Path::ellipse({c.x + r * 0.25, c.y + r * 0.3}, r * 0.6, r * 0.5), 0.2);
    }
    return paired(b);
}

AccessoryDesign charms()
{
    AccessoryDesign b;
    const Zone z = Zone::first(b, Palette::from(hex(0xf2d490), hex(0x9e7c33)));
    z.stroke(alongBand(303, -0.5), 1.2, 1).stroke(alongBand(304.2, -0.5), 0.7, 0.5);
    const Point a = onBand(303, 0.25), m = onBand(303, 0.52), c = onBand(303, 0.8);
    for (Point p : {a, m, c}) {
        Path link;
        link.moveTo(p).lineTo({p.x, p.y + 2.5});
        z.stroke(link, 0.8, 1);
    }
    z.part(heart({a.x, a.y + 5.3}, 5.2), 0.8);
    z.part(star({m.x, m.y + 5.6}, 3.4, 1.5), 0.8);
    z.part(Path::ellipse({c.x, c.y + 4.6}, 2.2, 2.2), 0.8);
    return paired(b);
}

AccessoryDesign cuff()
{
    AccessoryDesign b;
    const Zone z = Zone::first(b, Palette::from(hex(0xdfe3eb), hex(0x7a8394)));
    z.part(wristBand(297, 312));
    z.stroke(alongBand(299.5), 0.8, 0.6).stroke(alongBand(309.5), 0.8, 0.6);
    // An engraved wave between the borders.
    for (int i = 0; i < 5; ++i) {
        const double f0 = 0.12 + 0.16 * i, f1 = f0 + 0.16;
        const Point p0 = onBand(304.5, f0), p1 = onBand(304.5, f1);
        Path wave;
        wave.moveTo(p0).curveTo({(p0.x + p1.x) / 2, (p0.y + p1.y) / 2 + (i % 2 ? 2.6 : -2.6)}, p1);
        z.stroke(wave, 0.8, 0.55);
    }
    z.shade(wristBand(309.5, 312), 0.2);
    return paired(b);
}

AccessoryDesign stack()
{
    AccessoryDesign b;
    const Zone z = Zone::first(b, Palette::from(hex(0xf4b6ca), hex(0xad5478)));
    for (double y : {300.0, 305.0, 310.0}) {
        z.part(wristBand(y, y + 2.8), 1.3);
        z.shade(wristBand(y + 1.8, y + 2.8), 0.22);
    }
    return paired(b);
}

AccessoryDesign watch()
{
    AccessoryDesign b;
    const Zone z = Zone::first(b, Palette::from(hex(0xc8b8ee), hex(0x5f4e9e)));
    z.part(wristBand(303.5, 309));
    const Point c = onBand(306, 0.5);
    z.part(Path::ellipse(c, 5.6, 5.4), 1.4);
    z.stroke(Path::ellipse(c, 4.2, 4), 0.7, 0.5);
    Path hands;
    hands.moveTo({c.x, c.y - 3}).lineTo(c).lineTo({c.x + 2.2, c.y + 0.8});
    z.stroke(hands, 0.9, 1);
    for (int i = 0; i < 4; ++i) {
        const double a = M_PI / 2 * i;
        Path tick;
        tick.moveTo({c.x + 3.3 * std::cos(a), c.y + 3.2 * std::sin(a)}).lineTo({c.x + 4 * std::cos(a), c.y + 3.85 * std::sin(a)});
        z.stroke(tick, 0.7, 0.8);
    }
    return paired(b);
}

}  // namespace

const Layer& bracelets()
{
    static const Layer layer = accessoryLayer(kPlainSubs, {bangle(), beads(), charms(), cuff(), stack(), watch()});
    return layer;
}

}  // namespace art::wardrobe
