// The six shoes (`shoes1`..`shoes6`) in two colour zones: the first (`shapes`, `lines`) the
// shoe itself, the second (`shapes2`, `lines2`, drawn over it) the sole, heel, straps or trim.
// Sneakers, ankle boots, heels, sandals, ballet flats and knee boots, each cut from the skin's
// outline round the leg and the foot (HandsAndFeet.h) a little outside it, so every pair
// sits on the feet, its soles on the ground at 596 to 600, and is drawn for the right foot and
// mirrored. Peers: Fitting.h, Gloves.cpp.
#include <cmath>
#include <functional>

#include "art/doll/HandsAndFeet.h"
#include "art/doll/SkinEdge.h"
#include "art/wardrobe/Fitting.h"
#include "art/wardrobe/Wardrobe.h"
#include "art/wardrobe/WardrobeKit.h"
#include "assets/DollContract.h"

namespace art::wardrobe {

namespace {

namespace d = assets::doll;

// The leg from the thigh (vertices of the outline above the knee) round the foot, for boots
// that rise above the knee's anchor.
const std::vector<Point>& thighToFoot()
{
    static const std::vector<Point> points = skinBetween({40, 405}, {10, 400});
    return points;
}

// The right shoe's outline below `top`, `ease` outside the skin: from the outer side down round
// the toes and up the inner side (open: the top edge closes it).
std::vector<Point> footBelow(double top, double ease) { return below(offset(thighToFoot(), ease), top); }

// A low-cut shoe (a pump, a flat) as the front shows it: the toe box up to the vamp across the
// instep, dipping to `dip` in the middle, and the shoe's sides rising behind the foot to `side`
// as slim walls along the foot's edges, the top of the foot showing between them.
std::vector<Point> lowCut(double side, double vampSide, double dip, double ease)
{
    std::vector<Point> shoe = footBelow(side, ease);
    const std::vector<Point> skin = footBelow(side, -0.3);
    if (shoe.size() < 2 || skin.size() < 2) return shoe;
    // The foot's outer edge from the top down to the vamp, and its inner edge likewise.
    std::vector<Point> outer, inner;
    for (size_t i = 0; i + 1 < skin.size() && skin[i].y < vampSide; ++i) outer.push_back(skin[i]);
    for (size_t i = skin.size() - 1; i > 0 && skin[i].y < vampSide; --i) inner.push_back(skin[i]);
    const Point in{xAt({skin.rbegin(), skin.rend()}, vampSide, inner.back().x), vampSide};
    const Point out{xAt(skin, vampSide, outer.back().x), vampSide};
    shoe.insert(shoe.end(), inner.begin(), inner.end());
    const double w = out.x - in.x;
    const std::vector<Point> vamp =
        sampleSmooth({in, {in.x + w * 0.22, vampSide + (dip - vampSide) * 0.7}, {in.x + w * 0.5 - 0.6, dip},
                      {out.x - w * 0.22, vampSide + (dip - vampSide) * 0.7}, out},
                     8);
    shoe.insert(shoe.end(), vamp.begin(), vamp.end());
    shoe.insert(shoe.end(), outer.rbegin(), outer.rend());
    return shoe;
}

// The part of a shoe's outline between two heights (a strap, a sole), as a closed polygon.
std::vector<Point> slice(const std::vector<Point>& outline, double from, double to)
{
    return clipAt(clipAt(outline, from, false), to, true);
}

struct Zone {
    Rgba colour;  // the zone's own fill before any tint
    std::vector<Path> fills;
    stage::GraphicsData lines;
};

struct ShoeDrawing {
    Zone first, second;
};

// A zone's fill (its paths, both feet) and outlines.
void add(Zone& z, const std::vector<Point>& right, const Ink& ink, double width = kOutline)
{
    const Path both = bothSides(right);
    z.colour = ink.fill;
    z.fills.push_back(both);
    stroke(z.lines, both, width, ink.line);
}

void strokeBoth(stage::GraphicsData& g, const Path& right, double width, Rgba colour)
{
    stroke(g, withMirror(right), width, colour);
}

void fillBoth(stage::GraphicsData& g, const Path& right, Rgba colour) { fill(g, withMirror(right), colour); }

// The shading on the inner side of the foot, in a zone's lines.
void innerShade(Zone& z, const Ink& ink, double top)
{
    fillBoth(z.lines, band(sampleSmooth({{10.5, top + 3}, {9.6, 585}, {10.4, 594}}, 6), 2.6, 0.4), ink.shade());
}

// ---- The shoes -----------------------------------------------------------------------------

ShoeDrawing sneakers()
{
    const Ink upper{hex(0xf4c7d0), hex(0xb26a7d)}, sole{hex(0xf7f6f2), hex(0x8f8f99)};
    ShoeDrawing s;
    const std::vector<Point> shoe = footBelow(563, 2.3);
    innerShade(s.first, upper, 563);
    // The tongue and the laces crossing it, the padded collar.
    Path tongue;
    tongue.moveTo({13.4, 563.5}).cubicTo({13, 572}, {14, 580}, {15.5, 586}).moveTo({20.5, 563.5}).cubicTo({21, 572}, {20, 580}, {19, 586});
    strokeBoth(s.first.lines, tongue, 0.9, upper.soft(0.7));
    for (double y = 568; y < 586; y += 4.5) {
        Path lace;
        lace.moveTo({13.6, y}).lineTo({20.4, y + 2.5}).moveTo({13.6, y + 2.5}).lineTo({20.4, y});
        strokeBoth(s.first.lines, lace, 0.9, upper.line);
    }
    Path collar;
    collar.moveTo({shoe.front().x, 566.5}).cubicTo({19, 568.5}, {14, 568.5}, {shoe.back().x, 566.5});
    strokeBoth(s.first.lines, collar, 0.9, upper.soft(0.6));
    add(s.first, shoe, upper);
    // A chunky sole round the toes and a stripe down the outside.
    const std::vector<Point> bottom = slice(offset(footBelow(560, 2.3), 0.9), 592, 700);
    add(s.second, bottom, sole);
    Path tread;
    tread.moveTo({7.5, 597.2}).lineTo({27.5, 597.4});
    strokeBoth(s.second.lines, tread, 0.8, sole.soft(0.6));
    Path stripe;
    stripe.moveTo({24.5, 570}).cubicTo({26, 578}, {24, 584}, {19.5, 590}).lineTo({22.5, 590}).cubicTo({26.5, 584}, {27.5, 578}, {26, 569}).close();
    s.second.fills.push_back(bothSides(stripe));
    stroke(s.second.lines, bothSides(stripe), 1, sole.line);
    return s;
}

ShoeDrawing ankleBoots()
{
    const Ink boot{hex(0xbb8a62), hex(0x6b4427)}, heel{hex(0x5b3b2b), hex(0x2c1a12)};
    ShoeDrawing s;
    const std::vector<Point> shaft = footBelow(536, 2.6);
    innerShade(s.first, boot, 536);
    // An elastic gusset down the outer side.
    Path gusset;
    gusset.moveTo({19.6, 536.5}).cubicTo({19.8, 543}, {20.6, 549}, {22.4, 554});
    strokeBoth(s.first.lines, gusset, 0.9, boot.line);
    for (double y = 539; y < 553; y += 3) {
        Path rib;
        rib.moveTo({19.8 + (y - 537) * 0.16, y}).lineTo({xAt(shaft, y, 24) - 0.8, y + 0.2});
        strokeBoth(s.first.lines, rib, 0.6, boot.soft(0.45));
    }
    Path welt;  // stitching round the toe
    welt.moveTo({25, 586}).cubicTo({24, 592}, {18, 595}, {11, 592.5});
    strokeBoth(s.first.lines, welt, 0.7, boot.soft(0.5));
    add(s.first, shaft, boot);
    const std::vector<Point> sole = slice(offset(footBelow(560, 2.6), 0.9), 595.5, 700);
    add(s.second, sole, heel);
    return s;
}

ShoeDrawing heels()
{
    const Ink pump{hex(0xd97482), hex(0x8c3242)}, heel{hex(0x5b3a44), hex(0x2a161d)};
    ShoeDrawing s;
    // A pointed pump cut low over the instep, on a slim heel.
    std::vector<Point> shoe = lowCut(573, 583, 587, 1.9);
    // The toe narrowed to a soft point.
    for (Point& p : shoe)
        if (p.y > 588) p.x += (16.8 - p.x) * 0.22 * (p.y - 588) / 12;
    innerShade(s.first, pump, 581);
    Path shine;
    shine.moveTo({22.5, 585}).cubicTo({23.5, 589}, {22.5, 593}, {20, 596});
    strokeBoth(s.first.lines, shine, 1.2, pump.soft(0.3));
    add(s.first, shoe, pump);
    // The stiletto, seen beside the arch on the inside, and the thin sole at the toe.
    Path stiletto;
    stiletto.moveTo({6.9, 587.5}).lineTo({3.4, 588.6}).lineTo({4.6, 600.6}).lineTo({5.6, 600.6}).lineTo({7.2, 591}).close();
    s.second.fills.push_back(bothSides(stiletto));
    stroke(s.second.lines, bothSides(stiletto), 1, heel.line);
    const std::vector<Point> sole = slice(offset(shoe, 0.6), 598.4, 700);
    add(s.second, sole, heel, 1);
    return s;
}

ShoeDrawing sandals()
{
    const Ink bed{hex(0xe3c49b), hex(0x8b6a3e)}, straps{hex(0xe8a0a6), hex(0x9a4e58)};
    ShoeDrawing s;
    // The footbed under the foot, the strap down the instep; straps across the toes and round
    // the ankle with a buckle in the second colour.
    const std::vector<Point> outline = footBelow(560, 1.8);
    const std::vector<Point> base = slice(outline, 596.5, 700);
    add(s.first, base, bed);
    Path t;
    t.moveTo({15.2, 565}).lineTo({18.6, 565}).cubicTo({18.8, 572}, {18.7, 580}, {18.3, 586}).lineTo({15.3, 586});
    t.cubicTo({15.3, 580}, {15.1, 572}, {15.2, 565}).close();
    s.first.fills.push_back(bothSides(t));
    stroke(s.first.lines, bothSides(t), 1, bed.line);
    add(s.second, slice(outline, 584.5, 590), straps, 1.2);
    add(s.second, slice(footBelow(555, 1.6), 561.5, 566.5), straps, 1.2);
    Path buckle;
    buckle.moveTo({22.2, 561.8}).lineTo({25.6, 561.8}).lineTo({25.6, 566.2}).lineTo({22.2, 566.2}).close();
    strokeBoth(s.second.lines, buckle, 1, straps.line);
    return s;
}

ShoeDrawing balletFlats()
{
    const Ink flat{hex(0xf4d2d8), hex(0xb37985)}, bow{hex(0xc0677a), hex(0x7c2f43)};
    ShoeDrawing s;
    const std::vector<Point> shoe = lowCut(576, 584, 587.5, 1.9);
    innerShade(s.first, flat, 582);
    Path toe;  // the soft gather at the toe
    toe.moveTo({12.5, 594.5}).cubicTo({15, 596}, {19, 596}, {22.5, 594});
    strokeBoth(s.first.lines, toe, 0.8, flat.soft(0.4));
    add(s.first, shoe, flat);
    // A bow at the top of the vamp and a binding round the edge.
    const Point c{16.3, 586.2};
    Path loops;
    loops.moveTo(c).cubicTo({13, 582.5}, {10.6, 585}, {11.4, 587.5}).cubicTo({12.4, 589.5}, {14.8, 588}, {c.x, c.y}).close();
    loops.moveTo(c).cubicTo({19.6, 582.5}, {22.2, 585}, {21.3, 587.5}).cubicTo({20.3, 589.5}, {17.8, 588}, {c.x, c.y}).close();
    Path knot = Path::ellipse(c, 1.3, 1.2);
    Path all = loops;
    all.append(knot);
    Path bothBows = withMirror(all);
    s.second.fills.push_back(bothBows);
    stroke(s.second.lines, bothBows, 1, bow.line);
    const std::vector<Point> sole = slice(offset(shoe, 0.6), 598.3, 700);
    add(s.second, sole, bow, 1);
    return s;
}

ShoeDrawing kneeBoots()
{
    const Ink boot{hex(0x7b5442), hex(0x3c2317)}, cuff{hex(0xcaa57e), hex(0x6c4a2b)};
    ShoeDrawing s;
    const std::vector<Point> shaft = footBelow(438, 2.4);
    innerShade(s.first, boot, 440);
    fillBoth(s.first.lines, band(sampleSmooth({{30, 450}, {31, 490}, {27, 525}, {22, 556}}, 6), 3, 0.4), boot.shade());
    Path seam;  // the shaft's seam and the stitched heel counter
    seam.moveTo({21, 445}).cubicTo({22, 480}, {20, 520}, {18.5, 556});
    strokeBoth(s.first.lines, seam, 0.8, boot.soft(0.45));
    Path ankle;
    ankle.moveTo({12, 566}).cubicTo({16, 569}, {21, 569}, {24.5, 566});
    strokeBoth(s.first.lines, ankle, 0.8, boot.soft(0.45));
    add(s.first, shaft, boot);
    // A turned suede cuff at the top, the sole and a block heel.
    add(s.second, slice(offset(footBelow(436, 2.4), 0.8), 437, 452), cuff, 1.3);
    Path nap;
    for (double x = 15; x < 35; x += 3.3) nap.moveTo({x, 441}).lineTo({x + 0.4, 449});
    strokeBoth(s.second.lines, nap, 0.6, cuff.soft(0.35));
    const std::vector<Point> sole = slice(offset(footBelow(560, 2.4), 0.9), 595.5, 700);
    add(s.second, sole, cuff);
    return s;
}

stage::GraphicsData zoneFill(const Zone& z, Rgba colour)
{
    stage::GraphicsData g;
    for (const Path& p : z.fills) fill(g, p, colour);
    return g;
}

}  // namespace

const Layer& shoes()
{
    static const Layer layer = [] {
        std::vector<stage::GraphicsData> shapes, lines, shapes2, lines2;
        for (auto draw : {sneakers, ankleBoots, heels, sandals, balletFlats, kneeBoots}) {
            ShoeDrawing s = draw();
            shapes.push_back(zoneFill(s.first, s.first.colour));
            lines.push_back(std::move(s.first.lines));
            shapes2.push_back(zoneFill(s.second, s.second.colour));
            lines2.push_back(std::move(s.second.lines));
        }
        Layer l;
        l.add(std::string(d::kShapes), std::move(shapes)).add(std::string(d::kLines), std::move(lines));
        l.add(std::string(d::kShapes2), std::move(shapes2)).add(std::string(d::kLines2), std::move(lines2));
        return l;
    }();
    return layer;
}

}  // namespace art::wardrobe
