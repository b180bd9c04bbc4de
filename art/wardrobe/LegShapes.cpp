/*
 * Turns the skin's outline into x-at-height lookups and gives garments the tools to build edges,
 * paths and small trimmings on it. The two skin lookups each join an upper run to a calf run,
 * cache the points and interpolate between them. A garment adds a Profile's ease to a lookup,
 * rounds it into a looser line with softMax or softMin, and passes the result as an Edge to
 * followEdge, which samples it through edgePoints and appends it to a Path. Apart from the two
 * cached runs, nothing is kept between calls.
 */
#include "art/wardrobe/LegShapes.h"

#include <algorithm>
#include <cmath>

#include "art/doll/SkinEdge.h"

namespace art::wardrobe {

namespace {

// The runs of the lower leg, below the knee, on the outline of art/doll/BodyArt.cpp.
constexpr SkinRun kOuterCalf{{33, 445}, {21, 561}};
constexpr SkinRun kInnerCalf{{13, 445}, {11, 560}};

std::vector<Point> joined(std::vector<Point> a, const std::vector<Point>& b)
{
    // Dropping one copy keeps two points of equal height out of the run.
    if (!a.empty() && !b.empty()) a.pop_back();  // the shared knee point
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// x along points ordered by height, at y.
double xAt(const std::vector<Point>& points, double y)
{
    if (points.empty()) return 0;
    if (y <= points.front().y) return points.front().x;
    if (y >= points.back().y) return points.back().x;
    // The two end checks above leave y strictly inside the run, so the point found is never the
    // first and `it - 1` is valid. Between (33, 445) and (21, 561), y = 503 is halfway and gives x
    // = 27.
    auto it = std::lower_bound(points.begin(), points.end(), y, [](Point p, double v) { return p.y < v; });
    const Point b = *it, a = *(it - 1);
    return b.y == a.y ? b.x : a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
}

}  // namespace

double skinOuterX(double y)
{
    // Built on the first call only; garments sample this for every edge point, so later calls cost
    // just a search.
    static const std::vector<Point> run =
        joined(skinEdge(kTorsoSide, kTorsoSide.top.y, kTorsoSide.bottom.y),
               skinEdge(kOuterCalf, kOuterCalf.top.y, kOuterCalf.bottom.y));
    return xAt(run, y);
}

double skinInnerX(double y)
{
    static const std::vector<Point> run =
        joined(skinEdge(kInnerThigh, kInnerThigh.top.y, kInnerThigh.bottom.y),
               skinEdge(kInnerCalf, kInnerCalf.top.y, kInnerCalf.bottom.y));
    return xAt(run, y);
}

// Monotone cubic Hermite interpolation (Fritsch and Carlson): each node's slope is the
// harmonic mean of its neighbouring secants, zero where the secants change sign.
Profile::Profile(std::initializer_list<std::pair<double, double>> nodes)
{
    for (const auto& [y, v] : nodes) {
        m_y.push_back(y);
        m_v.push_back(v);
    }
    const size_t n = m_y.size();
    std::vector<double> secant(n > 1 ? n - 1 : 0);
    // Nodes must come in strictly rising y: two equal heights would divide by zero here.
    for (size_t i = 0; i + 1 < n; ++i) secant[i] = (m_v[i + 1] - m_v[i]) / (m_y[i + 1] - m_y[i]);
    m_slope.assign(n, 0);
    for (size_t i = 1; i + 1 < n; ++i) {
        const double a = secant[i - 1], b = secant[i];
        // The sign test also keeps a + b away from zero. Secants 1 and 3 give 1.5, below their
        // plain mean of 2, which holds back overshoot.
        m_slope[i] = a * b > 0 ? 2 * a * b / (a + b) : 0;
    }
    if (n > 1) {
        m_slope.front() = secant.front();  // two nodes make a straight line
        m_slope.back() = secant.back();
    }
}

double Profile::operator()(double y) const
{
    if (m_y.empty()) return 0;
    if (y <= m_y.front()) return m_v.front();
    if (y >= m_y.back()) return m_v.back();
    // Here y lies strictly between the first and last node, so i and i + 1 are both valid. A
    // single node never gets this far and acts as a constant.
    size_t i = size_t(std::upper_bound(m_y.begin(), m_y.end(), y) - m_y.begin()) - 1;
    const double h = m_y[i + 1] - m_y[i], t = (y - m_y[i]) / h, t2 = t * t, t3 = t2 * t;
    // Slopes are per unit of y while t runs from 0 to 1, hence the factor h on both slope terms.
    return (2 * t3 - 3 * t2 + 1) * m_v[i] + (t3 - 2 * t2 + t) * h * m_slope[i] + (-2 * t3 + 3 * t2) * m_v[i + 1] +
           (t3 - t2) * h * m_slope[i + 1];
}

// The larger value, plus a quadratic blend where the two are within k of each other: exact
// away from the meeting point, and smooth (C1) across it.
double softMax(double a, double b, double k)
{
    // k must be above zero. At a = b = 10 and k = 3, h is 1 and the result 10.75; at 10 and 13, h
    // is 0 and the result exactly 13.
    const double h = std::max(k - std::abs(a - b), 0.0) / k;
    return std::max(a, b) + h * h * k / 4;
}
double softMin(double a, double b, double k) { return -softMax(-a, -b, k); }

std::vector<Point> edgePoints(const Edge& edge, double y0, double y1, double step)
{
    // Rounding up keeps the spacing at or below `step`: 340 to 364 by 5 gives 5 intervals of 4.8.
    // Equal heights still give two points.
    const int n = std::max(1, int(std::ceil(std::abs(y1 - y0) / step)));
    std::vector<Point> points;
    for (int i = 0; i <= n; ++i) {
        const double y = y0 + (y1 - y0) * i / n;
        points.push_back({edge(y), y});
    }
    return points;
}

Path& followEdge(Path& path, const Edge& edge, double y0, double y1, double step)
{
    std::vector<Point> points = edgePoints(edge, y0, y1, step);
    const Point at = path.current();
    if (std::hypot(at.x - points.front().x, at.y - points.front().y) > 1e-6) path.lineTo(points.front());
    // The path already stands on this point, so only the rest is passed on.
    points.erase(points.begin());
    return path.smoothTo(points);
}

Path& continueWith(Path& path, const Path& more)
{
    const auto& steps = more.segments();
    if (steps.empty()) return path;
    const Point at = path.current(), from = steps.front().p;
    if (std::hypot(at.x - from.x, at.y - from.y) > 1e-6) path.lineTo(from);
    for (size_t i = 1; i < steps.size(); ++i) {
        const auto& s = steps[i];
        switch (s.step) {
            case Path::Step::Curve: path.curveTo(s.c1, s.p); break;
            case Path::Step::Cubic: path.cubicTo(s.c1, s.c2, s.p); break;
            // Skipped so the joined outline stays open for the caller to extend or close.
            case Path::Step::Close: break;
            default: path.lineTo(s.p); break;
        }
    }
    return path;
}

void stitches(stage::GraphicsData& g, const std::vector<Point>& along, double width, Rgba colour, double dash)
{
    // Walk the polyline, drawing every other stretch of `dash` length.
    bool on = true;
    // `on` and `left` carry over from one segment to the next, so the rhythm ignores where the
    // points fall. With dash 2.2, a segment of length 5 takes a dash, a gap and 0.6 of a dash,
    // leaving 1.6 for the next.
    double left = dash;
    Path p;
    for (size_t i = 0; i + 1 < along.size(); ++i) {
        Point a = along[i];
        const Point b = along[i + 1];
        double len = std::hypot(b.x - a.x, b.y - a.y);
        if (on && p.empty()) p.moveTo(a);
        // A zero-length segment skips the loop, which avoids dividing by zero; `dash` must be
        // positive for `len` to shrink.
        while (len > 0) {
            const double take = std::min(left, len);
            const double t = take / len;
            a = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            len -= take;
            left -= take;
            if (on) p.lineTo(a);
            // The tolerance absorbs rounding left by the subtractions, which would otherwise add a
            // sliver of a step.
            if (left <= 1e-9) {
                on = !on;
                left = dash;
                if (on) p.moveTo(a);
            }
        }
    }
    if (!p.empty()) stroke(g, p, width, colour);
}

void button(stage::GraphicsData& g, Point centre, double radius, const Cloth& c)
{
    fill(g, Path::ellipse(centre, radius, radius), withAlpha(c.line, 0.35));
    stroke(g, Path::ellipse(centre, radius, radius), 0.9, c.line);
    // Mirroring about the button's own centre makes the second hole: radius 2 puts them 0.7 to
    // either side.
    fill(g, withMirror(Path::ellipse({centre.x + radius * 0.35, centre.y}, radius * 0.17, radius * 0.17), centre.x),
         c.line);
}

}  // namespace art::wardrobe
