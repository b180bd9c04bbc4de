/*
 * Builds outlines as dense lists of points, reshapes them, and paints them as fills, strokes,
 * stitches and shaded bands. Most builders return loops that run clockwise on screen, and the band
 * code relies on that order, or restores it, to know which side is outside. Before measuring along
 * an outline or cutting it, the code resamples it with `even`, so that short segments can be kept
 * or dropped whole. Shading, shine and rim differ in how deep they make the band at each point,
 * and share `bandRuns` to draw it. Parts covered by `hiders` are found by testing midpoints with
 * `contains`.
 */
#include "art/draggies/DraggieKit.h"

#include <algorithm>
#include <cmath>

#include "art/kit/Band.h"

namespace art::draggies {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kStep = 0.8;  // doll units between the points of a loop

double rad(double degrees) { return degrees * kPi / 180; }
double dist(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }
Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Shoelace formula. The square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1, positive because
// it runs clockwise with y down. An empty loop gives 0.
double signedArea(const Loop& l)
{
    double s = 0;
    for (size_t i = 0; i < l.size(); ++i) {
        const Point& a = l[i];
        const Point& b = l[(i + 1) % l.size()];
        s += a.x * b.y - b.x * a.y;
    }
    return s / 2;
}

// Clockwise on screen (y down): a positive shoelace area.
Loop clockwise(Loop l)
{
    // Reversing also changes which point comes first. A loop with no area keeps its order.
    if (signedArea(l) < 0) std::reverse(l.begin(), l.end());
    return l;
}

// Outward unit normals at each point of a clockwise loop.
std::vector<Point> normals(const Loop& l)
{
    std::vector<Point> n(l.size());
    const double sign = signedArea(l) >= 0 ? 1 : -1;
    for (size_t i = 0; i < l.size(); ++i) {
        const Point& a = l[(i + l.size() - 1) % l.size()];
        const Point& b = l[(i + 1) % l.size()];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // The tangent is the chord between the two neighbours. On the top edge of a clockwise loop
        // it is (1, 0), which gives the normal (0, -1), up and outward. Where the neighbours
        // coincide the normal is zero, which avoids a division by zero.
        n[i] = len > 0 ? Point{sign * dy / len, -sign * dx / len} : Point{0, 0};
    }
    return n;
}

// The loop with a point every kStep or so along it.
Loop even(const Loop& l, bool closed = true)
{
    Loop out;
    if (l.empty()) return out;
    const size_t n = l.size(), spans = closed ? n : n - 1;
    for (size_t i = 0; i < spans; ++i) {
        const Point a = l[i], b = l[(i + 1) % n];
        // Each span adds its start but not its end, because the next span begins there. A span 2
        // units long takes 3 steps, at 0, 0.67 and 1.33. A span of no length still adds one point.
        const int steps = std::max(1, int(std::ceil(dist(a, b) / kStep)));
        for (int s = 0; s < steps; ++s) out.push_back(lerp(a, b, double(s) / steps));
    }
    // No span follows the last point of an open line, so it has to be added here.
    if (!closed) out.push_back(l.back());
    return out;
}

bool hidden(Point p, const std::vector<Loop>& hiders)
{
    for (const auto& h : hiders)
        if (contains(h, p)) return true;
    return false;
}

void appendLoop(GraphicsData& g, const Loop& l)
{
    if (l.empty()) return;
    g.moveTo(l[0].x, l[0].y);
    for (size_t i = 1; i < l.size(); ++i) g.lineTo(l[i].x, l[i].y);
    g.closePath();
}

// Runs of the polyline (closed or not) whose segments lie outside every hider.
std::vector<Line> visibleRuns(const Line& pts, bool closed, const std::vector<Loop>& hiders)
{
    std::vector<Line> runs;
    // The test for zero keeps the unsigned `n - 1` from wrapping on an empty line.
    const size_t n = pts.size(), spans = closed ? n : (n ? n - 1 : 0);
    Line run;
    for (size_t i = 0; i < spans; ++i) {
        const Point a = pts[i], b = pts[(i + 1) % n];
        // The midpoint decides for the whole segment, so a cut is only as exact as the segments
        // are short. Callers with hiders pass a line resampled by `even`.
        if (hidden(lerp(a, b, 0.5), hiders)) {
            if (run.size() > 1) runs.push_back(run);
            run.clear();
            continue;
        }
        if (run.empty()) run.push_back(a);
        run.push_back(b);
    }
    if (run.size() > 1) runs.push_back(run);
    // A closed outline cut nowhere but across its start: join the first and last runs.
    if (closed && runs.size() > 1 && runs.front().front() == pts[0] && runs.back().back() == pts[0]) {
        // The last run ends on the point where the first begins, so the copy skips that point.
        // Without the join the outline would show a break at its arbitrary starting point.
        Line joined = runs.back();
        joined.insert(joined.end(), runs.front().begin() + 1, runs.front().end());
        runs.front() = joined;
        runs.pop_back();
    }
    return runs;
}

// A band along the loop, depth(i) deep at point i, inside it (or outside with `outward`), drawn
// as runs of quads so the parts that `hiders` cover can be left out.
void bandRuns(GraphicsData& g, const Loop& l, const std::vector<double>& depth, const std::vector<Point>& shift,
              bool outward, Rgba colour, const std::vector<Loop>& hiders)
{
    // `depth` and `shift` need one entry for each point of `l`. `shift` moves the band's far edge
    // only; the near edge stays on the loop.
    const auto n = normals(l);
    const size_t m = l.size();
    std::vector<Point> other(m);
    const double sign = outward ? 1 : -1;
    for (size_t i = 0; i < m; ++i)
        other[i] = {l[i].x + sign * n[i].x * depth[i] + shift[i].x, l[i].y + sign * n[i].y * depth[i] + shift[i].y};
    g.lineStyle(0).beginFill(colour);
    Line edgeRun, otherRun;
    // Closes the current run into one polygon: forwards along the loop, then back along the far
    // edge. Both runs are cleared together because their points are paired.
    auto flush = [&] {
        if (edgeRun.size() > 1) {
            g.moveTo(edgeRun[0].x, edgeRun[0].y);
            for (size_t k = 1; k < edgeRun.size(); ++k) g.lineTo(edgeRun[k].x, edgeRun[k].y);
            for (size_t k = otherRun.size(); k-- > 0;) g.lineTo(otherRun[k].x, otherRun[k].y);
            g.closePath();
        }
        edgeRun.clear();
        otherRun.clear();
    };
    // Start where the band is thinnest, so a run never wraps past the start.
    const size_t start = size_t(std::min_element(depth.begin(), depth.end()) - depth.begin());
    for (size_t k = 0; k < m; ++k) {
        const size_t i = (start + k) % m, j = (i + 1) % m;
        // One end with some depth is enough to keep a quad, so the band tapers to a point instead
        // of ending in a step. The hider test looks at the middle of the quad, not at the loop's
        // edge.
        const bool keep = (depth[i] > 0.01 || depth[j] > 0.01) &&
                          !hidden(lerp(lerp(l[i], l[j], 0.5), lerp(other[i], other[j], 0.5), 0.5), hiders);
        if (!keep) {
            flush();
            continue;
        }
        if (edgeRun.empty()) {
            edgeRun.push_back(l[i]);
            otherRun.push_back(other[i]);
        }
        edgeRun.push_back(l[j]);
        otherRun.push_back(other[j]);
    }
    flush();
    g.endFill();
}

// A crescent inside the loop, deepest where the outward normal points along `toward`.
void crescent(GraphicsData& g, const Loop& loop, double depth, Point toward, Rgba colour,
              const std::vector<Loop>& hiders)
{
    // The depths and normals belong to the resampled points, so the resampling has to come first.
    const Loop l = even(clockwise(loop));
    const auto n = normals(l);
    const double tl = std::hypot(toward.x, toward.y);
    std::vector<double> d(l.size());
    for (size_t i = 0; i < l.size(); ++i) {
        // The cosine of the angle between the normal and `toward`, which must not be zero in
        // length.
        double c = (n[i].x * toward.x + n[i].y * toward.y) / tl;
        // A normal 60 degrees off gives c = 0.5 and about 0.41 of the depth, so a depth of 3
        // becomes 1.2 there. Points that face sideways or away get 0, and `bandRuns` leaves those
        // stretches out.
        d[i] = c > 0 ? depth * std::pow(c, 1.3) : 0;
    }
    bandRuns(g, l, d, std::vector<Point>(l.size()), false, colour, hiders);
}

}  // namespace

// ---- Shapes ----------------------------------------------------------------------------------

Loop polar(Point c, const std::function<double(double)>& radius, int samples)
{
    Loop l;
    for (int i = 0; i < samples; ++i) {
        double t = 2 * kPi * i / samples, r = radius(t);
        // Angle 0 is straight up and angles grow clockwise: a quarter turn gives the point to the
        // right of `c`. The last sample stops short of the full turn, so the first point isn't
        // repeated.
        l.push_back({c.x + r * std::sin(t), c.y - r * std::cos(t)});
    }
    return l;
}

Loop circle(Point c, double r) { return ellipse(c, r, r); }

Loop ellipse(Point c, double rx, double ry, double degrees)
{
    // Spaces the points about kStep apart, judged by the larger radius: a radius of 10 gives 78.
    // The lower limit keeps tiny dots round and the upper one bounds the cost of big shapes.
    const int samples = std::clamp(int(2 * kPi * std::max(rx, ry) / kStep), 24, 400);
    Loop l;
    const double cs = std::cos(rad(degrees)), sn = std::sin(rad(degrees));
    for (int i = 0; i < samples; ++i) {
        double t = 2 * kPi * i / samples, x = rx * std::sin(t), y = -ry * std::cos(t);
        l.push_back({c.x + x * cs - y * sn, c.y + x * sn + y * cs});
    }
    return l;
}

Loop smoothLoop(const std::vector<Point>& p)
{
    const size_t n = p.size();
    // Fewer than three points enclose nothing, so they come back as they are.
    if (n < 3) return p;
    Loop l;
    for (size_t i = 0; i < n; ++i) {
        Point p0 = p[(i + n - 1) % n], p1 = p[i], p2 = p[(i + 1) % n], p3 = p[(i + 2) % n];
        const int steps = std::max(4, int(std::ceil(dist(p1, p2) / kStep)));
        for (int s = 0; s < steps; ++s) {
            double t = double(s) / steps, t2 = t * t, t3 = t2 * t;
            auto cr = [&](double a, double b, double c, double d) {
                // A Catmull-Rom spline: at t = 0 it gives `b` and at t = 1 it would give `c`, so
                // the loop passes through the given points, while the outer two only set the
                // slope.
                return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            l.push_back({cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    return clockwise(l);
}

Loop rounded(const std::vector<Point>& corners, double radius)
{
    const size_t n = corners.size();
    Loop l;
    for (size_t i = 0; i < n; ++i) {
        Point prev = corners[(i + n - 1) % n], p = corners[i], next = corners[(i + 1) % n];
        // `radius` is the distance from the corner at which the curve starts along each side. It
        // is held to half the side so that neighbouring curves can't overlap: a radius of 5 on a
        // side of 6 becomes 3.
        double r1 = std::min(radius, dist(prev, p) / 2), r2 = std::min(radius, dist(p, next) / 2);
        Point a = lerp(p, prev, dist(prev, p) > 0 ? r1 / dist(prev, p) : 0);
        Point b = lerp(p, next, dist(p, next) > 0 ? r2 / dist(p, next) : 0);
        const int steps = std::max(3, int(std::ceil((r1 + r2) / kStep)));
        for (int s = 0; s <= steps; ++s) {  // the quadratic a -> p -> b
            double t = double(s) / steps;
            Point q = lerp(lerp(a, p, t), lerp(p, b, t), t);
            l.push_back(q);
        }
    }
    // Only the corner curves have points so far; `even` fills in the straight sides between them.
    return clockwise(even(l));
}

Loop roundRect(Rect b, double r)
{
    return rounded({{b.x, b.y}, {b.right(), b.y}, {b.right(), b.bottom()}, {b.x, b.bottom()}}, r);
}

Loop heart(Point c, double width, double height)
{
    // A puffy heart: two round lobes, a soft dip between them and a rounded point.
    const std::vector<Point> right = {{0.0, -0.25}, {0.16, -0.46}, {0.38, -0.5}, {0.5, -0.3}, {0.47, -0.04},
                                      {0.3, 0.22}, {0.1, 0.42}};
    std::vector<Point> pts;
    for (auto p : right) pts.push_back({c.x + p.x * width, c.y + p.y * height});
    pts.push_back({c.x, c.y + 0.5 * height});
    // Mirrors the right half from the bottom up. It stops before index 0, the dip on the centre
    // line, which is already in the list and would otherwise appear twice.
    for (size_t i = right.size(); i-- > 1;) pts.push_back({c.x - right[i].x * width, c.y + right[i].y * height});
    return smoothLoop(pts);
}

Loop star(Point c, double outer, double inner, int points, double degrees, double round)
{
    std::vector<Point> corners;
    for (int i = 0; i < 2 * points; ++i) {
        // Even corners are tips and odd ones are notches. The first tip lies `degrees` clockwise
        // from straight up.
        double t = rad(degrees) + kPi * i / points, r = i % 2 ? inner : outer;
        corners.push_back({c.x + r * std::sin(t), c.y - r * std::cos(t)});
    }
    // `round` is a fraction of the outer radius: 0.1 on a star of radius 10 starts the curves 1
    // unit from each corner, or less on short sides.
    return rounded(corners, outer * round);
}

Loop flower(Point c, int petals, double inner, double outer, double degrees)
{
    const double phase = rad(degrees);
    return clockwise(polar(c, [=](double t) {
        // The absolute value gives one peak per petal for odd counts too. With five petals, 72
        // degrees past a peak is cos 180 = -1, again a full petal, and 36 degrees past it is cos
        // 90 = 0, the notch.
        double bump = std::abs(std::cos((t - phase) * petals / 2));
        // A power below 1 lifts the middle values, which makes the petals broad and the notches
        // narrow.
        return inner + (outer - inner) * std::pow(bump, 0.55);
    }, 360));
}

// ---- Changes ---------------------------------------------------------------------------------

Loop scaled(const Loop& l, double sx, double sy, Point about)
{
    Loop out = l;
    for (auto& p : out) p = {about.x + (p.x - about.x) * sx, about.y + (p.y - about.y) * sy};
    // A negative factor mirrors the loop and so reverses its direction; this puts it back to
    // clockwise.
    return clockwise(out);
}

// Turning can't change a loop's direction, so unlike `scaled` this keeps the points in their
// order.
Loop rotated(const Loop& l, double degrees, Point about)
{
    const double cs = std::cos(rad(degrees)), sn = std::sin(rad(degrees));
    Loop out = l;
    for (auto& p : out) {
        double x = p.x - about.x, y = p.y - about.y;
        p = {about.x + x * cs - y * sn, about.y + x * sn + y * cs};
    }
    return out;
}

Loop offset(const Loop& loop, double d)
{
    const Loop l = clockwise(loop);
    const auto n = normals(l);
    Loop out(l.size());
    // A positive `d` grows the loop and a negative one shrinks it. Each point moves by `d` itself,
    // so sharp corners aren't extended to a mitre, and a large inward move can fold the loop over
    // itself.
    for (size_t i = 0; i < l.size(); ++i) out[i] = {l[i].x + n[i].x * d, l[i].y + n[i].y * d};
    return out;
}

Loop reversed(const Loop& l)
{
    // Setting the direction first makes the result run anticlockwise whichever way the input ran.
    Loop out = clockwise(l);
    std::reverse(out.begin(), out.end());
    return out;
}

Loop scalloped(const Loop& loop, int bumps, double depth)
{
    const Loop l = even(clockwise(loop));
    const auto n = normals(l);
    const double total = length(l, true);
    Loop out;
    double run = 0;
    for (size_t i = 0; i < l.size(); ++i) {
        if (i > 0) run += dist(l[i - 1], l[i]);
        // The height returns to 0 at each join between bumps: 8 bumps on a loop 80 long touch it
        // every 10 units and peak halfway between. `total` includes the closing span, so the last
        // bump ends where the first begins.
        double h = depth * std::pow(std::abs(std::sin(kPi * bumps * run / total)), 0.6);
        out.push_back({l[i].x + n[i].x * h, l[i].y + n[i].y * h});
    }
    return out;
}

Line smoothLine(const std::vector<Point>& through) { return even(sampleSmooth(through, 12), false); }

Loop bandAlong(const Line& line, const std::function<double(double)>& halfWidth)
{
    const Line l = even(line, false);
    if (l.size() < 2) return {};
    const double total = length(l, false);
    Loop left, right;
    double run = 0;
    for (size_t i = 0; i < l.size(); ++i) {
        if (i > 0) run += dist(l[i - 1], l[i]);
        // The end points have one neighbour each, so the point itself stands in for the other.
        const Point a = l[i > 0 ? i - 1 : 0], b = l[i + 1 < l.size() ? i + 1 : i];
        // `halfWidth` is called with the fraction of the length covered, from 0 at the start to 1
        // at the end.
        const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy), w = halfWidth(run / total);
        const Point n = len > 0 ? Point{dy / len, -dx / len} : Point{0, 0};
        left.push_back({l[i].x + n.x * w, l[i].y + n.y * w});
        right.push_back({l[i].x - n.x * w, l[i].y - n.y * w});
    }
    // Out along the left side and back along the right makes one loop. The ends are cut straight
    // across, or come to a point where the half-width is 0.
    left.insert(left.end(), right.rbegin(), right.rend());
    return clockwise(left);
}

Line arc(Point c, double rx, double ry, double from, double to)
{
    Line l;
    const int steps = std::max(6, int(std::abs(rad(to - from)) * std::max(rx, ry) / kStep));
    for (int i = 0; i <= steps; ++i) {
        // Angles are in degrees, clockwise from straight up: 90 to 180 runs from the right to the
        // bottom. Both ends are included, and `from` above `to` runs the other way.
        double t = rad(from + (to - from) * i / steps);
        l.push_back({c.x + rx * std::sin(t), c.y - ry * std::cos(t)});
    }
    return l;
}

Loop minus(const Loop& aLoop, const Loop& bLoop)
{
    const Loop a = even(clockwise(aLoop)), b = even(clockwise(bLoop));
    // A's run outside B, from where it leaves B, then B's run inside A, backwards.
    size_t start = 0;
    // If A leaves B more than once, the last crossing found is the start. With no crossing it
    // stays at 0.
    for (size_t i = 0; i < a.size(); ++i)
        if (contains(b, a[i]) && !contains(b, a[(i + 1) % a.size()])) start = (i + 1) % a.size();
    Loop out;
    for (size_t k = 0; k < a.size(); ++k) {
        const Point p = a[(start + k) % a.size()];
        // Stops at the first point back inside B, so a single run of A is kept. When A lies wholly
        // inside B this happens at once and the result is empty.
        if (contains(b, p)) break;
        out.push_back(p);
    }
    if (out.empty()) return {};
    // Where A went into B: walk B backwards from there, through A, to where A left it.
    const Point entry = out.back();
    size_t nearest = 0;
    double best = 1e18;
    for (size_t i = 0; i < b.size(); ++i)
        if (double d = dist(b[i], entry); d < best) best = d, nearest = i;
    for (size_t k = 0; k < b.size(); ++k) {
        const Point p = b[(nearest + b.size() - k) % b.size()];
        // The point of B nearest the entry may lie just outside A, so the first three points can't
        // end the walk.
        if (k > 2 && !contains(a, p)) break;
        if (contains(a, p)) out.push_back(p);
    }
    return out;
}

bool contains(const Loop& l, Point p)
{
    bool in = false;
    // On an empty loop `j` wraps round, but the body never runs and the answer is false.
    for (size_t i = 0, j = l.size() - 1; i < l.size(); j = i++) {
        const Point& a = l[i];
        const Point& b = l[j];
        // Counts the edges crossed by a ray going right from `p`; an odd count means inside. The
        // first test skips level edges, so the division is never by zero, and counts a corner
        // shared by a rising pair of edges once.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

double length(const Line& l, bool closed)
{
    double s = 0;
    for (size_t i = 1; i < l.size(); ++i) s += dist(l[i - 1], l[i]);
    if (closed && l.size() > 1) s += dist(l.back(), l.front());
    return s;
}

// ---- Drawing ---------------------------------------------------------------------------------

void fillLoop(GraphicsData& g, const Loop& l, Rgba colour) { fillLoops(g, {l}, colour); }

void fillLoops(GraphicsData& g, const std::vector<Loop>& loops, Rgba colour)
{
    g.lineStyle(0).beginFill(colour);
    for (const auto& l : loops) appendLoop(g, l);
    g.endFill();
}

void strokeLoop(GraphicsData& g, const Loop& l, double width, Rgba colour, const std::vector<Loop>& hiders)
{
    g.lineStyle(width, colour);
    // With nothing to hide, the loop is drawn as one closed path from its own points. Otherwise it
    // is resampled, so that the cuts follow the hiders closely.
    if (hiders.empty()) {
        appendLoop(g, l);
    } else {
        for (const auto& run : visibleRuns(even(l), true, hiders)) {
            g.moveTo(run[0].x, run[0].y);
            for (size_t i = 1; i < run.size(); ++i) g.lineTo(run[i].x, run[i].y);
        }
    }
    g.lineStyle(0);
}

void strokeLine(GraphicsData& g, const Line& l, double width, Rgba colour, const std::vector<Loop>& hiders)
{
    g.lineStyle(width, colour);
    for (const auto& run : visibleRuns(hiders.empty() ? l : even(l, false), false, hiders)) {
        g.moveTo(run[0].x, run[0].y);
        for (size_t i = 1; i < run.size(); ++i) g.lineTo(run[i].x, run[i].y);
    }
    g.lineStyle(0);
}

namespace {

void dashes(GraphicsData& g, const Line& pts, bool closed, double width, Rgba colour, double dash, double gap,
            const std::vector<Loop>& hiders = {})
{
    const Line l = even(pts, closed);
    Line path = l;
    // Repeats the first point so that the walk also covers the closing span.
    if (closed && !l.empty()) path.push_back(l.front());
    const double total = length(path, false);
    // Whole stitches only, spread evenly, so a closed seam has no short stitch where it meets.
    const int count = std::max(1, int(std::round(total / (dash + gap))));
    // The dash and gap stretch together: 98 units with dash 3 and gap 2 give 20 stitches, a pitch
    // of 4.9 and dashes of 2.94.
    const double pitch = total / count, on = pitch * dash / (dash + gap);
    g.lineStyle(width, colour);
    double run = 0;
    // `run` is the length up to point i - 1. Both carry over from stitch to stitch, so the path is
    // walked once in total.
    size_t i = 1;
    for (int k = 0; k < count; ++k) {
        // An open line leaves half a gap at each end; a closed one starts on a stitch.
        const double from = k * pitch + (closed ? 0 : (pitch - on) / 2), to = from + on;
        Line stitch;
        // Walk the segments covering [from, to].
        while (i < path.size()) {
            const double seg = dist(path[i - 1], path[i]);
            if (run + seg < from) {
                run += seg;
                ++i;
                continue;
            }
            const double t0 = seg > 0 ? std::max(0.0, (from - run) / seg) : 0;
            const double t1 = seg > 0 ? std::min(1.0, (to - run) / seg) : 1;
            if (stitch.empty()) stitch.push_back(lerp(path[i - 1], path[i], t0));
            stitch.push_back(lerp(path[i - 1], path[i], t1));
            // Leaves `i` where it is, because the next stitch may start on this same segment.
            if (run + seg >= to) break;
            run += seg;
            ++i;
        }
        // A stitch is dropped or drawn whole, judged by the point midway between its ends.
        if (stitch.size() < 2 || hidden(lerp(stitch.front(), stitch.back(), 0.5), hiders)) continue;
        g.moveTo(stitch[0].x, stitch[0].y);
        for (size_t q = 1; q < stitch.size(); ++q) g.lineTo(stitch[q].x, stitch[q].y);
    }
    g.lineStyle(0);
}

}  // namespace

void stitches(GraphicsData& g, const Loop& l, double inset, double width, Rgba colour, double dash, double gap,
              const std::vector<Loop>& hiders)
{
    // Near a sharp point the inset line folds over itself: keep only the points that lie a full
    // inset inside the edge.
    const Loop edge = even(l), inner = offset(edge, -inset);
    Line kept;
    for (const Point& p : inner) {
        double nearest = 1e18;
        for (const Point& q : edge) nearest = std::min(nearest, dist(p, q));
        // The 0.8 leaves room for corners, where offset points can end up closer than the full
        // inset: an inset of 2 keeps points more than 1.6 from the edge. Each point is checked
        // against the whole edge, so the cost grows with the square of the length, about 15,600
        // distances for a loop of 100 units.
        if (nearest > inset * 0.8) kept.push_back(p);
    }
    dashes(g, kept, true, width, colour, dash, gap, hiders);
}

void stitchLine(GraphicsData& g, const Line& l, double width, Rgba colour, double dash, double gap)
{
    dashes(g, l, false, width, colour, dash, gap);
}

void shade(GraphicsData& g, const Loop& l, double depth, Rgba colour, const std::vector<Loop>& hiders)
{
    // With y down this direction is down and to the right, so the shadow gathers on the lower
    // right, inside the edge.
    crescent(g, l, depth, {0.5, 0.87}, colour, hiders);
}

void shine(GraphicsData& g, const Loop& l, double depth, Rgba colour, const std::vector<Loop>& hiders)
{
    // Up and to the left, roughly opposite to `shade`, so the two suggest one light.
    crescent(g, l, depth, {-0.6, -0.8}, colour, hiders);
}

void rim(GraphicsData& g, const Loop& loop, double spread, Rgba colour, const std::vector<Loop>& hiders)
{
    const Loop l = even(clockwise(loop));
    const auto n = normals(l);
    std::vector<double> d(l.size());
    std::vector<Point> shift(l.size(), Point{0.2 * spread, 0.35 * spread});
    // The depth grows from 0.3 of the spread at the top and sides to all of it where the edge
    // faces down. With a spread of 2 the bottom reaches 2 + 0.7 = 2.7 below the loop, while at the
    // top the shift of 0.7 outweighs the 0.6 and the rim all but vanishes.
    for (size_t i = 0; i < l.size(); ++i) d[i] = spread * (0.3 + 0.7 * std::max(0.0, n[i].y));
    bandRuns(g, l, d, shift, true, colour, hiders);
}

void dot(GraphicsData& g, Point c, double r, Rgba colour) { fillLoop(g, circle(c, r), colour); }

Loop sparkle(Point c, double r, double waist)
{
    std::vector<Point> corners;
    for (int i = 0; i < 8; ++i) {
        double t = kPi * i / 4, rr = i % 2 ? r * waist : r;
        corners.push_back({c.x + rr * std::sin(t), c.y - rr * std::cos(t)});
    }
    // Sharp tips joined by curves that bow in towards the waist points.
    Loop l;
    for (int i = 0; i < 8; i += 2) {
        // The waist point is a control point that the curve bends towards but doesn't reach. With
        // r = 10 and a waist of 0.22 the control is 2.2 from the centre, while the curve comes no
        // nearer than about 4.6.
        Point tip = corners[size_t(i)], control = corners[size_t(i + 1)], next = corners[size_t((i + 2) % 8)];
        for (int s = 0; s < 14; ++s) {
            double t = s / 14.0;
            l.push_back(lerp(lerp(tip, control, t), lerp(control, next, t), t));
        }
    }
    return clockwise(l);
}

}  // namespace art::draggies
