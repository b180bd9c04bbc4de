#include "art/shell/SceneDrawing.h"

#include <algorithm>
#include <cmath>

#include "art/kit/Gradient.h"
#include "stage/Surface.h"

namespace art::scene {

void rect(GraphicsData& g, double x, double y, double w, double h, Rgba c) { g.beginFill(c).drawRect(x, y, w, h).endFill(); }

void circle(GraphicsData& g, double cx, double cy, double r, Rgba c) { g.beginFill(c).drawCircle(cx, cy, r).endFill(); }

void ellipse(GraphicsData& g, double cx, double cy, double rx, double ry, Rgba c)
{
    g.beginFill(c).drawEllipse(cx, cy, rx, ry).endFill();
}

void polygon(GraphicsData& g, const std::vector<Point>& points, Rgba c)
{
    if (points.size() < 3) return;
    g.beginFill(c).moveTo(points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) g.lineTo(points[i].x, points[i].y);
    g.closePath().endFill();
}

void verticalGradient(GraphicsData& g, std::initializer_list<Height> stops)
{
    if (stops.size() < 2) return;
    const std::vector<Height> h(stops);
    const size_t n = h.size();
    // Through the stops on a smooth curve (a Hermite spline whose slope at each stop follows its
    // neighbours), so a sky that turns at a stop, or lightens towards one, shows no crease there.
    auto slope = [&](size_t i, int channel) {
        auto c = [&](size_t k) { return double(channel == 0 ? h[k].colour.r : channel == 1 ? h[k].colour.g : h[k].colour.b); };
        size_t a = i > 0 ? i - 1 : i, b = i + 1 < n ? i + 1 : i;
        return (c(b) - c(a)) / (h[b].y - h[a].y);
    };
    const double y0 = h.front().y, y1 = h.back().y;
    constexpr int kSamples = 64;
    Gradient ramp;
    size_t seg = 0;
    for (int k = 0; k <= kSamples; ++k) {
        double y = y0 + (y1 - y0) * k / kSamples;
        while (seg + 2 < n && y > h[seg + 1].y) ++seg;
        const double span = h[seg + 1].y - h[seg].y, t = span > 0 ? (y - h[seg].y) / span : 0;
        const double t2 = t * t, t3 = t2 * t;
        auto channel = [&](int ch, uint8_t a, uint8_t b) {
            double v = (2 * t3 - 3 * t2 + 1) * a + (t3 - 2 * t2 + t) * span * slope(seg, ch) + (-2 * t3 + 3 * t2) * b +
                       (t3 - t2) * span * slope(seg + 1, ch);
            return uint8_t(std::clamp(std::lround(v), 0L, 255L));
        };
        const Rgba a = h[seg].colour, b = h[seg + 1].colour;
        ramp.push_back({double(k) / kSamples, {channel(0, a.r, b.r), channel(1, a.g, b.g), channel(2, a.b, b.b), 255}});
    }
    Path area;
    area.moveTo({kLeft, y0}).lineTo({kRight, y0}).lineTo({kRight, y1}).lineTo({kLeft, y1}).close();
    fillLinear(g, area, {0, y0}, {0, y1}, ramp);
}

void ridge(GraphicsData& g, const std::vector<Point>& tops, double base, Rgba c)
{
    if (tops.size() < 2) return;
    Path p;
    p.moveTo({tops.front().x, base}).lineTo(tops.front());
    p.smoothTo(std::vector<Point>(tops.begin() + 1, tops.end()), 0.8);
    p.lineTo({tops.back().x, base}).close();
    fill(g, p, c);
}

void glow(GraphicsData& g, double cx, double cy, double r, Rgba c, double alpha) { glow(g, cx, cy, r, r, c, alpha); }

void glow(GraphicsData& g, double cx, double cy, double rx, double ry, Rgba c, double alpha)
{
    // Light falls off smoothly: alpha * (1 - t)^1.25 from the middle (t = 0) to the rim (t = 1).
    Gradient falloff;
    for (int i = 0; i <= 8; ++i) {
        double t = i / 8.0;
        falloff.push_back({t, withAlpha(c, alpha * std::pow(1 - t, 1.25))});
    }
    fillRadial(g, Path::ellipse({cx, cy}, rx, ry), {cx, cy}, rx, ry, falloff);
}

void beam(GraphicsData& g, double x, double y0, double w0, double y1, double w1, Rgba c, double alpha)
{
    // Each row of the image spans the beam's widest foot; its light covers the share of the row
    // the beam is wide at that height, full in the middle and fading over its outer third.
    constexpr int kWide = 128, kTall = 64;
    auto image = stage::Surface::create(kWide, kTall);
    for (int v = 0; v < kTall; ++v) {
        double f = (v + 0.5) / kTall, half = (w0 + (w1 - w0) * f) / w1;
        for (int u = 0; u < kWide; ++u) {
            double across = std::abs((u + 0.5) / kWide * 2 - 1) / half;
            double edge = std::clamp((1 - across) / 0.35, 0.0, 1.0);
            image->setPixel(u, v, withAlpha(c, alpha * edge * edge * (3 - 2 * edge)));
        }
    }
    image->markChanged();
    stage::Matrix m{2 * w1 / kWide, 0, 0, (y1 - y0) / kTall, x - w1, y0};
    g.beginBitmapFill(image, "", m, stage::Repeat::No, stage::Smoothing::On);
    g.moveTo(x - w0, y0).lineTo(x + w0, y0).lineTo(x + w1, y1).lineTo(x - w1, y1).closePath();
    g.endFill();
}

void puff(GraphicsData& g, double cx, double cy, double w, double h, Rgba c)
{
    // Five discs, the middle ones tallest, on a flat base.
    const double xs[] = {-0.38, -0.18, 0.02, 0.22, 0.4};
    const double rs[] = {0.42, 0.62, 0.75, 0.6, 0.4};
    g.beginFill(c);
    for (int i = 0; i < 5; ++i) g.drawCircle(cx + xs[i] * w, cy - rs[i] * h * 0.45, rs[i] * h * 0.5);
    g.endFill();
    g.beginFill(c).drawRoundRect(cx - w * 0.48, cy - h * 0.3, w * 0.96, h * 0.3, h * 0.15).endFill();
}

void scatter(GraphicsData& g, double x, double y, double w, double h, int count, double r, Rgba c, unsigned seed)
{
    // A small linear congruential sequence: the same scene every run, no random source needed.
    unsigned s = seed * 2654435761u + 1;
    auto next = [&s] {
        s = s * 1664525u + 1013904223u;
        return double((s >> 8) & 0xffff) / 65536.0;
    };
    for (int i = 0; i < count; ++i) {
        double px = x + next() * w, py = y + next() * h, k = 0.6 + next() * 0.8;
        circle(g, px, py, r * k, c);
    }
}

}  // namespace art::scene
