// The hair draggies of panel 3. The pieces that are hair (strands, waves, a ringlet, a braid, a
// ponytail, a bun) take the doll's three hair colours as the doll's hair does: `colours1` the
// mass, `colours3` the shadowed underside, `colours2` the shine, `lines` the outline and strands.
// The accessories keep their own colours in the untinted `stuff` (a rose bow, gold stars, pearls)
// and take the hair colours as accents: the bobby pins and comb teeth that hold them are matched
// to the hair, as real ones are, and the bow holds a little tuft of the doll's hair. Drawn at
// their size on the doll (a head is about 100 units wide), each around its own middle.
// Peers: DraggieClass.h, DraggieKit.h, art/doll/HairDrawing.h (the hair masses).
#include <cmath>

#include "art/doll/HairDrawing.h"
#include "art/draggies/DraggieClass.h"
#include "art/draggies/Figure.h"
#include "art/kit/Palette.h"

namespace art::draggies {

namespace {

namespace c = colours;

// ---- Hair --------------------------------------------------------------------------------------

// Parts of hair drawn like the doll's: each outline, shadow and shine left out under later parts.
// With the shadow colour behind the mass (HairPiece::shadowBehind) the parts are shaded in their
// lines instead, as the doll's garments are.
void hairParts(HairPiece& h, const std::vector<Loop>& parts, double shadow, double shineDepth,
               const std::vector<Loop>& above = {})
{
    for (size_t i = 0; i < parts.size(); ++i) {
        std::vector<Loop> front(parts.begin() + long(i) + 1, parts.end());
        front.insert(front.end(), above.begin(), above.end());
        fillLoop(h.colours1, parts[i], c::kHair);
        if (h.shadowBehind) shade(h.lines, parts[i], shadow, withAlpha(c::kHairLine, kShadeAlpha + 0.1), front);
        else shade(h.colours3, parts[i], shadow, c::kHairDark, front);
        shine(h.colours2, parts[i], shineDepth, c::kHairLight, front);
        strokeLoop(h.lines, parts[i], kOutline, c::kHairLine, front);
    }
}

// A lock from the hair masses of the doll's own styles, with a narrow root so it grows out of
// whatever hair it is laid on.
HairPiece lock(const std::vector<Point>& spine, double root, double mid, double tip)
{
    HairPiece h;
    hair::Design d;
    hair::draw(d, {hair::tail(spine, root, mid, tip)});
    h.colours1 = d.colours1;
    h.colours2 = d.colours2;
    h.colours3 = d.colours3;
    h.lines = d.lines;
    return h;
}

DraggieArt strand() { return lock({{0, -76}, {5, -40}, {3, 0}, {-3, 40}, {1, 76}}, 2, 21, 3).art(); }

DraggieArt wave()
{
    return lock({{0, -76}, {9, -52}, {-6, -24}, {9, 6}, {-6, 36}, {6, 62}, {0, 78}}, 2, 23, 4).art();
}

DraggieArt ringlet()
{
    // A corkscrew: a band winding round a helix; the half-turns at the back are in shadow, the
    // ones in front cross over them.
    HairPiece h;
    h.shadowBehind = true;
    const double turns = 4.5, top = -66, bottom = 70, radius = 8.5, pi = M_PI;
    auto at = [&](double t) {
        double a = 2 * pi * turns * t;
        return Point{-radius * std::cos(a) * (1 - 0.25 * t), top + (bottom - top) * t};
    };
    std::vector<Loop> back, front;
    const int halves = int(turns * 2);
    for (int k = 0; k < halves; ++k) {
        Line centre;
        for (int i = 0; i <= 24; ++i) centre.push_back(at((k + i / 24.0) / halves));
        const bool inFront = k % 2 == 0;
        const double w = inFront ? 5.2 - k * 0.12 : 4.2 - k * 0.1;
        Loop part = bandAlong(centre, [w](double t) { return w * (0.6 + 0.4 * std::sin(M_PI * t)); });
        (inFront ? front : back).push_back(part);
    }
    for (const auto& part : back) {
        fillLoop(h.colours3, part, c::kHairDark);
        strokeLoop(h.lines, part, kOutline, c::kHairLine, front);
    }
    hairParts(h, front, 2.6, 2.0);
    // The root it hangs from.
    std::vector<Loop> root = {smoothLoop({{-4, -78}, {4, -78}, {7, -66}, {0, -60}, {-7, -66}})};
    hairParts(h, root, 2.0, 1.6);
    return h.art();
}

DraggieArt braid()
{
    // Lobes crossing from each side in turn, each lower one over the one above, meeting in the
    // middle: the three strands of a plait.
    HairPiece h;
    h.shadowBehind = true;
    std::vector<Loop> lobes;
    lobes.push_back(smoothLoop({{-4, -78}, {4, -78}, {9, -64}, {0, -56}, {-9, -64}}));  // the root
    for (int k = 0; k < 10; ++k) {
        const double s = k % 2 ? 1 : -1, y = -62 + k * 11.5, w = 11 - k * 0.22;
        lobes.push_back(smoothLoop({{s * w * 0.85, y - 8}, {s * w * 1.05, y}, {s * w * 0.55, y + 8},
                                    {-s * w * 0.35, y + 12}, {-s * w * 0.7, y + 9}, {-s * w * 0.2, y + 2}, {s * w * 0.25, y - 5}}));
    }
    // The tuft below the tie.
    lobes.push_back(smoothLoop({{-5, 58}, {5, 58}, {11, 70}, {6, 80}, {0, 76}, {-6, 80}, {-11, 70}}));
    hairParts(h, lobes, 3.2, 2.2);
    // The braid's core, in shadow, shows between the lobes.
    Loop core = bandAlong({{0, -66}, {0, 56}}, [](double t) { return 8 - 2 * t; });
    fillLoop(h.colours3, core, c::kHairDark);
    strokeLoop(h.lines, core, kOutline, c::kHairLine, lobes);
    // The tie: a rose elastic wrapped twice.
    const Rgba tie = hex(0xf28bb0), tieLine = hex(0xb84a74);
    Loop band = roundRect({-8, 52, 16, 7}, 3.5);
    fillLoop(h.stuff, band, tie);
    strokeLoop(h.stuff, band, kOutline, tieLine);
    strokeLine(h.stuff, {{-7, 55.5}, {7, 55.5}}, 0.9, withAlpha(tieLine, 0.6));
    return h.art();
}

DraggieArt ponytail()
{
    HairPiece h = lock({{0, -50}, {6, -30}, {9, 4}, {5, 40}, {-2, 76}}, 13, 27, 4);
    // A velvet scrunchie where it is gathered.
    const Rgba velvet = hex(0xb79be8), velvetLine = hex(0x6d53a8);
    Loop ring = flower({0, -56}, 7, 10, 12.5, 12);
    ring = scaled(ring, 1, 0.62, {0, -56});
    fillLoop(h.stuff, ring, velvet);
    shade(h.stuff, ring, 3, withAlpha(velvetLine, 0.3));
    strokeLoop(h.stuff, ring, kOutline, velvetLine);
    for (double x : {-6.0, -1.5, 3.0, 7.5}) strokeLine(h.stuff, {{x, -61}, {x + 1, -51}}, 0.9, withAlpha(velvetLine, 0.5));
    return h.art();
}

DraggieArt bun()
{
    HairPiece h;
    Loop mass = circle({0, 0}, 19);
    hairParts(h, {mass}, 5, 3.5);
    // The twist of the coil.
    for (const auto& swirl : {arc({-2, 1}, 12, 11, 200, 430), arc({2, -1}, 6, 6, 30, 250)})
        strokeLine(h.lines, swirl, 1.0, withAlpha(c::kHairLine, 0.55));
    // Two pearl pins through it.
    const Rgba pin = c::kGold, pinLine = c::kGoldDark, pearl = hex(0xfbf3ea), pearlLine = hex(0xa8978a);
    for (double side : {-1.0, 1.0}) {
        Point tip{side * 20, -16}, end{side * 7, 4};
        strokeLine(h.stuff, {tip, end}, 2.4, pinLine);
        strokeLine(h.stuff, {tip, end}, 1.2, pin);
        Loop p = circle(tip, 3.4);
        fillLoop(h.stuff, p, pearl);
        strokeLoop(h.stuff, p, 1.0, pearlLine);
        dot(h.stuff, {tip.x - 1, tip.y - 1.2}, 1.0, c::kWhite);
    }
    return h.art();
}

// ---- Accessories -------------------------------------------------------------------------------

struct Ink {
    Rgba fill, line;
};

void paint(GraphicsData& g, const Loop& l, Ink ink, double shadeDepth = 0)
{
    fillLoop(g, l, ink.fill);
    if (shadeDepth > 0) shade(g, l, shadeDepth, withAlpha(ink.line, 0.28));
    strokeLoop(g, l, kOutline, ink.line);
}

void gleam(GraphicsData& g, const Loop& l, double depth) { shine(g, l, depth, withAlpha(c::kWhite, 0.55)); }

// A bobby pin in the hair's colour, peeking out from under an accessory.
void bobbyPin(HairPiece& h, Point from, Point to)
{
    const double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
    const Point n{-dy / len * 1.6, dx / len * 1.6};
    Loop pin = rounded({{from.x + n.x, from.y + n.y}, {to.x + n.x, to.y + n.y}, {to.x - n.x, to.y - n.y},
                        {from.x - n.x, from.y - n.y}},
                       1.5);
    fillLoop(h.colours1, pin, c::kHair);
    strokeLoop(h.lines, pin, 1.2, c::kHairLine);
}

void pearl(GraphicsData& g, Point at, double r)
{
    Loop p = circle(at, r);
    fillLoop(g, p, hex(0xfdf6ee));
    shade(g, p, r * 0.5, withAlpha(hex(0xb9a48f), 0.45));
    strokeLoop(g, p, 0.9, hex(0xa8978a));
    dot(g, {at.x - r * 0.35, at.y - r * 0.4}, r * 0.3, c::kWhite);
}

void gem(GraphicsData& g, Point at, double r, Rgba colour)
{
    Loop stone = rounded({{at.x, at.y - r}, {at.x + r * 0.8, at.y}, {at.x, at.y + r}, {at.x - r * 0.8, at.y}}, r * 0.15);
    fillLoop(g, stone, colour);
    strokeLoop(g, stone, 0.8, darker(colour, 0.4));
    fillLoop(g, rounded({{at.x - r * 0.3, at.y - r * 0.5}, {at.x, at.y - r * 0.7}, {at.x + r * 0.05, at.y - r * 0.1}}, 0.3),
             withAlpha(c::kWhite, 0.75));
}

// The two loops of a bow around a knot at c, `span` wide, with tails `tail` long.
void bowShape(GraphicsData& g, Point k, double span, double tail, Ink ink)
{
    const double h = span * 0.42;
    for (double s : {-1.0, 1.0}) {
        // A tail, then a loop over it.
        Loop t = rounded({{k.x + s * 2, k.y + 1}, {k.x + s * span * 0.28, k.y + tail}, {k.x + s * span * 0.12, k.y + tail * 0.86},
                          {k.x + s * span * 0.04, k.y + tail * 0.98}, {k.x - s * 1, k.y + 3}},
                         1.2);
        paint(g, t, ink, 1.8);
        Loop loop = smoothLoop({{k.x + s * 2, k.y - 2}, {k.x + s * span * 0.3, k.y - h * 0.95}, {k.x + s * span * 0.5, k.y - h * 0.5},
                                {k.x + s * span * 0.48, k.y + h * 0.55}, {k.x + s * span * 0.25, k.y + h * 0.6},
                                {k.x + s * 2, k.y + 2}});
        paint(g, loop, ink, 3.2);
        gleam(g, loop, 1.6);
        // The folds that run into the knot.
        strokeLine(g, smoothLine({{k.x + s * span * 0.36, k.y - h * 0.55}, {k.x + s * span * 0.2, k.y - h * 0.2}, {k.x + s * 3, k.y - 0.5}}),
                   0.9, withAlpha(ink.line, 0.7));
        strokeLine(g, smoothLine({{k.x + s * span * 0.38, k.y + h * 0.35}, {k.x + s * span * 0.2, k.y + h * 0.15}, {k.x + s * 3, k.y + 1}}),
                   0.9, withAlpha(ink.line, 0.5));
    }
    Loop knot = roundRect({k.x - span * 0.09, k.y - h * 0.4, span * 0.18, h * 0.8}, span * 0.06);
    paint(g, knot, ink, 1.4);
    gleam(g, knot, 1.0);
}

DraggieArt bow()
{
    HairPiece h;
    // The little top-knot the bow is tied round, fanning out above it.
    std::vector<Loop> tuft = {smoothLoop({{-3, 0}, {-9, -15}, {-6, -22}, {-2, -17}, {1, -24}, {4, -17}, {8, -22},
                                          {10, -14}, {3, 0}})};
    hairParts(h, tuft, 2.5, 1.8);
    bowShape(h.stuff, {0, -2}, 50, 20, {hex(0xf28bb0), hex(0xb84a74)});
    return h.art();
}

DraggieArt bowClip()
{
    HairPiece h;
    bobbyPin(h, {-17, 6}, {-4, 3});
    const Ink mint{hex(0x9fdcc8), hex(0x3f8f78)};
    Loop bar = roundRect({-18, -2.5, 36, 5}, 2.5);
    paint(h.stuff, bar, {c::kGold, c::kGoldDark});
    bowShape(h.stuff, {0, -1}, 36, 10, mint);
    for (Point p : {Point{-11, -6}, Point{-7, 2}, Point{10, -7}, Point{12, 1}, Point{6, -3}, Point{-13, -1}})
        dot(h.stuff, p, 1.1, withAlpha(c::kWhite, 0.9));
    return h.art();
}

DraggieArt daisy()
{
    HairPiece h;
    bobbyPin(h, {4, 8}, {18, 12});
    Loop petals = flower({0, 0}, 12, 8, 15);
    paint(h.stuff, petals, {hex(0xfffcf5), hex(0xb3a48f)}, 2.5);
    for (int k = 0; k < 12; ++k) {
        double t = k * M_PI / 6 + M_PI / 12;
        strokeLine(h.stuff, {{6.5 * std::sin(t), -6.5 * std::cos(t)}, {11 * std::sin(t), -11 * std::cos(t)}}, 0.8,
                   withAlpha(hex(0xb3a48f), 0.6));
    }
    Loop heartOf = circle({0, 0}, 6);
    paint(h.stuff, heartOf, {hex(0xf7c948), hex(0xc28a1c)}, 1.8);
    for (Point p : {Point{-2, -2}, Point{2, -2.5}, Point{0.5, 1.5}, Point{-2.5, 2}, Point{3, 1.5}})
        dot(h.stuff, p, 0.7, withAlpha(hex(0xb07a14), 0.8));
    return h.art();
}

DraggieArt rose()
{
    HairPiece h;
    bobbyPin(h, {-3, 9}, {-18, 14});
    const Ink leaf{hex(0x8ccf8a), hex(0x3f7f4a)};
    for (double s : {-1.0, 1.0}) {
        Loop l = smoothLoop({{s * 6, 6}, {s * 14, 5}, {s * 19, 12}, {s * 12, 14}});
        paint(h.stuff, l, leaf, 1.4);
        strokeLine(h.stuff, {{s * 7, 7}, {s * 16, 11}}, 0.8, withAlpha(leaf.line, 0.7));
    }
    const Ink petal{hex(0xf5869a), hex(0xb2405a)};
    Loop outer = smoothLoop({{0, -13}, {11, -8}, {13, 3}, {6, 11}, {-6, 11}, {-13, 3}, {-11, -8}});
    paint(h.stuff, outer, petal, 3);
    Loop mid = smoothLoop({{-1, -9}, {8, -5}, {8, 4}, {0, 7}, {-8, 3}, {-8, -5}});
    paint(h.stuff, mid, {hex(0xf99aab), petal.line}, 2);
    strokeLine(h.stuff, arc({0, -1}, 4.5, 4, 240, 560), kOutline, petal.line);
    strokeLine(h.stuff, arc({0.5, -1.5}, 2, 1.8, 30, 300), 1.2, petal.line);
    gleam(h.stuff, outer, 1.5);
    return h.art();
}

DraggieArt stars()
{
    HairPiece h;
    bobbyPin(h, {-14, 2}, {-2, 12});
    bobbyPin(h, {8, -6}, {20, 4});
    const Ink gold{hex(0xf6d36b), c::kGoldDark};
    Loop small = star({10, -7}, 9, 4.2, 5, 12);
    Loop big = star({-5, 4}, 14, 6.4, 5, -8);
    for (const Loop& s : {small, big}) {
        paint(h.stuff, s, gold, 2.6);
        gleam(h.stuff, s, 1.8);
    }
    return h.art();
}

DraggieArt heartClip()
{
    HairPiece h;
    bobbyPin(h, {3, 8}, {17, 13});
    Loop rimLoop = heart({0, 0}, 30, 26);
    paint(h.stuff, rimLoop, {c::kGold, c::kGoldDark});
    Loop enamel = offset(rimLoop, -2.6);
    paint(h.stuff, enamel, {hex(0xf47aa4), hex(0xc24a78)}, 3);
    gleam(h.stuff, enamel, 2.4);
    dot(h.stuff, {-6.5, -5}, 1.6, withAlpha(c::kWhite, 0.9));
    return h.art();
}

DraggieArt butterfly()
{
    HairPiece h;
    bobbyPin(h, {-2, 8}, {-16, 14});
    const Ink wing{hex(0xc8b0f0), hex(0x7a5cb8)};
    for (double s : {-1.0, 1.0}) {
        Loop upper = smoothLoop({{s * 1.5, -2}, {s * 8, -13}, {s * 19, -12}, {s * 17, -1}, {s * 3, 1}});
        Loop lower = smoothLoop({{s * 1.5, 0}, {s * 13, 2}, {s * 13, 11}, {s * 6, 12}, {s * 2, 5}});
        paint(h.stuff, lower, {hex(0xf0b8dc), hex(0xa8508a)}, 2);
        paint(h.stuff, upper, wing, 2.6);
        gleam(h.stuff, upper, 1.6);
        dot(h.stuff, {s * 12, -7}, 2.2, withAlpha(c::kWhite, 0.8));
        dot(h.stuff, {s * 8, 6}, 1.5, withAlpha(c::kWhite, 0.8));
    }
    Loop body = ellipse({0, 0}, 2.2, 10);
    paint(h.stuff, body, {hex(0x6a4a8a), hex(0x3a2450)});
    for (double s : {-1.0, 1.0}) {
        strokeLine(h.stuff, smoothLine({{0, -9}, {s * 3, -14}, {s * 5, -16}}), 0.9, hex(0x3a2450));
        dot(h.stuff, {s * 5, -16}, 1.1, hex(0x3a2450));
    }
    return h.art();
}

DraggieArt tiara()
{
    HairPiece h;
    // Comb teeth below the band, in the hair's colour so they vanish into it.
    for (int k = -3; k <= 3; ++k) {
        Loop tooth = roundRect({k * 6.2 - 1.2, 6, 2.4, 7 - std::abs(k) * 0.6}, 1.1);
        fillLoop(h.colours1, tooth, c::kHair);
        strokeLoop(h.lines, tooth, 1.0, c::kHairLine);
    }
    const Ink gold{hex(0xf3cf66), c::kGoldDark};
    std::vector<Point> crown = {{-24, 8}, {-24, 1}, {-17, -5}, {-12, 2}, {-6, -10}, {0, -17}, {6, -10},
                                {12, 2}, {17, -5}, {24, 1}, {24, 8}};
    Loop band = smoothLoop(crown);
    paint(h.stuff, band, gold, 3);
    gleam(h.stuff, band, 1.8);
    // Filigree, then the stones and the pearls on the points.
    strokeLine(h.stuff, smoothLine({{-20, 5}, {-10, 3}, {0, 2.5}, {10, 3}, {20, 5}}), 0.9, withAlpha(gold.line, 0.7));
    gem(h.stuff, {0, -4}, 6, hex(0xf27aa6));
    gem(h.stuff, {-11, 1}, 3.6, hex(0x7ec8f0));
    gem(h.stuff, {11, 1}, 3.6, hex(0x7ec8f0));
    for (Point p : {Point{0, -17.5}, Point{-17, -6}, Point{17, -6}}) pearl(h.stuff, p, 2.6);
    return h.art();
}

DraggieArt pearls()
{
    HairPiece h;
    bobbyPin(h, {-26, -10}, {-17, -4});
    bobbyPin(h, {26, -10}, {17, -4});
    // A drape between two pins, the pearls smaller towards the ends.
    for (int k = 0; k <= 12; ++k) {
        double t = k / 12.0, x = -22 + 44 * t, y = -6 + 16 * std::sin(M_PI * t);
        pearl(h.stuff, {x, y}, 2.6 + 1.2 * std::sin(M_PI * t));
    }
    return h.art();
}

DraggieArt ribbon()
{
    HairPiece h;
    bobbyPin(h, {4, -6}, {17, -12});
    const Ink satin{hex(0x9cc8f2), hex(0x3f74b0)};
    for (double s : {-1.0, 1.0}) {
        Loop tail = rounded({{s * 0, -6}, {s * 5, -2}, {s * 11, 8}, {s * 8, 18}, {s * 14, 28}, {s * 9, 26},
                             {s * 6, 30}, {s * 3, 19}, {s * 5, 9}, {s * -1, -1}},
                            2.2);
        paint(h.stuff, tail, satin, 2.2);
        gleam(h.stuff, tail, 1.4);
    }
    for (double s : {-1.0, 1.0}) {
        Loop loop = smoothLoop({{s * 2, -6}, {s * 10, -15}, {s * 17, -11}, {s * 14, -3}, {s * 3, -2}});
        paint(h.stuff, loop, satin, 2.4);
        gleam(h.stuff, loop, 1.2);
    }
    Loop knot = ellipse({0, -5}, 3.6, 4.2);
    paint(h.stuff, knot, satin, 1.2);
    return h.art();
}

DraggieArt pearlClip()
{
    HairPiece h;
    // The clip's spring behind the bar, in the hair's colour.
    Loop spring = roundRect({-16, 1, 32, 4.5}, 2.2);
    fillLoop(h.colours1, spring, c::kHair);
    strokeLoop(h.lines, spring, 1.1, c::kHairLine);
    Loop bar = roundRect({-21, -4.5, 42, 7}, 3.5);
    paint(h.stuff, bar, {hex(0xf3cf66), c::kGoldDark}, 1.6);
    for (int k = -2; k <= 2; ++k) pearl(h.stuff, {k * 8.0, -1}, 3.6);
    return h.art();
}

}  // namespace

const std::vector<DraggieRow>& hairDraggieRows()
{
    static const std::vector<DraggieRow> rows = {
        {"hairStrand", strand},     {"hairWave", wave},           {"hairRinglet", ringlet},
        {"hairBraid", braid},       {"hairPonytail", ponytail},   {"hairBun", bun},
        {"hairBow", bow, 0.92},           {"hairBowClip", bowClip},     {"hairDaisy", daisy},
        {"hairRose", rose},         {"hairStars", stars},         {"hairHeartClip", heartClip},
        {"hairButterfly", butterfly}, {"hairTiara", tiara, 0.86},       {"hairPearls", pearls, 0.9},
        {"hairRibbon", ribbon, 0.88},     {"hairPearlClip", pearlClip},
    };
    return rows;
}

}  // namespace art::draggies
