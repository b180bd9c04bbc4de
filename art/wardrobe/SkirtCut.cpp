/*
 * Builds the closed outline of a skirt from its measurements and draws the waist seam, side
 * shading and folds that go inside it. The hem is a pluggable function: each maker returns one
 * that turns a cut into an open path, and skirtOutline joins that path between the two side edges.
 * Hem paths run from the right corner to the left one, because the outline goes down the right
 * side and comes back up the left. Heights grow downward, and the hem line, the pleats, the
 * opening's feet and the fold ends take theirs from the same parabola.
 */
#include "art/wardrobe/SkirtCut.h"

#include <cmath>

#include "art/doll/SkinEdge.h"
#include "art/kit/Band.h"

namespace art::wardrobe {

namespace {

// The hem's base curve across the right half: from the side's corner to the centre front.
std::vector<Point> rightHemPoints(const SkirtCut& c, double step = 6)
{
    // At least two intervals, however narrow the hem. With w 50 and step 6 there are 9 intervals
    // and 10 points, the last exactly at x 0.
    const double w = c.hemCorner().x;
    const int n = std::max(2, int(std::ceil(w / step)));
    std::vector<Point> points;
    for (int i = 0; i <= n; ++i) {
        const double x = w * (1 - double(i) / n);
        points.push_back({x, c.across(x, 0)});
    }
    // Pinned to the exact corner so the hem meets the side edge without a gap.
    points.front() = c.hemCorner();
    return points;
}

// The right half's points and their mirror image, from the right corner to the left one.
std::vector<Point> acrossBoth(const std::vector<Point>& rightToCentre)
{
    std::vector<Point> all = rightToCentre;
    // Starts one before the last point, so the centre isn't doubled. The list must not be empty,
    // and its last point should lie at x 0.
    for (size_t i = rightToCentre.size() - 1; i-- > 0;) all.push_back({-rightToCentre[i].x, rightToCentre[i].y});
    return all;
}

Path throughPoints(const std::vector<Point>& points, bool smooth)
{
    Path p;
    p.moveTo(points.front());
    if (smooth) return p.smoothTo(std::vector<Point>(points.begin() + 1, points.end()));
    for (size_t i = 1; i < points.size(); ++i) p.lineTo(points[i]);
    return p;
}

}  // namespace

// A parabola, level at the centre and reaching hemSide at the corner: with hemCentre 400 and
// hemSide 390, halfway out gives 397.5. Beyond the corner t stays at 1, and the floor of 1 on the
// width avoids dividing by zero.
double SkirtCut::across(double x, double up) const
{
    const double w = std::max(1.0, hemCorner().x), t = std::min(1.0, std::abs(x) / w);
    return hemCentre - (hemCentre - hemSide) * t * t - up;
}

Path curvedHem(const SkirtCut& c) { return throughPoints(acrossBoth(rightHemPoints(c)), true); }

Hem wavedHem(double waves, double amplitude, bool scallop)
{
    return [=](const SkirtCut& c) {
        std::vector<Point> points = wavy(acrossBoth(rightHemPoints(c, 10)), amplitude, waves, scallop);
        // The wave may shift the end points, so both go back to the corners where the side edges
        // join.
        points.front() = c.hemCorner();
        points.back() = {-c.hemCorner().x, c.hemCorner().y};
        return throughPoints(points, false);
    };
}

Hem pleatedHem(int pleats, double depth)
{
    return [=](const SkirtCut& c) {
        // Each pleat runs from its fold on the hem line down to the next fold's depth and
        // steps back up: a saw edge whose teeth face the side, mirrored on the left.
        const double w = c.hemCorner().x;
        std::vector<Point> right{c.hemCorner()};
        for (int i = 1; i <= pleats; ++i) {
            const double x = w * (1 - double(i) / pleats);
            // A negative lift puts this point depth below the hem line. With w 60 and 3 pleats the
            // folds fall at x 40, 20 and 0, each step leaning by 0.6.
            right.push_back({x + 0.6, c.across(x + 0.6, -depth)});
            right.push_back({x, c.across(x, 0)});
        }
        return throughPoints(acrossBoth(right), false);
    };
}

Path openingEdge(const SkirtCut& c, const Opening& o)
{
    const Point foot{o.centre + o.halfWidth, c.across(o.centre + o.halfWidth, 0)};
    const double rise = foot.y - o.top;
    Path p;
    p.moveTo(foot).cubicTo({foot.x + o.bow * 0.3, foot.y - rise * 0.4}, {o.centre + o.bow * 0.9, o.top + rise * 0.2},
                           {o.centre, o.top});
    return p;
}

// Mirrored about the opening's centre and reversed, so it runs from the top down and carries on
// where openingEdge stops.
Path openingOtherEdge(const SkirtCut& c, const Opening& o) { return openingEdge(c, o).mirrored(o.centre).reversed(); }

Hem openHem(const Opening& o)
{
    return [=](const SkirtCut& c) {
        const std::vector<Point> hem = acrossBoth(rightHemPoints(c));
        std::vector<Point> right, left;
        for (const Point& q : hem) {
            // Hem points within the opening are dropped: centre 10 and half width 8 keep x above
            // 18 and below 2.
            if (q.x > o.centre + o.halfWidth) right.push_back(q);
            if (q.x < o.centre - o.halfWidth) left.push_back(q);
        }
        // Ends the right piece exactly on the foot where the opening's edge begins.
        right.push_back(openingEdge(c, o).segments().front().p);
        Path p = throughPoints(right, true);
        continueWith(p, openingEdge(c, o));
        continueWith(p, openingOtherEdge(c, o));
        return p.smoothTo(left);
    };
}

Path skirtOutline(const SkirtCut& c, const Hem& hem)
{
    Path p;
    const Point corner = c.waistCorner();
    p.moveTo({0, c.waistCentre})
        .cubicTo({corner.x * 0.45, c.waistCentre}, {corner.x * 0.8, corner.y + (c.waistCentre - corner.y) * 0.2}, corner);
    followEdge(p, [&c](double y) { return c.side(y); }, c.waistSide, c.hemSide);
    continueWith(p, hem(c));
    followEdge(p, [&c](double y) { return -c.side(y); }, c.hemSide, c.waistSide);
    p.cubicTo({-corner.x * 0.8, corner.y + (c.waistCentre - corner.y) * 0.2}, {-corner.x * 0.45, c.waistCentre},
              {0, c.waistCentre});
    return p.close();
}

Path waistSeam(const SkirtCut& c, double dy)
{
    // Ends 0.3 inside the side edge at the shifted height. The curve uses the same proportions as
    // the outline's waist, so the seam follows it.
    const double ys = c.waistSide + dy, yc = c.waistCentre + dy, xs = c.side(ys) - 0.3;
    Path p;
    p.moveTo({-xs, ys}).cubicTo({-xs * 0.8, ys + (yc - ys) * 0.2}, {-xs * 0.45, yc}, {0, yc});
    return p.cubicTo({xs * 0.45, yc}, {xs * 0.8, ys + (yc - ys) * 0.2}, {xs, ys});
}

Path insideSide(const SkirtCut& c, double inset, double y0, double y1)
{
    const auto pts = edgePoints([&](double y) { return c.side(y) - inset; }, y0, y1, 6);
    Path p;
    p.moveTo(pts.front());
    return p.smoothTo(std::vector<Point>(pts.begin() + 1, pts.end()));
}

void skirtShade(stage::GraphicsData& g, const SkirtCut& c, const Cloth& cloth, double bottom)
{
    const auto side = edgePoints([&](double y) { return c.side(y) - 2.8; }, c.waistSide + c.band + 2, bottom, 8);
    fill(g, withMirror(band(side, 3.6, 0.25)), cloth.shade());
    // Not mirrored, since the seam already spans both halves.
    fill(g, band(flattened(waistSeam(c, c.band + 2)), 2.6, 0.15), withAlpha(cloth.line, kShadeAlpha * 0.7));
}

void folds(stage::GraphicsData& g, const SkirtCut& c, const Cloth& cloth, const std::vector<Fold>& list, double hemLift)
{
    const double w = c.hemCorner().x;
    for (const Fold& f : list) {
        // hemT is a fraction of the hem's half width: 0.6 of 50 ends the fold at x 30, hemLift
        // above the hem line.
        const double hx = f.hemT * w, hy = c.across(hx, hemLift);
        // The fold line grows from nothing at its top to its full width at the hem.
        const auto line = sampleSmooth({{f.topX, f.topY}, {f.topX + (hx - f.topX) * 0.3, f.topY + (hy - f.topY) * 0.5},
                                        {hx, hy}},
                                       10);
        // The square root widens the line quickly near the top: a quarter of the way down it
        // already has half its final width.
        fill(g, withMirror(ribbon(line, [](double t) { return 0.55 * std::sqrt(t); })), cloth.seam(0.4));
        // The shading starts a quarter of the way down, keeps slightly to the side of the line and
        // stops 2 above its end.
        const auto along = sampleSmooth({{f.topX + 1.5, f.topY + (hy - f.topY) * 0.25},
                                         {(f.topX + hx) / 2 + 2, (f.topY + hy) / 2},
                                         {hx + 2, hy - 2}},
                                        8);
        fill(g, withMirror(band(along, 3.2, 0.45)), cloth.shade());
    }
}

void skirtOutlineAndBand(stage::GraphicsData& g, const Path& outline, const SkirtCut& c, const Cloth& cloth)
{
    stroke(g, waistSeam(c, c.band), 1.1, cloth.seam(0.75));
    // Stroked last, so the outline covers the seam's ends.
    stroke(g, outline, kOutline, cloth.line);
}

}  // namespace art::wardrobe
