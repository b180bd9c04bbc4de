/*
 * Turns a few control points into a dense smooth curve, then builds outlines from it. Ribbons and
 * wavy edges share one route: sample the spine, find a normal and a length fraction at each
 * sample, then push the samples along their normals. The band and spike shapes differ only in the
 * width function they hand to the ribbon.
 */
#include "art/kit/Band.h"

#include <cmath>

namespace art {

std::vector<Point> sampleSmooth(const std::vector<Point>& p, int perSegment)
{
    if (p.size() < 2) return p;
    std::vector<Point> out;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        // The end points stand in for the missing neighbours, so the curve still starts and ends
        // on the given points.
        Point p0 = p[i > 0 ? i - 1 : 0], p1 = p[i], p2 = p[i + 1], p3 = p[i + 2 < p.size() ? i + 2 : i + 1];
        for (int s = 0; s < perSegment; ++s) {
            double t = double(s) / perSegment, t2 = t * t, t3 = t2 * t;
            auto cr = [&](double a, double b, double c, double d) {
                return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            out.push_back({cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    // Each span stops short of its end point, so the last one is added here: 3 points at 10 per
    // span give 21.
    out.push_back(p.back());
    return out;
}

Path polyline(const std::vector<Point>& points, bool closed)
{
    Path path;
    if (points.empty()) return path;
    path.moveTo(points[0]);
    for (size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
    if (closed) path.close();
    return path;
}

namespace {

// Unit normals of a polyline (left of the direction of travel), and the length fraction at each point.
void normals(const std::vector<Point>& pts, std::vector<Point>& n, std::vector<double>& t)
{
    const size_t m = pts.size();
    n.assign(m, {});
    t.assign(m, 0);
    double total = 0;
    for (size_t i = 1; i < m; ++i) total += std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
    double run = 0;
    for (size_t i = 0; i < m; ++i) {
        // Adds the same lengths in the same order as the total, so the last fraction reaches 1
        // without passing it; spike would get NaN from a negative 1 - t.
        if (i > 0) run += std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
        t[i] = total > 0 ? run / total : 0;
        Point a = pts[i > 0 ? i - 1 : 0], b = pts[i + 1 < m ? i + 1 : i];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // Coinciding neighbours have no direction; a zero normal leaves the point unmoved instead
        // of dividing by zero.
        n[i] = len > 0 ? Point{dy / len, -dx / len} : Point{0, 0};
    }
}

}  // namespace

Path ribbon(const std::vector<Point>& spine, const std::function<double(double)>& halfWidth)
{
    auto pts = sampleSmooth(spine, 10);
    std::vector<Point> n;
    std::vector<double> t;
    normals(pts, n, t);
    std::vector<Point> outline;
    for (size_t i = 0; i < pts.size(); ++i) {
        double w = halfWidth(t[i]);
        outline.push_back({pts[i].x + n[i].x * w, pts[i].y + n[i].y * w});
    }
    // Back along the other side, so the two edges join into one loop.
    for (size_t i = pts.size(); i-- > 0;) {
        double w = halfWidth(t[i]);
        outline.push_back({pts[i].x - n[i].x * w, pts[i].y - n[i].y * w});
    }
    return polyline(outline, true);
}

Path band(const std::vector<Point>& spine, double width, double taper)
{
    return ribbon(spine, [width, taper](double t) {
        if (taper <= 0) return width / 2;
        double e = std::min(t, 1 - t) / taper;
        // The square root rounds the ends: with width 4 and taper 0.5, t = 0.125 gives e = 0.25
        // and a half width of 1.
        return width / 2 * std::sqrt(std::min(1.0, std::max(0.0, e)));
    });
}

Path spike(const std::vector<Point>& spine, double width)
{
    return ribbon(spine, [width](double t) { return width / 2 * std::pow(1 - t, 0.8); });
}

std::vector<Point> wavy(const std::vector<Point>& through, double amplitude, double waves, bool scallop)
{
    auto pts = sampleSmooth(through, 24);
    std::vector<Point> n;
    std::vector<double> t;
    normals(pts, n, t);
    for (size_t i = 0; i < pts.size(); ++i) {
        double s = std::sin(t[i] * waves * 2 * M_PI);
        // The absolute value makes two bumps per wave, both on the same side.
        double d = amplitude * (scallop ? std::abs(s) : s);
        pts[i].x += n[i].x * d;
        pts[i].y += n[i].y * d;
    }
    return pts;
}

}  // namespace art
