#include "art/shell/SceneDrawing.h"

#include <cmath>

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

void bands(GraphicsData& g, double y0, double y1, Rgba top, Rgba bottom, int steps)
{
    double h = (y1 - y0) / steps;
    for (int i = 0; i < steps; ++i)
        // Each band overlaps the next by a unit, so no seam shows between them.
        rect(g, kLeft, y0 + i * h, kRight - kLeft, h + (i + 1 < steps ? 1 : 0), mix(top, bottom, (i + 0.5) / steps));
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

void glow(GraphicsData& g, double cx, double cy, double r, Rgba c, int rings, double alpha)
{
    for (int i = 0; i < rings; ++i) circle(g, cx, cy, r * (rings - i) / rings, withAlpha(c, alpha));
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
