/*
 * Cuts pieces out of the skin's right outline and reads heights off it, working on a polyline
 * instead of the curves. Both queries start from the same flattened outline, find a run's two ends
 * in it by their coordinates, and walk the points between them from the top down. A run's ends
 * must therefore be vertices of the outline; an end inside a curve yields no points.
 */
#include "art/doll/SkinEdge.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

Point cubicAt(Point p0, Point c1, Point c2, Point p3, double t)
{
    Point a = lerp(p0, c1, t), b = lerp(c1, c2, t), c = lerp(c2, p3, t);
    return lerp(lerp(a, b, t), lerp(b, c, t), t);
}

size_t vertexIndex(const std::vector<Point>& points, Point p)
{
    for (size_t i = 0; i < points.size(); ++i)
        if (std::abs(points[i].x - p.x) < 1e-9 && std::abs(points[i].y - p.y) < 1e-9) return i;
    return points.size();
}

// The run's points, top end first.
std::vector<Point> runPoints(SkinRun run)
{
    // Flattened once, on first use, so pieces cut from the same stretch share identical points.
    static const std::vector<Point> outline = flattened(skinRightHalf());
    size_t a = vertexIndex(outline, run.top), b = vertexIndex(outline, run.bottom);
    if (a == outline.size() || b == outline.size()) return {};
    if (a <= b) return {outline.begin() + long(a), outline.begin() + long(b) + 1};
    std::vector<Point> points(outline.begin() + long(b), outline.begin() + long(a) + 1);
    std::reverse(points.begin(), points.end());
    return points;
}

}  // namespace

std::vector<Point> flattened(const Path& path, int perCurve)
{
    std::vector<Point> points;
    Point current;
    for (const auto& s : path.segments()) {
        switch (s.step) {
        case Path::Step::Curve:
            // Stops short of t = 1, because the exact end point is added after the switch: 24
            // steps give 23 samples plus the end.
            for (int i = 1; i < perCurve; ++i) {
                double t = double(i) / perCurve;
                points.push_back(lerp(lerp(current, s.c1, t), lerp(s.c1, s.p, t), t));
            }
            break;
        case Path::Step::Cubic:
            for (int i = 1; i < perCurve; ++i) points.push_back(cubicAt(current, s.c1, s.c2, s.p, double(i) / perCurve));
            break;
        default:
            break;
        }
        points.push_back(s.p);
        current = s.p;
    }
    return points;
}

std::vector<Point> skinEdge(SkinRun run, double y0, double y1)
{
    const std::vector<Point> points = runPoints(run);
    std::vector<Point> edge;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Point a = points[i], b = points[i + 1];
        // Dropping level and rising segments also keeps the divisions below from dividing by zero.
        if (b.y < y0 || a.y > y1 || b.y <= a.y) continue;
        if (a.y <= y0) edge.push_back(lerp(a, b, (y0 - a.y) / (b.y - a.y)));
        // With y0 equal to y1, say 296 on a segment from 290 to 300, both pushes land at t = 0.6
        // and the result is that point twice.
        if (b.y >= y1) {
            edge.push_back(lerp(a, b, (y1 - a.y) / (b.y - a.y)));
            return edge;
        }
        if (b.y > y0) edge.push_back(b);  // an end that falls on a vertex is not doubled
    }
    return {};
}

double skinHeightAt(SkinRun run, double x)
{
    const std::vector<Point> points = runPoints(run);
    if (points.empty()) return 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Point a = points[i], b = points[i + 1];
        // The product is zero or negative when x lies between the two ends or on one; the first
        // such segment from the top wins.
        if ((a.x - x) * (b.x - x) <= 0 && a.x != b.x) return lerp(a, b, (x - a.x) / (b.x - a.x)).y;
    }
    return std::abs(points.front().x - x) < std::abs(points.back().x - x) ? points.front().y : points.back().y;
}

}  // namespace art
