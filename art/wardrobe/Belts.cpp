// The belts: six styles round the waist (262 to 280 at the sides), each band cut along the
// body's outline plus a little more ease than a top has, so it lies over the top's sides, and
// dipping a few units at the front as a belt round a body seen from the front does. The buckle
// or its like sits at x 0. Two colour zones: the strap (`shapes`, `lines`: stitching, holes,
// folds and boning survive a tint in `lines`) and the buckle, studs, bow or lacing (`shapes2`,
// `lines2`).
#include "art/wardrobe/Wardrobe.h"

#include <cmath>

#include "art/doll/SkinEdge.h"
#include "art/wardrobe/AccessoryKit.h"
#include "art/wardrobe/WardrobeKit.h"

namespace art::wardrobe {

namespace {

constexpr double kEase = 4.5;  // beyond the skin's outline at the sides (a top has 2 to 4)

struct Span {
    double top, bottom;  // heights at the sides
    double dip;          // how much lower both edges run at the front
};

// The band's right half from the front of its top edge, down the side and back along the bottom
// edge to the front; `symmetric` closes it.
Path bandHalf(Span s)
{
    std::vector<Point> side = skinEdge(kTorsoSide, s.top, s.bottom);
    for (Point& p : side) p.x += kEase;
    Path p;
    const Point top = side.front(), bottom = side.back();
    p.moveTo({0, s.top + s.dip}).cubicTo({top.x * 0.45, s.top + s.dip}, {top.x * 0.85, s.top + s.dip * 0.4}, top);
    for (size_t i = 1; i < side.size(); ++i) p.lineTo(side[i]);
    p.cubicTo({bottom.x * 0.85, s.bottom + s.dip * 0.4}, {bottom.x * 0.45, s.bottom + s.dip}, {0, s.bottom + s.dip});
    return p;
}

Path bandPath(Span s) { return symmetric(bandHalf(s)); }

// The height of a band edge at x: `y` at the side, `y + dip` at the front.
double edgeAt(double x, double y, double dip, double halfWidth = 38)
{
    const double f = std::min(1.0, std::abs(x) / halfWidth);
    return y + dip * (1 - f * f);
}

// A run across the band at height `y` (at the sides) from x0 to x1, bowed like its edges.
Path across(double x0, double x1, double y, double dip)
{
    Path p;
    p.moveTo({x0, edgeAt(x0, y, dip)});
    for (int i = 1; i <= 12; ++i) {
        const double x = x0 + (x1 - x0) * i / 12;
        p.lineTo({x, edgeAt(x, y, dip)});
    }
    return p;
}

// A dashed run of stitches along `across`.
void stitches(const Zone& z, double x0, double x1, double y, double dip)
{
    for (double x = x0; x + 2.5 <= x1; x += 4.5) z.stroke(across(x, x + 2.5, y, dip), 0.8, 0.6);
}

Path roundedRect(double l, double t, double r, double b, double k)
{
    Path p;
    p.moveTo({l + k, t}).lineTo({r - k, t}).curveTo({r, t}, {r, t + k}).lineTo({r, b - k}).curveTo({r, b}, {r - k, b});
    p.lineTo({l + k, b}).curveTo({l, b}, {l, b - k}).lineTo({l, t + k}).curveTo({l, t}, {l + k, t});
    return p.close();
}

// A rounded rectangle with a rounded-rectangle hole (a buckle's frame).
Path frame(double l, double t, double r, double b, double k, double thickness)
{
    Path p = roundedRect(l, t, r, b, k);
    return p.append(roundedRect(l + thickness, t + thickness, r - thickness, b - thickness, std::max(0.5, k - thickness))
                        .reversed()
                        .close());
}

AccessoryDesign classic()
{
    AccessoryDesign b;
    const Span s{263, 276, 3};
    const Zone strap = Zone::first(b, Palette::from(hex(0xc99d6e), hex(0x7a5335)));
    const Zone buckle = Zone::second(b, Palette::from(hex(0xeccf86), hex(0x9a7630)));
    strap.part(bandPath(s));
    strap.shade(bandPath({270.5, 276, 3}), 0.16);
    stitches(strap, -38, 38, s.top + 1.8, s.dip);
    stitches(strap, -38, 38, s.bottom - 1.8, s.dip);
    for (double x : {14.0, 19.5, 25.0}) strap.shade(Path::ellipse({x, edgeAt(x, 269.5, 3)}, 1.2, 1.2), 0.8);
    buckle.part(frame(-9, 262, 9, 281, 3, 2.8)).part(roundedRect(-15.5, 264, -12, 279.5, 1.2), 1.2);
    Path prong;
    prong.moveTo({-6.2, 271.5}).lineTo({6, 271.5});
    buckle.stroke(prong, 1.8, 1);
    return b;
}

AccessoryDesign chain()
{
    AccessoryDesign b;
    const Zone links = Zone::first(b, Palette::from(hex(0xe9d08e), hex(0x9f7e3b)));
    const Zone charms = Zone::second(b, Palette::from(hex(0xf4aac0), hex(0xb65672)));
    // The chain hangs low on the hips from the sides of the waist to a medallion at the front.
    const std::vector<Point> spine = {{-38.5, 266}, {-29, 273.5}, {-15, 279.5}, {0, 282}, {15, 279.5}, {29, 273.5}, {38.5, 266}};
    const int count = 21;
    for (int i = 0; i < count; ++i) {
        const double t = (i + 0.5) / count;
        if (i == count / 2) continue;  // the medallion's place
        const Point c = pointAlong(spine, t), dir = directionAlong(spine, t);
        const double angle = std::atan2(dir.y, dir.x);
        if (i % 2 == 0) links.part(turnedEllipse(c, 3.2, 2.3, angle).append(turnedEllipse(c, -1.7, 0.9, angle)), 0.9);
        else links.part(turnedEllipse(c, 3.1, 1.05, angle), 0.9);
    }
    Path hanger;
    hanger.moveTo({0, 282}).lineTo({0, 288});
    links.stroke(hanger, 1.4, 1);
    charms.part(Path::ellipse({0, 293}, 6.5, 6.5), 1.4).stroke(star({0, 293}, 3.6, 1.6, 5), 1, 0.8);
    return b;
}

AccessoryDesign sash()
{
    AccessoryDesign b;
    const Span s{260, 282, 3};
    const Zone band = Zone::first(b, Palette::from(hex(0xf7c9d5), hex(0xbf6f89)));
    const Zone bow = Zone::second(b, Palette::from(hex(0xfff1e4), hex(0xc49a84)));
    band.part(bandPath(s));
    for (double y : {266.0, 271.5, 277.0}) band.stroke(across(-36, -10, y, 3), 0.9, 0.35).stroke(across(10, 36, y, 3), 0.9, 0.35);
    band.shade(bandPath({276, 282, 3}), 0.18);
    // The bow: two loops, two tails and the knot, at the front.
    Path loop;
    loop.moveTo({3, 269}).cubicTo({10, 257}, {22, 256}, {23, 265}).cubicTo({24, 274}, {14, 281}, {3, 275}).close();
    Path tail;
    tail.moveTo({2, 275}).cubicTo({6, 284}, {10, 293}, {13, 302}).lineTo({8.5, 299}).lineTo({5, 304});
    tail.cubicTo({3.5, 295}, {1, 285}, {-1, 276}).close();
    bow.part(tail).part(tail.mirrored()).part(withMirror(loop));
    Path fold;
    fold.moveTo({6, 270}).cubicTo({11, 266}, {16, 266}, {19, 268});
    bow.stroke(withMirror(fold), 1, 0.5);
    bow.part(roundedRect(-4.5, 266.5, 4.5, 277.5, 3), 1.5);
    return b;
}

AccessoryDesign corset()
{
    AccessoryDesign b;
    const Zone body = Zone::first(b, Palette::from(hex(0xae90c4), hex(0x5f4678)));
    const Zone lacing = Zone::second(b, Palette::from(hex(0xfdf1e0), hex(0x8a6a52)));
    // Pointed at the front above and below, cut on the body's outline at the sides.
    std::vector<Point> side = skinEdge(kTorsoSide, 256, 288);
    for (Point& p : side) p.x += kEase - 0.5;
    Path half;
    half.moveTo({0, 248}).cubicTo({10, 250}, {24, 254}, side.front());
    for (size_t i = 1; i < side.size(); ++i) half.lineTo(side[i]);
    half.cubicTo({26, 290}, {12, 293}, {0, 297});
    const Path outline = symmetric(half);
    body.part(outline);
    body.shade(withMirror(band({{33, 258}, {30.5, 272}, {34, 286}}, 6, 0.3)), 0.2);
    for (double x : {11.0, 23.0}) {
        Path bone;
        bone.moveTo({x, 252 + x * 0.12}).cubicTo({x - 1, 262}, {x - 1.5, 282}, {x, 292 - x * 0.1});
        body.stroke(withMirror(bone), 1, 0.55);
    }
    // Grommets up both sides of the front opening, laced across.
    Path laces;
    const double top = 255, step = 7;
    for (int i = 0; i < 5; ++i) {
        const double y = top + i * step;
        if (i < 4) laces.moveTo({-3.6, y}).lineTo({3.6, y + step}).moveTo({3.6, y}).lineTo({-3.6, y + step});
    }
    lacing.stroke(laces, 1.5, 1);
    for (int i = 0; i < 5; ++i) lacing.part(withMirror(ring({3.6, top + i * step}, 1.7, 0.8)), 0.7);
    Path opening;
    opening.moveTo({0, 249}).lineTo({0, 296});
    body.stroke(opening, 1, 0.4);
    return b;
}

AccessoryDesign studded()
{
    AccessoryDesign b;
    const Span s{264, 277, 3};
    const Zone strap = Zone::first(b, Palette::from(hex(0x57505e), hex(0x2f2a35)));
    const Zone metal = Zone::second(b, Palette::from(hex(0xe2e6ee), hex(0x838b9a)));
    strap.part(bandPath(s));
    stitches(strap, -38, 38, s.top + 1.6, s.dip);
    stitches(strap, -38, 38, s.bottom - 1.6, s.dip);
    for (double x : {12.5, 19.5, 26.5, 33.0}) {
        const Point c{x, edgeAt(x, 270.5, 3)};
        Path stud;  // a pyramid stud seen from the front: a diamond with its facets
        stud.moveTo({c.x, c.y - 3.3}).lineTo({c.x + 3.1, c.y}).lineTo({c.x, c.y + 3.3}).lineTo({c.x - 3.1, c.y}).close();
        metal.part(withMirror(stud), 1);
        Path facet;
        facet.moveTo({c.x - 3.1, c.y}).lineTo({c.x + 3.1, c.y}).moveTo({c.x, c.y - 3.3}).lineTo({c.x, c.y + 3.3});
        metal.stroke(withMirror(facet), 0.6, 0.5);
    }
    metal.part(frame(-7.5, 263, 7.5, 281, 2, 2.6));
    Path prong;
    prong.moveTo({-5, 272}).lineTo({5, 272});
    metal.stroke(prong, 1.6, 1);
    return b;
}

AccessoryDesign skinny()
{
    AccessoryDesign b;
    const Span s{267, 273, 3};
    const Zone strap = Zone::first(b, Palette::from(hex(0xa9dcc7), hex(0x4a8a72)));
    const Zone buckle = Zone::second(b, Palette::from(hex(0xf5cc7c), hex(0xae7b2c)));
    strap.part(bandPath(s));
    for (double x : {13.0, 17.0}) strap.shade(Path::ellipse({x, edgeAt(x, 270, 3)}, 0.8, 0.8), 0.8);
    Path h = heart({0, 272.5}, 15);
    h.append(heart({0, 272.8}, 8.6).transformed(stage::Matrix{-1, 0, 0, 1, 0, 0}));  // mirrored: the hole
    buckle.part(h, 1.4);
    Path prong;
    prong.moveTo({-3.5, 272.5}).lineTo({3.5, 272.5});
    buckle.stroke(prong, 1.3, 1);
    return b;
}

}  // namespace

const Layer& belts()
{
    static const Layer layer = accessoryLayer(kTwoZoneSubs, {classic(), chain(), sash(), corset(), studded(), skinny()});
    return layer;
}

}  // namespace art::wardrobe
