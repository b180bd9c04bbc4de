// The ribbons of panel 15's first tab: bows, a bow tie, a rosette, lace and ruffled trims,
// a streamer, a ribbon heart and a ribbon rose, pompoms, and a sparkling bow; larger than the
// patches (about 50 units), the size of a bow on a waist or a trim along a hem. The folds and
// creases are in `lines`, so they follow the chosen colour. Peers: FabricKit.h.
#include <cmath>

#include "art/draggies/FabricKit.h"
#include "art/kit/Band.h"
#include "art/kit/Palette.h"

namespace art::draggies {

namespace {

using namespace fabric;

constexpr double kPi = 3.14159265358979323846;

// A bow: tails first, then the two loops over them, then the knot; `span` across.
std::vector<Part> bowParts(double span, double tailLength, double tailSwing)
{
    // Loop control points reach h above the middle and 0.7 h below it: a span of 48 gives h =
    // 17.28, so from about -17.3 to 12.1. bowFolds repeats the 0.36 factor, and the two must
    // change together.
    const double h = span * 0.36;
    std::vector<Part> parts;
    for (double s : {-1.0, 1.0}) {
        const double tx = s * (span * 0.22 + tailSwing);
        parts.push_back({rounded({{s * 1.5, 0}, {s * span * 0.14, 2}, {tx + s * span * 0.1, tailLength},
                                  {tx + s * span * 0.02, tailLength - 4}, {tx - s * span * 0.06, tailLength + 1},
                                  {s * -1.5, 3}},
                                 1.6),
                         0, 2.2});
    }
    // The order of the list matters beyond stacking: two tails, two loops, one knot. floppyBow
    // drops the first two entries by position, so a part added ahead of the loops would shift its
    // cut.
    for (double s : {-1.0, 1.0})
        parts.push_back({smoothLoop({{s * 2, -2.5}, {s * span * 0.28, -h}, {s * span * 0.5, -h * 0.65}, {s * span * 0.5, h * 0.45},
                                     {s * span * 0.3, h * 0.7}, {s * 2, 2.5}}),
                         0, 3.5});
    // The loops begin 2 units either side of the middle, and the knot, coming last, covers that
    // gap: at span 48 it reaches 4.32 each way.
    parts.push_back({roundRect({-span * 0.09, -h * 0.42, span * 0.18, h * 0.84}, span * 0.05), 0, 1.6});
    return parts;
}

// The folds of a bow's loops, running into the knot.
void bowFolds(FabricPiece& f, double span, Cloth c)
{
    const double h = span * 0.36;
    // The folds end at span * 0.1, just outside the knot's half width of span * 0.09. They fit
    // only if the caller passes the same span it gave bowParts.
    for (double s : {-1.0, 1.0}) {
        detail(f, smoothLine({{s * span * 0.38, -h * 0.5}, {s * span * 0.22, -h * 0.2}, {s * span * 0.1, -1}}), c, 1.0, 0.7);
        detail(f, smoothLine({{s * span * 0.4, h * 0.3}, {s * span * 0.22, h * 0.15}, {s * span * 0.1, 1}}), c, 1.0, 0.5);
    }
}

DraggieArt bigBow()
{
    FabricPiece f;
    Cloth c = cloth(0xe0578a);
    sewParts(f, bowParts(48, 24, 2), c, c, 0);
    bowFolds(f, 48, c);
    return f.art();
}

DraggieArt floppyBow()
{
    FabricPiece f;
    Cloth c = cloth(0x8fd8d2);
    // Long tails that wave down, then a smaller bow over them.
    std::vector<Part> parts;
    for (double s : {-1.0, 1.0}) {
        Line spine = smoothLine({{s * 2, 0}, {s * 9, 10}, {s * 6, 20}, {s * 13, 32}});
        parts.push_back({bandAlong(spine, [](double t) { return 3.2 + 1.2 * t; }), 0, 2});
    }
    auto bow = bowParts(40, 6, 0);
    // Only the loops and the knot are taken, so the tail length 6 and swing 0 passed above have no
    // effect on the drawing. Appending them puts them over the long tails.
    parts.insert(parts.end(), bow.begin() + 2, bow.end());
    sewParts(f, parts, c, c, 0);
    bowFolds(f, 40, c);
    return f.art();
}

DraggieArt bowTie()
{
    FabricPiece f;
    Cloth c = cloth(0x3d6fc4);
    std::vector<Part> parts;
    for (double s : {-1.0, 1.0})
        parts.push_back({rounded({{s * 3, -4}, {s * 21, -12}, {s * 23, 0}, {s * 21, 12}, {s * 3, 4}}, 3.5), 0, 3});
    parts.push_back({roundRect({-4.5, -6.5, 9, 13}, 3), 0, 1.5});
    sewParts(f, parts, c, c, 0);
    for (double s : {-1.0, 1.0}) {
        detail(f, {{s * 7, -3}, {s * 16, -6}}, c, 1.0, 0.6);
        detail(f, {{s * 7, 3}, {s * 16, 6}}, c, 1.0, 0.6);
    }
    // Polka dots that keep their white.
    for (Point p : {Point{-15, -2}, Point{-10, 5}, Point{-18, 6}, Point{15, -2}, Point{10, 5}, Point{18, 6}, Point{-12, -7}, Point{12, -7}})
        dot(f.shapes2, p, 1.3, hex(0xfffdf8));
    return f.art();
}

DraggieArt rosette()
{
    FabricPiece f;
    Cloth c = cloth(0x6fa3e6);
    std::vector<Part> parts;
    for (double s : {-1.0, 1.0})
        parts.push_back({rounded({{s * 2, 4}, {s * 10, 6}, {s * 14, 28}, {s * 9, 24}, {s * 5, 29}, {s * -2, 8}}, 1.2), 0, 2});
    parts.push_back({flower({0, -4}, 18, 15, 19, 0), 0, 3.5});
    sewParts(f, parts, c, c, 0);
    for (int k = 0; k < 18; ++k) {
        // Angles start straight up and turn clockwise, offset by half of the 20 degree step: k = 0
        // gives 10 degrees and k = 4 gives 90, a crease from (11, -4) to (16.5, -4). Starting at
        // 11 clears the gold disc of radius 9.5 sewn on afterwards.
        double t = 2 * kPi * (k + 0.5) / 18;
        detail(f, {{-0 + 11 * std::sin(t), -4 - 11 * std::cos(t)}, {16.5 * std::sin(t), -4 - 16.5 * std::cos(t)}}, c, 0.8, 0.55);
    }
    Cloth gold = cloth(0xf6c244);
    appliqué(f, circle({0, -4}, 9.5), gold, 2, 2);
    appliqué(f, star({0, -4}, 5.5, 2.5, 5, 0, 0.2), cloth(0xfff1c2));
    return f.art();
}

DraggieArt laceTrim()
{
    FabricPiece f;
    Cloth c = cloth(0xfffdf8);
    // A straight band with a scalloped lower edge and eyelets in each scallop.
    const int scallops = 6;
    const double left = -27, right = 27, top = -9, base = 4, depth = 6;
    std::vector<Point> outline = {{left, top}, {right, top}, {right, base}};
    // The outline has already run along the top to the right-hand corner, so the scallops are
    // added from right to left, k = 5 down to 0. Counting up would make the edge cross itself.
    for (int k = scallops; k-- > 0;) {
        // The arc goes from 90 degrees (right) through 180 (down) to 270 (left), continuing the
        // direction of the outline. Each scallop is 54 / 6 = 9 wide, so k = 5 is centred at 22.5
        // and runs from 27 to 18.
        Line bump = arc({left + (k + 0.5) * (right - left) / scallops, base}, (right - left) / scallops / 2, depth, 90, 270);
        outline.insert(outline.end(), bump.begin(), bump.end());
    }
    Loop l = rounded(outline, 0.6);
    std::vector<Loop> holes;
    for (int k = 0; k < scallops; ++k) holes.push_back(circle({left + (k + 0.5) * (right - left) / scallops, base + 1.5}, 1.6));
    // Twelve small eyelets, two to a scallop, run from -24.75 to 24.75. The 4.5 is 54 / 12 written
    // out and 2.25 is half of it, so both need changing by hand with the width or the scallop
    // count.
    for (int k = 0; k < scallops * 2; ++k) holes.push_back(circle({left + 2.25 + k * 4.5, -1.5}, 0.9));
    rim(f.lines, l, 1.6, withAlpha(c.line, 0.2));
    std::vector<Loop> loops{l};
    // Each hole is wound against the outline so that the fill leaves it open.
    for (const auto& h : holes) loops.push_back(reversed(h));
    fillLoops(f.shapes, loops, c.fill);
    strokeLoop(f.lines, l, kOutline * 0.85, c.line);
    for (const auto& h : holes) strokeLoop(f.lines, h, 0.7, c.line);
    stitchLine(f.lines, {{left + 1.5, top + 2.5}, {right - 1.5, top + 2.5}}, kStitchWidth, withAlpha(c.line, 0.8));
    return f.art();
}

DraggieArt ruffle()
{
    FabricPiece f;
    Cloth c = cloth(0xffbfd0);
    // A gathered band: a straight top, a billowing hem, folds from the gathers.
    std::vector<Point> outline = {{-26, -10}, {26, -10}};
    Line hem = art::wavy({{27, 8}, {0, 8}, {-27, 8}}, 2.6, 5.5);
    outline.insert(outline.end(), hem.begin(), hem.end());
    Loop l = rounded(outline, 1);
    cutOut(f, l, c, 0);
    // Ten folds run from x = -23.5 to 23.3. They start at y = -6, the lower edge of the band added
    // below, so they seem to come out from under it.
    for (int k = 0; k < 10; ++k) {
        double x = -23.5 + k * 5.2;
        detail(f, smoothLine({{x, -6}, {x + 0.8, 0}, {x - 0.2, 7}}), c, 0.9, 0.55);
    }
    Loop band = roundRect({-27, -12, 54, 6}, 2);
    fillLoop(f.shapes, band, c.fill);
    strokeLoop(f.lines, band, kOutline, c.line);
    stitchLine(f.lines, {{-24.5, -9}, {24.5, -9}}, kStitchWidth, withAlpha(c.line, 0.9));
    return f.art();
}

DraggieArt streamer()
{
    FabricPiece f;
    Cloth c = cloth(0xffe07a);
    Line spine = smoothLine({{-24, -18}, {-12, -20}, {-4, -10}, {-12, 0}, {-2, 8}, {10, 2}, {14, 12}, {24, 20}});
    Loop ribbon = bandAlong(spine, [](double t) { return 3.6 - 0.8 * t; });
    cutOut(f, ribbon, c, 0);
    stitchLine(f.lines, spine, kStitchWidth, withAlpha(c.line, 0.8), 2.0, 1.6);
    return f.art();
}

DraggieArt ribbonHeart()
{
    FabricPiece f;
    Cloth c = cloth(0xf0654f);
    // A ribbon laid in a heart, its ends crossing below the point.
    std::vector<Part> parts;
    for (double s : {-1.0, 1.0})
        parts.push_back({rounded({{s * 1, 12}, {s * 6, 16}, {s * 12, 25}, {s * 7, 23}, {s * 4, 27}, {s * -3, 15}}, 1.2), 0, 1.8});
    // The inner heart is a hole, 33 wide inside 44, which leaves a ribbon about 5.5 wide at the
    // sides. The explicit true is the outline flag, spelled out to reach the holes field after it.
    parts.push_back({heart({0, -3}, 44, 38), 0, 3, true, {heart({0, -2}, 33, 27)}});
    sewParts(f, parts, c, c, 2.6);
    return f.art();
}

DraggieArt ribbonRose()
{
    FabricPiece f;
    Cloth c = cloth(0xe0578a);
    // A ribbon rolled into a rose: rings of petals round a spiral heart.
    std::vector<Part> petals;
    for (int k = 0; k < 7; ++k) {
        double a = 360.0 * k / 7;
        petals.push_back({rotated(ellipse({0, -10}, 8.5, 8), a, {0, 0}), 0, 2.5});
    }
    petals.push_back({circle({0, 0}, 11), 0, 2.5});
    sewParts(f, petals, c, c, 0);
    detail(f, arc({0, 0}, 7, 6.5, 200, 520), c, 1.3, 0.85);
    detail(f, arc({0.5, -0.5}, 3.5, 3, 20, 330), c, 1.2, 0.85);
    // Two leaves tucked under it, kept green.
    const Cloth green = cloth(0x7fc47a);
    for (double s : {-1.0, 1.0}) {
        // The leaves are sewn on after the rose and would lie over it, so a disc of 17.5 is cut
        // from them. The petals reach 10 + 8 = 18, which closes the join.
        Loop leafShape = minus(smoothLoop({{s * 10, 10}, {s * 20, 7}, {s * 28, 15}, {s * 17, 19}}), circle({0, 0}, 17.5));
        appliqué(f, leafShape, green, 0, 1.5);
        strokeLine(f.lines2, {{s * 18, 12}, {s * 24, 15}}, 0.9, green.line);
    }
    return f.art();
}

DraggieArt pomPoms()
{
    FabricPiece f;
    Cloth c = cloth(0xf6c244);
    Loop band = roundRect({-27, -12, 54, 7}, 2);
    cutOut(f, band, c, 0);
    stitchLine(f.lines, {{-24.5, -8.5}, {24.5, -8.5}}, kStitchWidth, withAlpha(c.line, 0.9));
    std::vector<Part> poms;
    for (int k = 0; k < 5; ++k) {
        double x = -22 + k * 11;
        // The cord is listed before its pompom so that the ball lies over it. It starts at y = -6,
        // inside the band that ends at -5, and stops at 0, about where the ball centred on 5
        // begins.
        poms.push_back({roundRect({x - 0.6, -6, 1.2, 6}, 0.6), 0, 0});
        poms.push_back({flower({x, 5}, 11, 4.4, 5.4, k * 9.0), 0, 2});
    }
    sewParts(f, poms, c, c, 0);
    return f.art();
}

DraggieArt sparkleBow()
{
    FabricPiece f;
    Cloth c = cloth(0xcdb8f5);
    sewParts(f, bowParts(44, 20, 1), c, c, 0);
    bowFolds(f, 44, c);
    Loop pearl = circle({0, 0}, 3.6);
    appliqué(f, pearl, cloth(0xfdf6ee), 0, 1.6);
    dot(f.lines2, {-1.2, -1.4}, 1, colours::kWhite);
    // The twinkle fields have to be set before art(), which makes the returned piece from f.
    f.twinkle = true;
    f.twinkleAt = {14, -12};
    f.twinkleSize = 5.5;
    return f.art();
}

}  // namespace

// The table is built once, on the first call, and handed out by reference. It holds functions, not
// drawings, so a motif is drawn only when its function is called.
const std::vector<DraggieRow>& fabricRibbonRows()
{
    static const std::vector<DraggieRow> rows = {
        {"fabricBow", bigBow},           {"fabricFloppyBow", floppyBow},     {"fabricBowTie", bowTie},
        {"fabricRosette", rosette},         {"fabricLaceTrim", laceTrim, 0.94},
        {"fabricRuffle", ruffle, 0.93},        {"fabricStreamer", streamer},       {"fabricRibbonHeart", ribbonHeart},
        {"fabricRibbonRose", ribbonRose, 0.92}, {"fabricPomPoms", pomPoms, 0.92},        {"fabricSparkleBow", sparkleBow},
    };
    return rows;
}

}  // namespace art::draggies
