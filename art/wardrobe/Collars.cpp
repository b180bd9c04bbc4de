// The collar styles (styled layer `collar`: `shapes`, `lines`): a Peter Pan collar, a pointed
// shirt collar, a ruffle, a sailor collar, a lace collar and a big bow, each lying round the base
// of the neck (160 to 185) and on the chest, with its inner edge along the neckline so the neck
// shows above it. Each is drawn as its right half and mirrored. Peers: Fitting.h, Jackets.cpp.
#include <cmath>

#include "art/doll/SkinEdge.h"
#include "art/wardrobe/Fitting.h"
#include "art/wardrobe/Wardrobe.h"
#include "art/wardrobe/WardrobeKit.h"
#include "assets/DollContract.h"

namespace art::wardrobe {

namespace {

namespace d = assets::doll;

// The neckline the collars sit on: from the centre front up round the base of the neck to its
// side, then up the side of the neck to where the collar stands behind it.
constexpr Point kNeckFront{0, 178.5};
constexpr Point kNeckSide{14.6, 168};
constexpr Point kStandTop{15.4, 162.5};

Path& neckline(Path& p)
{
    return p.moveTo(kNeckFront).cubicTo({6, 178.3}, {12.5, 174.5}, kNeckSide).lineTo(kStandTop);
}

struct CollarDrawing {
    stage::GraphicsData shapes, lines;
};

// The collar's fill and outline from its closed outline (and any holes through it, outlined
// finely).
CollarDrawing outlined(const Path& both, const Ink& ink, const Path& cutOut = {})
{
    CollarDrawing c;
    Path all = both;
    all.append(cutOut);
    fill(c.shapes, all, ink.fill);
    stroke(c.lines, both, kOutline, ink.line);
    if (!cutOut.empty()) stroke(c.lines, cutOut, 0.7, ink.line);
    return c;
}

// A collar in one piece round the neck: the right half from the centre front of the neckline
// round to the centre of the outer edge, closed with its mirror image (no seam down the middle).
Path wholeRound(const Path& rightHalf) { return clockwise(symmetric(rightHalf)); }

CollarDrawing peterPan()
{
    const Ink ink{hex(0xf8f2ea), hex(0xb3a08e)};
    Path p;
    neckline(p).cubicTo({18, 163}, {24, 166}, {28.5, 171.5});
    p.smoothTo({{33, 181}, {31, 190.5}, {22.5, 197}, {12, 197.5}, {4.5, 192}, {1.2, 184.5}, {0, 179.5}});
    CollarDrawing c = outlined(bothSides(p), ink);
    // The fold where the collar turns over the stand, and a soft shade along the outer edge.
    Path fold;
    fold.moveTo({3, 180.5}).cubicTo({9, 179.5}, {14, 176}, {17, 168});
    stroke(c.lines, withMirror(fold), 0.9, ink.soft(0.45));
    fill(c.lines, withMirror(band({{29.5, 178}, {28.5, 188}, {21, 194.5}, {11, 195}}, 2.6, 0.5)), ink.shade());
    return c;
}

CollarDrawing shirtCollar()
{
    const Ink ink{hex(0xe2ebf4), hex(0x7890ab)};
    Path p;
    neckline(p).cubicTo({19, 163}, {24.5, 165.5}, {28, 170.5});
    p.cubicTo({28.5, 178}, {27, 186}, {25.5, 193});  // the outer edge down to the point
    p.cubicTo({22, 197}, {19, 200}, {16.5, 202.5});  // the point
    p.cubicTo({11, 195}, {5.5, 187}, {1.5, 180.5});  // the front edge back to the button
    p.lineTo({0, 179.5});
    CollarDrawing c = outlined(bothSides(p), ink);
    Path edge;  // topstitching a little inside the edges
    edge.moveTo({26, 172}).cubicTo({26.3, 180}, {25, 187}, {23.5, 192.5}).cubicTo({21, 195.5}, {19, 198}, {17.3, 199.8});
    edge.cubicTo({12.5, 193.5}, {7.5, 186.5}, {3.5, 181});
    for (const Path& side : {edge, edge.mirrored()}) stitches(c.lines, flattened(side, 12), 1.4, 1.1, 0.6, ink.soft(0.6));
    Path fold;  // where the collar folds over its stand
    fold.moveTo({2.5, 180}).cubicTo({8, 178.5}, {13, 175}, {16.5, 168.5});
    stroke(c.lines, withMirror(fold), 0.9, ink.soft(0.5));
    fill(c.lines, withMirror(band({{27, 175}, {26, 184}, {24, 191}}, 2.4, 0.5)), ink.shade());
    button(c.lines, {0, 181.5}, 1.9, ink);
    return c;
}

CollarDrawing ruffle()
{
    const Ink ink{hex(0xf7dde2), hex(0xbf8391)};
    // Two tiers of frill round the neckline, the outer edges scalloped.
    std::vector<Point> outer = wavy({{0, 199}, {13, 197}, {25, 190}, {33, 179}, {33.5, 170}}, 1.6, 6.5, true);
    Path p;
    neckline(p).cubicTo({20, 162.5}, {28, 163}, {33.5, 170});
    for (auto it = outer.rbegin(); it != outer.rend(); ++it) p.lineTo(*it);
    CollarDrawing c = outlined(wholeRound(p), ink);
    std::vector<Point> inner = wavy({{0, 191}, {10, 189.5}, {19, 185}, {25, 177}, {26.5, 168}}, 1.3, 5.5, true);
    stroke(c.lines, withMirror(polyline(inner, false)), 1.1, ink.soft(0.8));
    // Gathers: short folds from the neckline into each tier.
    for (double t : {0.1, 0.3, 0.5, 0.7, 0.9}) {
        Point a{2 + 22 * t, 181 - 10 * t * t}, b{4 + 28 * t, 194 - 20 * t * t};
        Path fold;
        fold.moveTo(a).lineTo({a.x + (b.x - a.x) * 0.55, a.y + (b.y - a.y) * 0.55});
        stroke(c.lines, withMirror(fold), 0.8, ink.soft(0.4));
    }
    fill(c.lines, withMirror(band({{3, 196}, {16, 193}, {27, 185}, {32, 174}}, 2.4, 0.4)), ink.shade());
    return c;
}

CollarDrawing sailor()
{
    const Ink ink{hex(0xf3f5fa), hex(0x3e4f7a)};
    // The square back comes over the shoulders; the fronts run down to a V at the chest.
    Path p;
    p.moveTo({0, 213}).lineTo({3, 207}).cubicTo({7, 196}, {11, 184}, kNeckSide).lineTo(kStandTop);
    p.cubicTo({24, 163.5}, {36, 167}, {47, 172.5});
    p.lineTo({44, 186});
    p.cubicTo({36, 197}, {22, 209}, {8, 222});
    p.lineTo({0, 226});
    CollarDrawing c = outlined(bothSides(p), ink);
    // Two stripes along the edge, and the neckerchief's knot and tails at the V.
    for (double inset : {3.2, 5.4}) {
        Path stripe;
        stripe.moveTo({44.6 - inset * 0.9, 176 + inset * 0.4}).lineTo({42.5 - inset, 185.5});
        stripe.cubicTo({35 - inset * 0.5, 196 - inset * 0.4}, {21, 207 - inset}, {7 + inset * 0.2, 219.5 - inset});
        stroke(c.lines, withMirror(stripe), 1.1, ink.soft(0.85));
    }
    Path tail;
    tail.moveTo({1.5, 219}).cubicTo({5, 224}, {8, 231}, {7.5, 238}).lineTo({3.5, 236}).lineTo({1, 239});
    tail.cubicTo({1.5, 232}, {0.5, 225}, {0, 221});
    Path tie = bothSides(tail);
    tie.append(Path::ellipse({0, 217.5}, 4.2, 3.4));
    fill(c.shapes, tie, ink.fill);
    fill(c.lines, tie, withAlpha(ink.line, 0.55));
    stroke(c.lines, tie, 1.2, ink.line);
    return c;
}

CollarDrawing lace()
{
    const Ink ink{hex(0xfbf6ea), hex(0xb29c76)};
    // A wide round collar edged with scallops, with rows of eyelets cut right through it.
    std::vector<Point> edge = wavy({{0, 206}, {14, 205}, {28, 197}, {37.5, 184}, {38, 171}}, 1.8, 7, true);
    Path p;
    neckline(p).cubicTo({22, 162}, {32, 163.5}, {38, 171});
    for (auto it = edge.rbegin(); it != edge.rend(); ++it) p.lineTo(*it);
    Path eyelets;
    for (double t = 0.08; t < 1; t += 0.14) {
        double a = t * M_PI / 2;
        eyelets.append(holes({3 + 29 * std::sin(a), 200.5 - 27 * (1 - std::cos(a)) - 4 * t}, 1.3, 1.3));
    }
    for (double t = 0.12; t < 1; t += 0.2) {
        double a = t * M_PI / 2;
        eyelets.append(holes({3 + 20 * std::sin(a), 191 - 17 * (1 - std::cos(a))}, 0.9, 0.9));
    }
    CollarDrawing c = outlined(wholeRound(p), ink, eyelets);
    stroke(c.lines, withMirror(polyline(offset(edge, -2.4), false)), 0.7, ink.soft(0.5));
    Path fold;
    fold.moveTo({2.5, 181}).cubicTo({8, 180}, {13.5, 176}, {17, 168.5});
    stroke(c.lines, withMirror(fold), 0.9, ink.soft(0.45));
    return c;
}

CollarDrawing bow()
{
    const Ink ink{hex(0xde8f9c), hex(0x9c4d5e)};
    // A ribbon round the base of the neck, tied in a big bow at the throat.
    Path ribbon;
    ribbon.moveTo({0, 176}).cubicTo({6, 175.5}, {11.5, 172}, {14.6, 165}).lineTo({15.2, 168.5});
    ribbon.cubicTo({12.5, 175.5}, {6.5, 180}, {0, 180.5});
    Path loop;
    loop.moveTo({2.5, 178}).cubicTo({10, 168}, {24, 166}, {27.5, 172}).cubicTo({30.5, 178}, {27, 186.5}, {21, 188});
    loop.cubicTo({14, 189.5}, {7, 185}, {2.5, 182});
    Path tail;
    tail.moveTo({2, 182}).cubicTo({6, 189}, {10, 198}, {12, 207}).lineTo({8.5, 205}).lineTo({6.5, 209.5});
    tail.cubicTo({4.5, 200}, {2, 191}, {0, 184});
    Path knot = Path::ellipse({0, 180}, 4.2, 4.6);
    CollarDrawing c;
    Path all = bothSides(ribbon);
    all.append(bothSides(tail)).append(bothSides(loop)).append(knot);
    fill(c.shapes, all, ink.fill);
    stroke(c.lines, bothSides(ribbon), kOutline, ink.line);
    stroke(c.lines, bothSides(tail), kOutline, ink.line);
    // The loops in front of the tails: the loop's fill again in `lines`' shade would darken
    // it, so only its outline and folds are drawn over the tails' outline.
    stroke(c.lines, bothSides(loop), kOutline, ink.line);
    Path fold;
    fold.moveTo({5, 180}).cubicTo({11, 176}, {18, 174}, {23, 176});
    stroke(c.lines, withMirror(fold), 0.9, ink.soft(0.5));
    fold = Path();
    fold.moveTo({5, 181.5}).cubicTo({11, 184}, {16, 185.5}, {21, 184.5});
    stroke(c.lines, withMirror(fold), 0.9, ink.soft(0.4));
    fill(c.lines, withMirror(band({{25, 175}, {25.5, 181}, {21.5, 186}}, 2.2, 0.5)), ink.shade());
    fillAndStroke(c.lines, knot, withAlpha(ink.line, 0.2), kOutline, ink.line);
    return c;
}

}  // namespace

const Layer& collars()
{
    static const Layer layer = [] {
        std::vector<stage::GraphicsData> shapes, lines;
        for (auto draw : {peterPan, shirtCollar, ruffle, sailor, lace, bow}) {
            CollarDrawing c = draw();
            shapes.push_back(std::move(c.shapes));
            lines.push_back(std::move(c.lines));
        }
        Layer l;
        l.add(std::string(d::kShapes), std::move(shapes)).add(std::string(d::kLines), std::move(lines));
        return l;
    }();
    return layer;
}

}  // namespace art::wardrobe
