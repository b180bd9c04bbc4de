// The four gloves, patterned garments on both hands: short gloves with a turned cuff, long
// opera gloves to 280, fingerless knit gloves and lace gloves. Each is cut from the skin's own
// outline of the arm and the hand (armOutline(), HandsAndFeet.h) a fraction outside it, so the
// fingers and the thumb keep their shape, and ends square across the forearm. Peers: Fitting.h,
// JacketCut.h (the arm's axis).
#include <algorithm>
#include <cmath>
#include <functional>

#include "art/doll/HandsAndFeet.h"
#include "art/doll/SkinEdge.h"
#include "art/wardrobe/Fitting.h"
#include "art/wardrobe/JacketCut.h"
#include "art/wardrobe/Wardrobe.h"

namespace art::wardrobe {

namespace {

Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// The right glove's outline from where it crosses the forearm at `top`, round the hand and back
// up to the same cut (open: the cuff closes it).
std::vector<Point> gloveAround(double top, double ease)
{
    return beyond(offset(armOutline(), ease), armAxisAt(top), armDirectionAt(top));
}

struct Glove {
    std::vector<Point> outline;  // closed polygon, right hand
    Path cuff;                   // the top edge, outer end to inner end
};

Glove cutGlove(double top, double ease)
{
    Glove g;
    g.outline = gloveAround(top, ease);
    g.cuff.moveTo(g.outline.front()).lineTo(g.outline.back());
    return g;
}

// Both gloves' fill, shading down the inner edge, and outline; then the fingers' parting lines.
PieceDesign makeGlove(double top, const std::vector<Point>& right, const Ink& ink, bool fingers,
                      const std::function<void(stage::GraphicsData&, Path&)>& details)
{
    Path cutOut;
    stage::GraphicsData lines;
    const Path both = bothSides(polyline(right, false));
    const double from = std::max(top + 3, 296.0);
    const Point inner = armAxisAt(from);
    fill(lines, withMirror(band(sampleSmooth({{inner.x - 4.2, from}, {85.6, 324}, {86.4, 335}}, 6), 2.6, 0.4)), ink.shade());
    if (fingers)
        for (const Path& f : fingerLines()) stroke(lines, withMirror(f), 0.85, ink.soft(0.7));
    details(lines, cutOut);
    stroke(lines, both, kOutline, ink.line);
    Path all = both;
    all.append(cutOut);
    return {silhouetteOf({all}), std::move(lines), ink.fill};
}

PieceDesign shortGloves()
{
    const Ink ink{hex(0xf6f0e7), hex(0xa8937a)};
    const Glove g = cutGlove(308, 0.9);
    return makeGlove(308, g.outline, ink, true, [&](stage::GraphicsData& lines, Path&) {
        // A turned-back cuff, three rows of points stitched down the back of the hand, a bow.
        const Point a = g.outline.front(), b = g.outline.back();
        const Point dir = armDirectionAt(308);
        Path cuff;
        cuff.moveTo({a.x + dir.x * 7, a.y + dir.y * 7}).lineTo({b.x + dir.x * 7 + 0.6, b.y + dir.y * 7});
        stroke(lines, withMirror(cuff), 1.1, ink.line);
        for (double x : {90.4, 92.8, 95.2}) {
            const std::vector<Point> row = sampleSmooth({{x - 1.1, 320.5}, {x - 0.5, 326}, {x, 331.5}}, 6);
            stitches(lines, row, 1.1, 0.9, 0.7, ink.soft(0.65));
            std::vector<Point> left;
            for (Point p : row) left.push_back({-p.x, p.y});
            stitches(lines, left, 1.1, 0.9, 0.7, ink.soft(0.65));
        }
        Path bow;
        bow.moveTo({89, 313.5}).cubicTo({86, 310.5}, {84.5, 315}, {89, 314.5}).cubicTo({92.5, 311}, {94, 316}, {89, 314.5});
        stroke(lines, withMirror(bow), 0.9, ink.line);
    });
}

PieceDesign operaGloves()
{
    const Ink ink{hex(0x7a5370), hex(0x3c2338)};
    const Glove g = cutGlove(280, 1.1);
    return makeGlove(280, g.outline, ink, true, [&](stage::GraphicsData& lines, Path&) {
        // Satin gathered in soft folds down the forearm, a pearl button at the wrist.
        for (double y : {286.0, 293.0, 301.0}) {
            const Point c = armAxisAt(y), dir = armDirectionAt(y);
            const Point n{dir.y, -dir.x};
            Path fold;
            fold.moveTo({c.x - n.x * 4.5, c.y - n.y * 4.5})
                .cubicTo({c.x - n.x * 1.5 + dir.x * 2, c.y + 2}, {c.x + n.x * 1.5 + dir.x * 2, c.y + 2.2},
                         {c.x + n.x * 4.8, c.y + n.y * 4.8});
            stroke(lines, withMirror(fold), 0.8, ink.soft(0.45));
        }
        Path shine;  // a long sheen down the forearm, in the outline's colour so it tints with it
        shine.moveTo({87.5, 284}).cubicTo({89.5, 295}, {91, 305}, {92.5, 318});
        stroke(lines, withMirror(shine), 1.4, ink.soft(0.25));
        fillAndStroke(lines, withMirror(Path::ellipse({86.7, 318.5}, 1.3, 1.3)), ink.soft(0.35), 0.7, ink.line);
    });
}

PieceDesign fingerlessGloves()
{
    const Ink ink{hex(0xe4c27c), hex(0x93732f)};
    const Glove g = cutGlove(297, 1.0);
    constexpr double kKnuckles = 339.8;
    const std::vector<Point> right = clipAt(g.outline, kKnuckles, true);
    return makeGlove(297, right, ink, false, [&](stage::GraphicsData& lines, Path&) {
        // A ribbed cuff and a ribbed edge across the knuckles, the thumb's seam between.
        const Point a = g.outline.front(), b = g.outline.back(), dir = armDirectionAt(297);
        Path cuff;
        cuff.moveTo({a.x + dir.x * 9, a.y + dir.y * 9}).lineTo({b.x + dir.x * 9 + 0.8, b.y + dir.y * 9});
        stroke(lines, withMirror(cuff), 1.1, ink.line);
        for (int i = 1; i < 5; ++i) {
            Point top = lerp(a, b, i / 5.0);
            Path rib;
            rib.moveTo({top.x + dir.x * 1.2, top.y + dir.y * 1.2}).lineTo({top.x + dir.x * 7.8, top.y + dir.y * 7.8});
            stroke(lines, withMirror(rib), 0.7, ink.soft(0.55));
        }
        Path edge;
        edge.moveTo({85.6, kKnuckles - 3}).lineTo({99.3, kKnuckles - 3.2});
        stroke(lines, withMirror(edge), 0.9, ink.soft(0.75));
        for (double x : {89.0, 92.0, 95.0, 97.8}) {
            Path rib;
            rib.moveTo({x, kKnuckles - 2.6}).lineTo({x, kKnuckles - 0.4});
            stroke(lines, withMirror(rib), 0.7, ink.soft(0.55));
        }
        Path thumb;
        thumb.moveTo({88.4, kKnuckles - 1}).cubicTo({87.8, 336}, {87.2, 333.5}, {86.5, 330.5});
        stroke(lines, withMirror(thumb), 0.8, ink.soft(0.6));
        Path knit;  // the knit's rows on the back of the hand
        for (double y = 316; y < kKnuckles - 4; y += 4) knit.moveTo({87.5, y}).lineTo({97.5, y + 0.8});
        stroke(lines, withMirror(knit), 0.6, ink.soft(0.22));
    });
}

PieceDesign laceGloves()
{
    const Ink ink{hex(0xd9cfea), hex(0x66588a)};
    const Glove plain = cutGlove(299, 0.9);
    // The top edge scalloped: the outline round the hand, then scallops back across the forearm.
    std::vector<Point> right = plain.outline;
    const std::vector<Point> scallops = wavy({plain.outline.back(), plain.outline.front()}, 1.5, 3, true);
    right.insert(right.end(), scallops.begin() + 1, scallops.end() - 1);
    return makeGlove(299, right, ink, true, [&](stage::GraphicsData& lines, Path& cutOut) {
        // Eyelets cut through the lace in a diamond over the back of the hand and a row at the
        // cuff, with a fine flower between them.
        auto eyelet = [&](Point c, double r) {
            cutOut.append(hole(c, r, r)).append(hole({-c.x, c.y}, r, r));
            stroke(lines, withMirror(Path::ellipse(c, r, r)), 0.6, ink.line);
        };
        for (double y : {305.5, 311.5})
            for (double t : {-0.28, 0.0, 0.28}) {
                const Point c = armAxisAt(y), dir = armDirectionAt(y);
                eyelet({c.x + dir.y * 13 * t, c.y - dir.x * 13 * t + (y > 310 ? 0 : 0)}, 0.85);
            }
        for (Point c : {Point{92.5, 321.5}, Point{90.6, 326.5}, Point{94.6, 326.3}, Point{92.6, 331.5}}) eyelet(c, 0.95);
        Path flower;
        for (int k = 0; k < 5; ++k) {
            double a = k * 2 * M_PI / 5;
            Point c{92.6 + 2.2 * std::cos(a), 326.4 + 2.2 * std::sin(a)};
            flower.append(Path::ellipse(c, 0.7, 0.7));
        }
        stroke(lines, withMirror(flower), 0.5, ink.soft(0.6));
        std::vector<Point> inner = wavy({plain.outline.back(), plain.outline.front()}, 1.2, 3, true);
        const Point dir = armDirectionAt(299);
        for (Point& p : inner) p = {p.x + dir.x * 3.2, p.y + dir.y * 3.2};
        stroke(lines, withMirror(polyline(inner, false)), 0.6, ink.soft(0.55));
    });
}

}  // namespace

const Layer& gloves()
{
    static const Layer layer = garmentLayer({shortGloves(), operaGloves(), fingerlessGloves(), laceGloves()});
    return layer;
}

}  // namespace art::wardrobe
