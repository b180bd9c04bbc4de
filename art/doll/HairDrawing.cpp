#include "art/doll/HairDrawing.h"

#include <cmath>

#include "art/kit/Band.h"
#include "art/kit/Palette.h"

namespace art::hair {

namespace {

std::vector<Point> resample(const std::vector<Point>& pts, int count)
{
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
        double f = span > 0 ? (target - run[j - 1]) / span : 0;
        out.push_back({pts[j - 1].x + (pts[j].x - pts[j - 1].x) * f, pts[j - 1].y + (pts[j].y - pts[j - 1].y) * f});
    }
    return out;
}

Point lerp(Point p, Point q, double f) { return {p.x + (q.x - p.x) * f, p.y + (q.y - p.y) * f}; }

// The region between two curves across the mass: f0(s) and f1(s) are fractions from a to b,
// over the stretch s0..s1 of the mass's length.
template <class F0, class F1>
Path between(const Mass& m, double s0, double s1, F0 f0, F1 f1)
{
    const int n = int(m.a.size());
    std::vector<Point> forward, back;
    for (int i = 0; i < n; ++i) {
        double s = double(i) / (n - 1);
        if (s < s0 || s > s1) continue;
        double t = (s1 > s0) ? (s - s0) / (s1 - s0) : 0;
        forward.push_back(lerp(m.a[size_t(i)], m.b[size_t(i)], f0(t, s)));
        back.push_back(lerp(m.a[size_t(i)], m.b[size_t(i)], f1(t, s)));
    }
    forward.insert(forward.end(), back.rbegin(), back.rend());
    return polyline(forward, true);
}

}  // namespace

std::vector<Point> edge(const std::vector<Point>& guide, bool smooth, int count)
{
    return resample(smooth ? sampleSmooth(guide, 10) : guide, count);
}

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
    m.shadow = 0.35;
    m.shineFrom = 0.2;
    m.shineTo = 0.7;
    m.shineAt = 0.75;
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
        Point n = len > 0 ? Point{dy / len, -dx / len} : Point{1, 0};
        double w = t < 0.5 ? rootWidth + (midWidth - rootWidth) * (t / 0.5)
                           : midWidth + (tipWidth - midWidth) * ((t - 0.5) / 0.5);
        w /= 2;
        m.a.push_back({pts[i].x + n.x * w, pts[i].y + n.y * w});
        m.b.push_back({pts[i].x - n.x * w, pts[i].y - n.y * w});
    }
    m.shadow = 0.3;
    m.shineFrom = 0.1;
    m.shineTo = 0.7;
    m.shineAt = 0.62;
    return m;
}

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
        loop.insert(loop.end(), m.b.rbegin(), m.b.rend());
        fill(d.colours1, polyline(loop, true), colours::kHair);

        const double sh = m.shadow;
        fill(d.colours3, between(m, 0, 1, [](double, double) { return 0.0; },
                                 [sh](double t, double) { return sh * (1 - std::pow(t, 4)) * std::min(1.0, t / 0.04 + 0.6); }),
             colours::kHairDark);

        const double at = m.shineAt;
        auto streak = [&](double s0, double s1, double width) {
            fill(d.colours2, between(m, s0, s1,
                                     [at, width](double t, double) { return at - width * std::sin(M_PI * t); },
                                     [at, width](double t, double) { return at + width * 0.6 * std::sin(M_PI * t); }),
                 colours::kHairLight);
        };
        streak(m.shineFrom, m.shineTo, 0.11);
        streak(m.shineFrom + (m.shineTo - m.shineFrom) * 0.3, m.shineTo + (1 - m.shineTo) * 0.4, 0.05);

        if (m.strokeA) stroke(d.lines, polyline(m.a, false), kOutline, line);
        if (m.strokeB) stroke(d.lines, polyline(m.b, false), kOutline, line);
        const Rgba strand = withAlpha(line, 0.45);
        const int n = int(m.a.size());
        if (m.strandsAcross) {
            for (double s : {0.2, 0.37, 0.52, 0.68, 0.83}) {
                size_t i = size_t(std::lround(s * (n - 1)));
                std::vector<Point> pts;
                for (double f : {0.15, 0.5, 0.92}) pts.push_back(lerp(m.a[i], m.b[i], f));
                pts[1].x += (m.b[i].x - m.a[i].x) * 0.05;
                stroke(d.lines, polyline(sampleSmooth(pts, 6), false), 0.9, strand);
            }
        } else {
            for (double f : {0.33, 0.7}) {
                std::vector<Point> pts;
                for (int i = int(n * 0.08); i < int(n * (f < 0.5 ? 0.8 : 0.93)); ++i)
                    pts.push_back(lerp(m.a[size_t(i)], m.b[size_t(i)], f));
                stroke(d.lines, polyline(pts, false), 0.9, strand);
            }
        }
    }
}

}  // namespace art::hair
