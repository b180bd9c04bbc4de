/*
 * Turns guide points into masses of hair and masses into the four drawings of a design. Each mass
 * pairs point i of edge a with point i of edge b, and all that lies across it is a blend between
 * the two, 0 on a and 1 on b. So both edges need the same count, at least two, and must run the
 * same way.
 */
#include "art/doll/HairDrawing.h"

#include <algorithm>
#include <cmath>

#include "art/kit/Band.h"
#include "art/kit/Palette.h"

namespace art::hair {

namespace {

// Spaces `count` points evenly by length, with `run` holding the length up to each input point.
// For x = 0, 10, 30 and a count of 4, the targets are 0, 10, 20, 30; target 20 falls halfway along
// the second segment and gives x = 20. Targets only grow, so `j` never steps back. `count` must be
// at least 2.
std::vector<Point> resample(const std::vector<Point>& pts, int count)
{
    // With too few points to measure, the one point (or the origin) is repeated, so callers still
    // get the count they asked for.
    if (pts.size() < 2) return std::vector<Point>(size_t(count), pts.empty() ? Point{} : pts[0]);
    std::vector<double> run{0};
    for (size_t i = 1; i < pts.size(); ++i)
        run.push_back(run.back() + std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y));
    std::vector<Point> out;
    size_t j = 1;
    for (int k = 0; k < count; ++k) {
        double target = run.back() * k / (count - 1);
        while (j + 1 < pts.size() && run[j] < target) ++j;
        double span = run[j] - run[j - 1];
        // Repeated input points make a segment of no length, which must not be divided by.
        double f = span > 0 ? (target - run[j - 1]) / span : 0;
        out.push_back({pts[j - 1].x + (pts[j].x - pts[j - 1].x) * f, pts[j - 1].y + (pts[j].y - pts[j - 1].y) * f});
    }
    return out;
}

// `f` is not clamped: values below 0 or above 1 land beyond the ends, which the elastic in draw
// relies on.
Point lerp(Point p, Point q, double f) { return {p.x + (q.x - p.x) * f, p.y + (q.y - p.y) * f}; }

// A zone as an outline: along the mass, the band between at - w and at + w across it, w
// swelling from nothing to `width` and back over the zone's stretch, both sides held inside.
Path zoneOutline(const Mass& m, const Zone& z)
{
    const int n = int(m.a.size());
    std::vector<Point> forward, back;
    for (int i = 0; i < n; ++i) {
        double s = double(i) / (n - 1);
        if (s < z.s0 || s > z.s1) continue;
        double t = (s - z.s0) / (z.s1 - z.s0);
        // The power below 1 makes the band open quickly: a tenth of the way in, it has about half
        // its full width.
        double w = z.width * std::pow(std::sin(M_PI * t), 0.6);
        // Clamping holds the band inside the mass. An edge shadow at 0 with share 0.3 covers 0 to
        // 0.3 at its widest, not -0.3 to 0.3.
        forward.push_back(lerp(m.a[size_t(i)], m.b[size_t(i)], std::clamp(z.at - w, 0.0, 1.0)));
        back.push_back(lerp(m.a[size_t(i)], m.b[size_t(i)], std::clamp(z.at + w, 0.0, 1.0)));
    }
    forward.insert(forward.end(), back.rbegin(), back.rend());
    return polyline(forward, true);
}

// A fine line that fades in and out at its ends, for strands.
Path strand(const std::vector<Point>& pts, double halfWidth)
{
    return ribbon(pts, [halfWidth](double t) { return halfWidth * std::pow(std::sin(M_PI * t), 0.5); });
}

}  // namespace

std::vector<Point> edge(const std::vector<Point>& guide, bool smooth, int count)
{
    return resample(smooth ? sampleSmooth(guide, 10) : guide, count);
}

// Both arcs run from left to right and meet at the two ends, so the knot closes without a gap. The
// lower one is slightly flatter.
Mass bun(Point c, double rx, double ry)
{
    std::vector<Point> lower, upper;
    for (int i = 0; i <= 24; ++i) {
        double t = M_PI * i / 24;
        lower.push_back({c.x - rx * std::cos(t), c.y + ry * std::sin(t) * 0.9});
        upper.push_back({c.x - rx * std::cos(t), c.y - ry * std::sin(t)});
    }
    Mass m;
    m.a = edge(lower);
    m.b = edge(upper);
    m.shadows = {edgeShadow(0.05, 0.95, 0.3)};
    m.shines = {{0.2, 0.75, 0.74, 0.12}};
    return m;
}

Mass tail(const std::vector<Point>& spine, double rootWidth, double midWidth, double tipWidth)
{
    auto pts = resample(sampleSmooth(spine, 10), 48);
    Mass m;
    for (size_t i = 0; i < pts.size(); ++i) {
        double t = double(i) / (pts.size() - 1);
        Point prev = pts[i > 0 ? i - 1 : 0], next = pts[i + 1 < pts.size() ? i + 1 : i];
        double dx = next.x - prev.x, dy = next.y - prev.y, len = std::hypot(dx, dy);
        // The direction of the spine turned a quarter: where the tail hangs straight down this is
        // (1, 0), so edge a is on the right and b on the left. Coinciding neighbours have no
        // direction and use the same (1, 0).
        Point n = len > 0 ? Point{dy / len, -dx / len} : Point{1, 0};
        // Width changes evenly in two halves. With root 16 and middle 27, t = 0.25 gives 21.5, so
        // 10.75 to either side of the spine.
        double w = t < 0.5 ? rootWidth + (midWidth - rootWidth) * (t / 0.5)
                           : midWidth + (tipWidth - midWidth) * ((t - 0.5) / 0.5);
        w /= 2;
        m.a.push_back({pts[i].x + n.x * w, pts[i].y + n.y * w});
        m.b.push_back({pts[i].x - n.x * w, pts[i].y - n.y * w});
    }
    m.shadows = {edgeShadow(-0.05, 1, 0.26)};
    m.shines = {{0.08, 0.72, 0.62, 0.1}};
    return m;
}

// Edge a stays a and the points keep their order, so shadows, shines and tie need no change to
// come out mirrored.
Mass mirrored(const Mass& m)
{
    Mass out = m;
    for (auto& p : out.a) p.x = -p.x;
    for (auto& p : out.b) p.x = -p.x;
    return out;
}

void draw(Design& d, const std::vector<Mass>& masses)
{
    const Rgba line = colours::kHairLine;
    for (const auto& m : masses) {
        std::vector<Point> loop = m.a;
        // Edge b is added backwards so that the outline goes round the mass instead of crossing
        // itself.
        loop.insert(loop.end(), m.b.rbegin(), m.b.rend());
        fill(d.colours1, polyline(loop, true), colours::kHair);
        for (const Zone& z : m.shadows) fill(d.colours3, zoneOutline(m, z), colours::kHairDark);
        for (const Zone& z : m.shines) fill(d.colours2, zoneOutline(m, z), colours::kHairLight);

        // The edges are stroked as open lines, so no line is drawn across the root or the tip.
        if (m.strokeA) stroke(d.lines, polyline(m.a, false), kOutline, line);
        if (m.strokeB) stroke(d.lines, polyline(m.b, false), kOutline, line);
        const Rgba strandColour = withAlpha(line, 0.45);
        const int n = int(m.a.size());
        auto at = [&](int i, double f) { return lerp(m.a[size_t(i)], m.b[size_t(i)], f); };
        if (m.strandsAcross) {
            for (double s : {0.2, 0.37, 0.52, 0.68, 0.83}) {
                int i = int(std::lround(s * (n - 1)));
                std::vector<Point> pts;
                for (double f : {0.3, 0.62, 0.94}) pts.push_back(at(i, f));
                // Moves the middle point sideways by a twentieth of the gap in x between the
                // edges, which bends the strand a little.
                pts[1].x += (m.b[size_t(i)].x - m.a[size_t(i)].x) * 0.05;
                fill(d.lines, strand(pts, 0.5), strandColour);
            }
        } else {
            for (double f : {0.33, 0.7}) {
                std::vector<Point> pts;
                // The two strands stop at different places: with 48 points both start at index 3,
                // and they end at 38 and 44.
                for (int i = int(n * 0.08); i < int(n * (f < 0.5 ? 0.82 : 0.94)); ++i) pts.push_back(at(i, f));
                if (pts.size() > 2) fill(d.lines, strand(pts, 0.5), strandColour);
            }
        }
        if (m.tie >= 0) {
            // An elastic round the gathered hair: a band across the mass, a little proud of it.
            int i = int(std::lround(m.tie * (n - 1)));
            fill(d.lines, band({at(i, -0.1), at(i, 0.5), at(i, 1.1)}, 3.4, 0.25), line);
        }
    }
}

}  // namespace art::hair
