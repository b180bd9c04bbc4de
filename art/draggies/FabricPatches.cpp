// The patches of panel 15's second tab: stitched patches and pockets, lace, fruit and sweets,
// little creatures and badges, about 30 units across so thirty fit the tab at their size on the
// doll. Parts that keep their colours whatever the strip says (a cherry's stem, a wafer cone, a
// rainbow's bands) are the second zone. Peers: FabricKit.h.
#include <cmath>

#include "art/draggies/FabricKit.h"
#include "art/kit/Palette.h"

namespace art::draggies {

namespace {

using namespace fabric;

constexpr double kPi = 3.14159265358979323846;
const Cloth kLeaf = cloth(0x7fc47a);
// Lends only its line colour, since the cherry and apple stems are plain strokes with no fill.
const Cloth kStem = cloth(0x8a6a4a);

DraggieArt squarePatch()
{
    FabricPiece f = cutPiece(rotated(roundRect({-14, -14, 28, 28}, 3), -4), 0xff9f8a);
    Cloth c = cloth(0xff9f8a);
    // Cross stitches at the corners.
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) {
            // The square is tilted by -4 degrees about the origin, so the cross centres, 8 units
            // out, turn by the same angle to stay in its corners. rotated() takes a loop, hence
            // the one-point loop and the [0]. The arms are added after the turn and stay at 45
            // degrees to the screen.
            Point p = rotated({Point{sx * 8, sy * 8}}, -4)[0];
            detail(f, {{p.x - 2, p.y - 2}, {p.x + 2, p.y + 2}}, c, 1.0);
            detail(f, {{p.x - 2, p.y + 2}, {p.x + 2, p.y - 2}}, c, 1.0);
        }
    return f.art();
}

DraggieArt roundPatch()
{
    FabricPiece f;
    Cloth c = cloth(0xa9ccf5);
    cutOut(f, circle({0, 0}, 15), c);
    // A blanket stitch round the edge.
    for (int k = 0; k < 20; ++k) {
        // Angle 0 is up and grows clockwise, because y runs down: x is sin, y is -cos. The 20
        // strokes stand 18 degrees apart and run from the edge at 15 in to 11.5, so they cross the
        // running stitch that cutOut leaves at 15 - 2.6 = 12.4.
        double t = 2 * kPi * k / 20;
        detail(f, {{15 * std::sin(t), -15 * std::cos(t)}, {11.5 * std::sin(t), -11.5 * std::cos(t)}}, c, 0.9);
    }
    return f.art();
}

DraggieArt heartPatch()
{
    FabricPiece f = cutPiece(roundRect({-14, -14, 28, 28}, 4), 0xfff1c2);
    // The square is the first zone and takes the chosen colour; the heart goes to the second and
    // stays pink, with its own stitch 2 units inside its edge.
    appliqué(f, heart({0, 0.5}, 17, 15), cloth(0xe0578a), 2, 2);
    return f.art();
}

DraggieArt starPatch()
{
    FabricPiece f = cutPiece(circle({0, 0}, 15), 0x3d6fc4);
    // A five-pointed star with a tip up reaches 10 above its centre but only about 8.1 below (10 x
    // cos 36), so a centre at y = 1 leaves it spanning about -9 to 9 and looking level in the
    // circle.
    appliqué(f, star({0, 1}, 10, 4.6, 5, 0, 0.18), cloth(0xffe07a), 0, 1.5);
    return f.art();
}

DraggieArt pocket()
{
    FabricPiece f;
    Cloth c = cloth(0xa9ccf5);
    cutOut(f, rounded({{-13, -14}, {13, -14}, {13, 9}, {0, 16}, {-13, 9}}, 2.5), c);
    // The flap, stitched on, and a button.
    Loop flap = rounded({{-14, -15}, {14, -15}, {14, -6}, {0, -1}, {-14, -6}}, 2.5);
    // The flap is drawn by hand into the first zone's layers: it takes the chosen colour like the
    // pocket, but gets no rim of its own and a single open row of stitches instead of a ring.
    fillLoop(f.shapes, flap, c.fill);
    shade(f.lines, flap, 2.5, withAlpha(c.line, kShadeAlpha));
    strokeLoop(f.lines, flap, kOutline, c.line);
    // Follows the V of the flap's lower edge, 3 units above its point: the stitch turns at y = -4,
    // the flap at -1.
    stitchLine(f.lines, {{-11.5, -8}, {0, -4}, {11.5, -8}}, kStitchWidth, withAlpha(c.line, 0.9));
    appliqué(f, circle({0, -4.5}, 2.6), cloth(0xfffdf8));
    return f.art();
}

DraggieArt roundPocket()
{
    FabricPiece f;
    Cloth c = cloth(0xf58fb0);
    std::vector<Point> u = {{-14, -13}, {14, -13}, {14, 2}};
    // From 90 to 270 degrees the arc starts at the right (14, 2), passes the bottom (0, 15) and
    // ends at the left (-14, 2). That carries on clockwise from the top corners, so the outline
    // does not cross itself.
    Line bottom = arc({0, 2}, 14, 13, 90, 270);
    u.insert(u.end(), bottom.begin(), bottom.end());
    u.push_back({-14, 2});
    cutOut(f, rounded(u, 1.5), c);
    // The turned-down hem.
    detail(f, {{-13.5, -7}, {13.5, -7}}, c, 1.2, 0.9);
    return f.art();
}

DraggieArt heartPocket()
{
    FabricPiece f;
    Cloth c = cloth(0xcdb8f5);
    cutOut(f, heart({0, 1}, 30, 28), c);
    // The hem sags like an opening seen from the front: y is -6 at the ends and -3.5 in the
    // middle.
    detail(f, smoothLine({{-13, -6}, {-6, -4}, {0, -3.5}, {6, -4}, {13, -6}}), c, 1.2, 0.9);
    return f.art();
}

DraggieArt elbowPatch()
{
    FabricPiece f = cutPiece(ellipse({0, 0}, 12, 17), 0xb89a7a);
    Cloth c = cloth(0xb89a7a);
    // A second, fainter row on the same ellipse. cutPiece has already stitched at its default 2.6,
    // so the two rows run 2.9 apart; a change to one inset moves the gap.
    stitches(f.lines, ellipse({0, 0}, 12, 17), 5.5, kStitchWidth, withAlpha(c.line, 0.7));
    return f.art();
}

DraggieArt denimPatch()
{
    FabricPiece f;
    Cloth c = cloth(0x6fa3e6);
    // A torn edge, double stitched, with frayed threads.
    std::vector<Point> torn = {{-14, -15}, {-6, -13}, {2, -15}, {9, -13}, {14, -15}, {13, -6}, {15, 3}, {13, 15},
                               {4, 13}, {-4, 15}, {-13, 14}, {-15, 5}, {-13, -4}};
    Loop l = rounded(torn, 1.2);
    // An inset of 0 turns off cutOut's own stitch in the line colour, leaving room for the two
    // yellow rows below.
    cutOut(f, l, c, 0);
    stitches(f.lines, l, 3, kStitchWidth, withAlpha(hex(0xf6c244), 0.95));
    stitches(f.lines, l, 5.2, kStitchWidth, withAlpha(hex(0xf6c244), 0.95));
    // These four points are copied from `torn`, so a thread stays rooted in the edge only while
    // both lists agree. The sign of y picks the way out: (-6, -13) runs up to (-5, -16), (4, 13)
    // down to (5, 16).
    for (Point p : {Point{-6, -13}, Point{9, -13}, Point{4, 13}, Point{-13, 14}})
        detail(f, {p, {p.x + 1, p.y + (p.y < 0 ? -3 : 3)}}, c, 0.8, 0.7);
    return f.art();
}

// A lace edge: scallops with eyelets round them.
void lace(FabricPiece& f, const Loop& base, int bumps, Cloth c)
{
    std::vector<Loop> holes;
    const Loop body = scalloped(base, bumps, 3);
    // The eyelets' centres lie on this line, 3.2 inside the base, while the bumps stand 3 outside
    // it.
    const Loop inner = offset(base, -3.2);
    const double total = length(inner, true);
    double run = 0;
    size_t next = 0;
    // Walks the inner line and sets eyelet k at the first point past (k + 0.5) / bumps of its
    // length. For the doily the line has radius 9.8 and is about 61.6 long, so 14 eyelets stand
    // about 4.4 apart, the first at 2.2. One point yields one eyelet at most, so points must be
    // closer together than that step. The closing side counts in `total` but is not walked, so it
    // must be shorter than half a step or the last eyelet is missed.
    for (size_t i = 0; i < inner.size() && next < size_t(bumps); ++i) {
        if (i > 0) run += std::hypot(inner[i].x - inner[i - 1].x, inner[i].y - inner[i - 1].y);
        if (run >= total * (double(next) + 0.5) / bumps) {
            holes.push_back(circle(inner[i], 1.25));
            ++next;
        }
    }
    rim(f.lines, body, 1.6, withAlpha(c.line, 0.2));
    std::vector<Loop> loops{body};
    // Run backwards, the eyelets cut real holes in the fill and the garment shows through them.
    // The strokes below use the loops as they were, since direction matters only to the fill.
    for (const auto& h : holes) loops.push_back(reversed(h));
    fillLoops(f.shapes, loops, c.fill);
    strokeLoop(f.lines, body, kOutline * 0.85, c.line);
    for (const auto& h : holes) strokeLoop(f.lines, h, 0.8, c.line);
    // At 6 inside the base the row lies 2.8 further in than the eyelets' centres and clears their
    // 1.25 radius by about 1.5.
    stitches(f.lines, base, 6, kStitchWidth, withAlpha(c.line, 0.7), 1.6, 1.2);
}

DraggieArt doily()
{
    FabricPiece f;
    Cloth c = cloth(0xfffdf8);
    lace(f, circle({0, 0}, 13), 14, c);
    // Six rays 60 degrees apart end at radius 6, just short of the stitch row that lace() leaves
    // at 13 - 6 = 7.
    for (int k = 0; k < 6; ++k) {
        double t = 2 * kPi * k / 6;
        detail(f, {{2.5 * std::sin(t), -2.5 * std::cos(t)}, {6 * std::sin(t), -6 * std::cos(t)}}, c, 0.8, 0.6);
    }
    // The tiny inset puts the dashes practically on the circle of radius 3, where they cross the
    // rays, which start at 2.5.
    stitches(f.lines, circle({0, 0}, 3), 0.01, kStitchWidth, withAlpha(c.line, 0.7), 1.2, 1.0);
    return f.art();
}

DraggieArt laceHeart()
{
    FabricPiece f;
    lace(f, heart({0, 1}, 26, 23), 13, cloth(0xffe3ea));
    return f.art();
}

DraggieArt cherry()
{
    FabricPiece f;
    Cloth red = cloth(0xd93b3b);
    // The centres are about 14.1 apart and the radii add up to 15, so the cherries overlap
    // slightly. That is why they go through sewParts, which gives them one silhouette, and not
    // through two calls of cutOut.
    std::vector<Part> fruit = {{circle({-7, 8}, 7.5), 0, 2.5}, {circle({7, 10}, 7.5), 0, 2.5}};
    sewParts(f, fruit, red, red, 0);
    // Glints in fixed white, 2.5 left and 3 up from each cherry's centre, on the side the light
    // comes from.
    for (Point p : {Point{-9.5, 5}, Point{4.5, 7}}) fillLoop(f.shapes2, ellipse(p, 1.6, 2.4, 30), withAlpha(colours::kWhite, 0.7));
    // Both stems start just inside the fruit, 7.1 and 7 from centres of radius 7.5, so no gap
    // shows at the joint. They meet at (3, -15), where the leaf also begins.
    strokeLine(f.lines2, smoothLine({{-6, 1}, {-3, -8}, {3, -15}}), 1.6, kStem.line);
    strokeLine(f.lines2, smoothLine({{7, 3}, {6, -6}, {3, -15}}), 1.6, kStem.line);
    appliqué(f, smoothLoop({{3, -15}, {9, -19}, {15, -16}, {9, -12}}), kLeaf);
    return f.art();
}

DraggieArt strawberry()
{
    FabricPiece f;
    Cloth c = cloth(0xf0654f);
    cutOut(f, smoothLoop({{0, -10}, {11, -11}, {13, -3}, {8, 8}, {0, 15}, {-8, 8}, {-13, -3}, {-11, -11}}), c, 0);
    // The seeds go in `lines`, not `shapes`, so that they lie over the berry's shading, but they
    // bring their own cream colour.
    for (Point p : {Point{-6, -4}, Point{0, -5}, Point{6, -4}, Point{-3, 1}, Point{3, 1}, Point{-6, 4}, Point{6, 4},
                    Point{0, 6}, Point{-2, 10}, Point{2, 10}})
        fillLoop(f.lines, ellipse(p, 0.8, 1.2), withAlpha(hex(0xfff1c2), 0.95));
    // Turned by 180 degrees, the star points a tip down the berry and serves as its leaves. The
    // stalk below is stroked after it, into lines2, to lie over the leaf's outline.
    appliqué(f, star({0, -11}, 8, 3.4, 5, 180, 0.25), kLeaf);
    strokeLine(f.lines2, {{0, -14}, {1, -18}}, 1.6, kLeaf.line);
    return f.art();
}

DraggieArt apple()
{
    FabricPiece f;
    Cloth c = cloth(0xd93b3b);
    Loop body = smoothLoop({{0, -8}, {7, -12}, {13, -7}, {13, 4}, {7, 13}, {0, 11}, {-7, 13}, {-13, 4}, {-13, -7}, {-7, -12}});
    cutOut(f, body, c);
    fillLoop(f.shapes2, ellipse({-7, -4}, 2, 3.6, 20), withAlpha(colours::kWhite, 0.6));
    // Starts at (0, -8), the dip between the shoulders in `body`; move the two together.
    strokeLine(f.lines2, smoothLine({{0, -8}, {0.5, -13}, {2, -16}}), 1.8, kStem.line);
    appliqué(f, smoothLoop({{2, -13}, {8, -17}, {13, -15}, {8, -11}}), kLeaf);
    return f.art();
}

DraggieArt lemon()
{
    FabricPiece f;
    Cloth rind = cloth(0xffe07a);
    cutOut(f, circle({0, 0}, 14.5), rind, 0);
    // The pale pith and the segments, fixed, inside the rind the strip colours.
    Cloth pith = cloth(0xfffbe6);
    // Leaves a ring of rind 3 units wide, from 11.5 to 14.5, in the first zone.
    appliqué(f, circle({0, 0}, 11.5), pith);
    for (int k = 0; k < 8; ++k) {
        double a = 360.0 * k / 8;
        // One wedge is turned in steps of 45 degrees about the centre. Its outer corners lie about
        // 19.8 degrees either side of its axis, under the 22.5 that half a step allows, so pith
        // shows between neighbours. They reach 10.6 from the centre, inside the pith's 11.5.
        Loop seg = rotated(rounded({{0, -1.5}, {-3.6, -10}, {3.6, -10}}, 1.4), a, {0, 0});
        appliqué(f, seg, cloth(0xfff1a0));
    }
    return f.art();
}

DraggieArt watermelon()
{
    FabricPiece f;
    Cloth flesh = cloth(0xf58fb0);
    Line top = {{-16, -6}, {16, -6}};
    Line bottomArc = arc({0, -6}, 16, 18, 90, 270);
    std::vector<Point> slice = top;
    // The top edge runs left to right and the arc goes on from its right end, down and round to
    // the left, so the slice is one clockwise outline.
    slice.insert(slice.end(), bottomArc.begin(), bottomArc.end());
    Loop whole = rounded(slice, 1);
    cutOut(f, whole, flesh, 0);
    // The rind along the curve, in fixed greens.
    Line outerArc = arc({0, -6}, 16, 18, 90, 270), innerArc = arc({0, -6}, 12.5, 14.5, 90, 270);
    Loop rindBand = outerArc;
    // The inner arc is added from its far end, so the path goes out along the curve and back
    // inside it. In the same direction, the joining sides would cross the slice and the band would
    // cross itself.
    rindBand.insert(rindBand.end(), innerArc.rbegin(), innerArc.rend());
    appliqué(f, rindBand, cloth(0x3f9a5c));
    for (Point p : {Point{-6, -1}, Point{0, 2}, Point{6, -1}, Point{-3, 5}, Point{3, 5}})
        fillLoop(f.lines, ellipse(p, 1.1, 1.8), hex(0x3a2a2a, 230));
    return f.art();
}

DraggieArt iceCream()
{
    FabricPiece f;
    Cloth scoop = cloth(0xffbfd0);
    Loop top = smoothLoop({{0, -17}, {9, -14}, {12, -6}, {11, -1}, {7, 1}, {3, -1}, {-1, 1}, {-5, -1}, {-9, 1}, {-12, -3}, {-11, -11}});
    cutOut(f, top, scoop, 0);
    fillLoop(f.shapes2, ellipse({-5, -10}, 2.6, 1.8, -20), withAlpha(colours::kWhite, 0.65));
    Cloth wafer = cloth(0xe9b872);
    Loop cone = rounded({{-10, -1}, {10, -1}, {0, 18}}, 1.5);
    appliqué(f, cone, wafer, 0, 2);
    for (double x : {-6.0, 0.0, 6.0}) {
        strokeLine(f.lines2, {{x - 3, 0}, {x + 4, 10}}, 0.8, withAlpha(wafer.line, 0.8));
        strokeLine(f.lines2, {{x + 3, 0}, {x - 4, 10}}, 0.8, withAlpha(wafer.line, 0.8));
    }
    // Its lowest point, y = -15.4, dips below the top of the scoop, so the cherry sits in the ice
    // cream and does not float.
    appliqué(f, circle({3, -18}, 2.6), cloth(0xd93b3b));
    return f.art();
}

DraggieArt cupcake()
{
    FabricPiece f;
    Cloth icing = cloth(0xcdb8f5);
    Loop swirl = smoothLoop({{0, -17}, {5, -12}, {11, -8}, {14, -1}, {10, 2}, {0, 2}, {-10, 2}, {-14, -1}, {-11, -8}, {-5, -12}});
    cutOut(f, swirl, icing, 0);
    detail(f, smoothLine({{-11, -3}, {-3, -6}, {6, -5}, {11, -3}}), icing, 1.0, 0.7);
    detail(f, smoothLine({{-6, -10}, {0, -12}, {5, -10}}), icing, 1.0, 0.7);
    Cloth wrapper = cloth(0xff9f8a);
    // The wrapper starts at y = 0 and the icing ends at 2, an overlap that leaves no gap between
    // them.
    appliqué(f, rounded({{-12, 0}, {12, 0}, {9, 16}, {-9, 16}}, 1.5), wrapper, 0, 2);
    // The pleats lean in with the sides: the outer ones go from x = 7.5 at the top to 6 at the
    // bottom. They stop 1 unit short of the wrapper's edges at 0 and 16.
    for (double x : {-6.0, -2.0, 2.0, 6.0}) strokeLine(f.lines2, {{x * 1.25, 1}, {x, 15}}, 0.9, withAlpha(wrapper.line, 0.8));
    appliqué(f, circle({0, -18}, 3), cloth(0xd93b3b));
    return f.art();
}

DraggieArt rainbow()
{
    FabricPiece f;
    // The bands stay as they are; the clouds at their feet take the chosen colour.
    const uint32_t bands[] = {0xf0654f, 0xf6c244, 0x7fc47a, 0x6fa3e6, 0xa488e0};
    for (int k = 0; k < 5; ++k) {
        // Each band begins where the last one ended: 16 to 13.4, then to 10.8, 8.2, 5.6 and 3. The
        // two strokes after the loop repeat the 16 and the 3, so a new width or number of bands
        // must change them too.
        const double r0 = 16 - k * 2.6, r1 = r0 - 2.6;
        // The arc runs from the left (270) over the top (360) to the right (450, that is 90 +
        // 360). Written as 90, the end would lie behind the start and not a half turn ahead over
        // the top.
        Line outer = arc({0, 8}, r0, r0, 270, 450), inner = arc({0, 8}, r1, r1, 270, 450);
        Loop band = outer;
        band.insert(band.end(), inner.rbegin(), inner.rend());
        fillLoop(f.shapes2, band, hex(bands[k]));
    }
    strokeLine(f.lines2, arc({0, 8}, 16, 16, 270, 450), 1.2, hex(0x8a5a6a));
    strokeLine(f.lines2, arc({0, 8}, 3, 3, 270, 450), 1.2, hex(0x8a5a6a));
    Cloth clouds = cloth(0xfffdf8);
    std::vector<Part> parts;
    for (double s : {-1.0, 1.0})
        parts.push_back({smoothLoop({{s * 5, 13}, {s * 6, 7}, {s * 10, 4}, {s * 15, 5}, {s * 19, 9}, {s * 18, 14}}), 0, 1.6});
    // The clouds cover the bands' feet, so they are drawn over them as the piece's own cloth.
    FabricPiece cloudPiece;
    sewParts(cloudPiece, parts, clouds, clouds, 0);
    // Plain assignment replaces what was there. That loses nothing here because only shapes2 and
    // lines2 have been drawn so far; first-zone drawing added above this point would vanish.
    f.shapes = cloudPiece.shapes;
    f.lines = cloudPiece.lines;
    return f.art();
}

DraggieArt mushroom()
{
    FabricPiece f;
    Cloth cap = cloth(0xd93b3b);
    cutOut(f, smoothLoop({{0, -14}, {10, -11}, {15, -3}, {14, 2}, {0, 2}, {-14, 2}, {-15, -3}, {-10, -11}}), cap, 0);
    // Tucks 1 unit over the cap's lower edge, from y = 1 to 2, so stalk and cap stay joined.
    appliqué(f, rounded({{-5, 1}, {5, 1}, {6, 15}, {-6, 15}}, 3), cloth(0xfff1c2), 0, 1.5);
    // Pairs a centre with a radius. The pairs are spelled out because a braced list in a range-for
    // needs elements of one type to deduce.
    for (auto [p, r] : {std::pair{Point{-7, -6}, 2.6}, std::pair{Point{3, -9}, 2.0}, std::pair{Point{8, -3}, 1.8},
                        std::pair{Point{-1, -3}, 1.5}})
        appliqué(f, circle(p, r), cloth(0xfffdf8));
    return f.art();
}

DraggieArt bee()
{
    FabricPiece f;
    Cloth body = cloth(0xffe07a);
    Loop b = ellipse({0, 3}, 12, 9);
    cutOut(f, b, body, 0);
    // Two stripes, in the outline's colour, across the body from edge to edge.
    for (double x0 : {-5.5, 1.5}) {
        Loop stripe;
        for (int i = 0; i <= 8; ++i) {
            double x = x0 + 3.6 * i / 8;
            stripe.push_back({x, 3 - 9 * std::sqrt(1 - x * x / 144)});
        }
        for (int i = 8; i >= 0; --i) {
            double x = x0 + 3.6 * i / 8;
            stripe.push_back({x, 3 + 9 * std::sqrt(1 - x * x / 144)});
        }
        fillLoop(f.lines, stripe, withAlpha(body.line, 0.95));
    }
    fillLoop(f.lines, ellipse({9, 1}, 1.2, 1.6), hex(0x2a1d1a));
    Cloth wing = cloth(0xeaf6ff);
    for (double s : {-1.0, 1.0}) appliqué(f, ellipse({s * 5 - 1, -8}, 5, 7, s * 25), wing);
    // The sting starts at (-12, 3), the leftmost point of the body.
    strokeLine(f.lines2, {{-12, 3}, {-15, 4}}, 1.4, hex(0x4a3a2a));
    return f.art();
}

DraggieArt ladybird()
{
    FabricPiece f;
    Cloth shell = cloth(0xd93b3b);
    Loop s = circle({0, 2}, 13);
    cutOut(f, s, shell, 0);
    detail(f, {{0, -10}, {0, 15}}, shell, 1.1, 0.9);
    Cloth black = cloth(0x3a2f34);
    // The second zone lies over the first, so a whole ellipse would cover the top of the shell;
    // the cut makes the head end at the shell's edge. minus() needs outlines that cross twice, as
    // these do: the shell's top at y = -11 runs through the head's centre.
    appliqué(f, minus(ellipse({0, -11}, 8, 6), s), black);
    for (Point p : {Point{-6, -3}, Point{6, -3}, Point{-7, 6}, Point{7, 6}, Point{-3, 11}, Point{3, 11}}) appliqué(f, circle(p, 2.3), black);
    // Drawn into shapes2 after the head, so the eyes lie over its black fill.
    for (double x : {-3.0, 3.0}) dot(f.shapes2, {x, -13}, 1.2, colours::kWhite);
    return f.art();
}

DraggieArt tag()
{
    FabricPiece f;
    Cloth c = cloth(0xfff1c2);
    Loop t = rounded({{-8, -15}, {8, -15}, {13, -9}, {13, 15}, {-13, 15}, {-13, -9}}, 2);
    // The hole is why the tag is built by hand: cutOut fills a single loop and could not leave it
    // open. The steps otherwise follow cutOut, without the shade, and the rim's 1.8 and 0.2 repeat
    // constants private to FabricKit.cpp.
    std::vector<Loop> loops{t, reversed(circle({0, -9}, 2.4))};
    rim(f.lines, t, 1.8, withAlpha(c.line, 0.2));
    fillLoops(f.shapes, loops, c.fill);
    strokeLoop(f.lines, t, kOutline, c.line);
    strokeLoop(f.lines, circle({0, -9}, 2.4), 1.0, c.line);
    stitches(f.lines, t, 2.6, kStitchWidth, withAlpha(c.line, 0.9));
    fillLoop(f.lines, heart({0, 4}, 11, 9.5), withAlpha(hex(0xe0578a), 0.9));
    return f.art();
}

DraggieArt buttons()
{
    FabricPiece f;
    Cloth c = cloth(0xa488e0);
    std::vector<Part> parts = {{circle({-6, -6}, 8.5), 0, 2}, {circle({7, 7}, 7.5), 0, 2}};
    sewParts(f, parts, c, c, 0);
    // Repeats the centres and radii of `parts`, so the two lists must change together.
    for (auto [centre, r] : {std::pair{Point{-6, -6}, 8.5}, std::pair{Point{7, 7}, 7.5}}) {
        strokeLoop(f.lines, circle(centre, r - 2.2), 0.9, withAlpha(c.line, 0.7), {});
        for (double dx : {-2.0, 2.0})
            for (double dy : {-2.0, 2.0}) fillLoop(f.lines, circle({centre.x + dx, centre.y + dy}, 1.0), c.line);
        // The thread joins opposite holes, whose centres are 2 units off in x and y. It goes in
        // the second zone, so it stays cream and lies over the holes.
        strokeLine(f.lines2, {{centre.x - 2, centre.y - 2}, {centre.x + 2, centre.y + 2}}, 1.0, hex(0xfffdf8));
        strokeLine(f.lines2, {{centre.x - 2, centre.y + 2}, {centre.x + 2, centre.y - 2}}, 1.0, hex(0xfffdf8));
    }
    return f.art();
}

DraggieArt plaster()
{
    FabricPiece f;
    Cloth c = cloth(0xf3c9a8);
    // A corner radius of 6, half the strip's height, makes the ends full half circles.
    Loop strip = rotated(roundRect({-16, -6, 32, 12}, 6), -35);
    cutOut(f, strip, c, 0);
    appliqué(f, rotated(roundRect({-5.5, -5, 11, 10}, 2), -35), cloth(0xfbe6d4));
    // The holes are placed on the level strip and then turned by the same -35 degrees as the strip
    // and pad. The nearest ones, at x = 8 and -8, stay clear of the pad, which ends at 5.5.
    for (Point p : {Point{-11, -2}, Point{-11, 2}, Point{-8, 0}, Point{11, -2}, Point{11, 2}, Point{8, 0}})
        fillLoop(f.lines, circle(rotated({p}, -35)[0], 0.7), withAlpha(c.line, 0.7));
    return f.art();
}

DraggieArt badge()
{
    FabricPiece f;
    Cloth c = cloth(0x3fb4b0);
    cutOut(f, smoothLoop({{0, -16}, {8, -14}, {13, -13}, {13, -2}, {9, 8}, {0, 16}, {-9, 8}, {-13, -2}, {-13, -13}, {-8, -14}}), c);
    appliqué(f, star({0, 0}, 8, 3.6, 5, 0, 0.2), cloth(0xfffdf8), 0, 1.2);
    return f.art();
}

DraggieArt flowerPatch()
{
    FabricPiece f = cutPiece(roundRect({-14, -14, 28, 28}, 6), 0x7fc47a);
    appliqué(f, flower({0, 0}, 6, 4.5, 10, 0), cloth(0xfffdf8), 0, 1.4);
    // Covers the middle up to 3.4, inside the petals' notches at 4.5, so a white ring stays round
    // the centre.
    appliqué(f, circle({0, 0}, 3.4), cloth(0xf6c244));
    return f.art();
}

DraggieArt fish()
{
    // Order matters: later parts cover earlier ones, so the tail comes first and its tip at x = -8
    // hides under the body, which starts at -10.
    std::vector<Part> parts = {
        {rounded({{-8, 0}, {-16, -9}, {-15, 9}}, 2.5), 0, 1.5},
        {smoothLoop({{-10, 0}, {-2, -8}, {8, -8}, {15, -1}, {8, 7}, {-2, 7}}), 0, 2.5},
    };
    FabricPiece f;
    Cloth c = cloth(0xff9f8a);
    sewParts(f, parts, c, c, 2.2);
    fillLoop(f.lines, circle({9, -2}, 1.6), c.line);
    // With 0 up and clockwise, 200 to 340 runs up the left side: from about (-0.4, 5.6) through
    // (-3, 0) to (-0.4, -5.6), a gill that bulges toward the tail.
    detail(f, arc({1, 0}, 4, 6, 200, 340), c, 1.0, 0.7);
    appliqué(f, smoothLoop({{-1, -7}, {4, -13}, {8, -8}}), cloth(0xffe07a));
    return f.art();
}

DraggieArt donut()
{
    FabricPiece f;
    Cloth icing = cloth(0xf58fb0);
    Loop dough = circle({0, 0}, 15);
    Loop hole = circle({0, 0}, 4.5);
    Loop glaze = scalloped(circle({0, -0.5}, 11.5), 9, 1.8);
    // The dough round the glaze keeps its baked colour; the glaze takes the chosen one.
    rim(f.lines, dough, 1.8, withAlpha(icing.line, 0.2));
    fillLoops(f.shapes, {glaze, reversed(hole)}, icing.fill);
    strokeLoop(f.lines, glaze, kOutline, icing.line);
    Cloth baked = cloth(0xe9b872);
    // The dough is in the second zone, which lies over the first, so the glaze's shape is cut out
    // of it to let the chosen colour show. The glaze reaches at most 11.5 + 1.8 + 0.5 = 13.8 from
    // the centre, inside the dough's 15, so a ring of dough is left all round.
    fillLoops(f.shapes2, {dough, reversed(glaze)}, baked.fill);
    strokeLoop(f.lines2, dough, kOutline, baked.line);
    strokeLoop(f.lines2, glaze, kOutline * 0.8, baked.line);
    strokeLoop(f.lines2, hole, kOutline, baked.line);
    const uint32_t sprinkles[] = {0xfffdf8, 0xffe07a, 0x8fd8d2, 0xa488e0, 0xfffdf8, 0x7fc47a};
    for (int k = 0; k < 6; ++k) {
        // The sprinkles stand 60 degrees apart, the first at 18, on a circle of radius 8, between
        // the hole at 4.5 and the glaze's edge. Each is turned about its own centre by 40 degrees
        // more than the last, so they look scattered.
        double t = 2 * kPi * (k + 0.3) / 6, r = 8;
        Point p{r * std::sin(t), -r * std::cos(t)};
        fillLoop(f.shapes2, rotated(roundRect({p.x - 2, p.y - 0.7, 4, 1.4}, 0.7), 40.0 * k, p), hex(sprinkles[k]));
    }
    return f.art();
}

DraggieArt catPatch()
{
    FabricPiece f = cutPiece(circle({0, 0}, 15), 0xffbfd0);
    Cloth white = cloth(0xfffdf8);
    Loop head = rounded({{-9, -2}, {-8, -11}, {-3, -6}, {3, -6}, {8, -11}, {9, -2}, {9, 5}, {4, 9}, {-4, 9}, {-9, 5}}, 3);
    appliqué(f, head, white, 0, 1.5);
    // The face goes in lines2 because the head is a second-zone fill, which would cover anything
    // drawn in `lines`.
    for (double s : {-1.0, 1.0}) fillLoop(f.lines2, ellipse({s * 3.6, 0}, 1.1, 1.6), hex(0x3a2a2a));
    fillLoop(f.lines2, rounded({{-1.3, 3}, {1.3, 3}, {0, 4.5}}, 0.4), hex(0xe0578a));
    return f.art();
}

}  // namespace

const std::vector<DraggieRow>& fabricPatchRows()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. A row holds the function and not its drawing, so listing the patches draws
    // nothing.
    static const std::vector<DraggieRow> rows = {
        {"fabricSquarePatch", squarePatch}, {"fabricRoundPatch", roundPatch}, {"fabricHeartPatch", heartPatch},
        {"fabricStarPatch", starPatch},     {"fabricPocket", pocket},         {"fabricRoundPocket", roundPocket},
        {"fabricHeartPocket", heartPocket, 0.96}, {"fabricElbowPatch", elbowPatch}, {"fabricDenimPatch", denimPatch},
        {"fabricDoily", doily, 0.93},             {"fabricLaceHeart", laceHeart, 0.93},   {"fabricCherry", cherry},
        {"fabricStrawberry", strawberry},   {"fabricApple", apple},           {"fabricLemon", lemon},
        {"fabricWatermelon", watermelon, 0.92},   {"fabricIceCream", iceCream},     {"fabricCupcake", cupcake},
        {"fabricRainbow", rainbow, 0.78},         {"fabricMushroom", mushroom, 0.93},     {"fabricBee", bee},
        {"fabricLadybird", ladybird},       {"fabricTag", tag},               {"fabricButtons", buttons},
        {"fabricPlaster", plaster},         {"fabricBadge", badge},           {"fabricFlowerPatch", flowerPatch},
        {"fabricFish", fish, 0.95},               {"fabricDonut", donut},           {"fabricCatPatch", catPatch},
    };
    return rows;
}

}  // namespace art::draggies
