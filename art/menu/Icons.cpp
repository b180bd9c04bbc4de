// The icon drawings. Thick strokes are drawn as filled quads with round ends, so every icon is
// made of fills and looks the same whatever the renderer does with line caps.
#include "art/menu/Icons.h"

#include <cmath>
#include <vector>

namespace art::icons {

using stage::Point;

namespace {

// Needs at least one point, since pts[0] is read before the loop.
void polygon(GraphicsData& g, const std::vector<Point>& pts, Rgba ink)
{
    g.beginFill(ink).moveTo(pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) g.lineTo(pts[i].x, pts[i].y);
    g.closePath().endFill();
}

// A stroke of width w along the points, with round ends and joints.
void thickLine(GraphicsData& g, const std::vector<Point>& pts, double w, Rgba ink)
{
    // Written as i + 1 < size because size() - 1 would wrap round for an empty list.
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Point a = pts[i], b = pts[i + 1];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // Repeated points have no direction, and dividing by a zero length would spoil the
        // corners; the discs below still mark them.
        if (len == 0) continue;
        // The segment's normal scaled to half the width. From (0, 0) to (10, 0) with w = 4 it is
        // (0, 2), so the quad spans y from -2 to 2.
        double nx = -dy / len * w / 2, ny = dx / len * w / 2;
        polygon(g, {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, ink);
    }
    // A disc at each point rounds the two ends and fills the wedge left open between quads at a
    // bend.
    for (const auto& p : pts) g.beginFill(ink).drawCircle(p.x, p.y, w / 2).endFill();
}

// Returns steps + 1 points, both ends included. With y pointing down, growing angles run clockwise
// on screen; a fromDeg above toDeg runs the other way.
std::vector<Point> arc(double cx, double cy, double r, double fromDeg, double toDeg, int steps = 20)
{
    std::vector<Point> pts;
    for (int i = 0; i <= steps; ++i) {
        double t = (fromDeg + (toDeg - fromDeg) * i / steps) * M_PI / 180;
        pts.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
    }
    return pts;
}

}  // namespace

GraphicsData plus(double r, Rgba ink)
{
    GraphicsData g;
    double w = r * 0.36;
    g.beginFill(ink).drawRoundRect(-r, -w / 2, 2 * r, w, w / 2).endFill();
    g.beginFill(ink).drawRoundRect(-w / 2, -r, w, 2 * r, w / 2).endFill();
    return g;
}

GraphicsData minus(double r, Rgba ink)
{
    GraphicsData g;
    double w = r * 0.36;
    g.beginFill(ink).drawRoundRect(-r, -w / 2, 2 * r, w, w / 2).endFill();
    return g;
}

GraphicsData cross(double r, Rgba ink)
{
    GraphicsData g;
    // With half the stroke, 0.17r, added, the arms reach 0.95r along each axis.
    double k = r * 0.78;
    thickLine(g, {{-k, -k}, {k, k}}, r * 0.34, ink);
    thickLine(g, {{-k, k}, {k, -k}}, r * 0.34, ink);
    return g;
}

GraphicsData pencil(double r, Rgba ink)
{
    // A pencil lying from the lower left to the upper right: tip, body, eraser.
    GraphicsData g;
    double w = r * 0.42;
    // Turns pencil coordinates into icon coordinates: both direction vectors have unit length, and
    // a positive side lies to the lower right of the axis.
    auto at = [&](double along, double side) {
        // along the axis from the tip (-0.8r, 0.8r) towards (0.8r, -0.8r)
        double ux = std::sqrt(0.5), uy = -std::sqrt(0.5), vx = std::sqrt(0.5), vy = std::sqrt(0.5);
        return Point{-0.8 * r + along * ux + side * vx, 0.8 * r + along * uy + side * vy};
    };
    // About the diagonal from (-0.8r, 0.8r) to (0.8r, -0.8r), which is 1.6r times the square root
    // of 2.
    double len = r * 2.26;
    // Gaps between the parts separate them in a single ink. For r = 10 the tip ends at 4.62, the
    // body runs from 5.67 to 18.82 and the eraser from 19.66 to 22.6.
    polygon(g, {at(0, 0), at(w * 1.1, -w / 2), at(w * 1.1, w / 2)}, ink);
    polygon(g, {at(w * 1.35, -w / 2), at(len - w * 0.9, -w / 2), at(len - w * 0.9, w / 2), at(w * 1.35, w / 2)}, ink);
    polygon(g, {at(len - w * 0.7, -w / 2), at(len, -w / 2), at(len, w / 2), at(len - w * 0.7, w / 2)}, ink);
    return g;
}

GraphicsData flip(double r, Rgba ink)
{
    GraphicsData g;
    double h = r * 0.8;
    polygon(g, {{-r * 0.18, -h}, {-r * 0.18, h}, {-r, h}}, ink);
    // The mirrored half keeps 45% of the ink's alpha, so 255 becomes 114 after truncation.
    polygon(g, {{r * 0.18, -h}, {r * 0.18, h}, {r, h}}, Rgba{ink.r, ink.g, ink.b, uint8_t(ink.a * 0.45)});
    for (int i = 0; i < 5; ++i) {
        // Five dashes along the mirror axis, 0.25r long with gaps of 0.2r; the last ends at 1.05r.
        double y = -r + i * r * 0.45;
        g.beginFill(ink).drawRect(-r * 0.05, y, r * 0.1, r * 0.25).endFill();
    }
    return g;
}

GraphicsData turn(double r, Rgba ink, bool clockwise)
{
    GraphicsData g;
    // The two arcs below are mirror images of each other, each covering 270 degrees and listed in
    // the direction of travel, so the arrowhead belongs at the last point.
    double rad = r * 0.72, w = r * 0.3;
    // Most of a circle, open at the top, with an arrowhead at one end.
    auto pts = clockwise ? arc(0, 0, rad, -60, 210) : arc(0, 0, rad, 240, -30);
    thickLine(g, pts, w, ink);
    Point end = pts.back();
    // On a circle the direction of travel is a quarter turn from the radius. The clockwise arc
    // ends at 210 degrees, so its arrow points along 300, up and to the right.
    double t = std::atan2(end.y, end.x) + (clockwise ? M_PI / 2 : -M_PI / 2);  // direction of travel
    double hx = std::cos(t), hy = std::sin(t), s = r * 0.42;
    // The tip lies s ahead of the arc's end and the base corners s to either side, which makes the
    // base 0.84r wide against a stroke of 0.3r.
    polygon(g, {{end.x + hx * s, end.y + hy * s}, {end.x - hy * s, end.y + hx * s}, {end.x + hy * s, end.y - hx * s}},
            ink);
    return g;
}

GraphicsData bin(double r, Rgba ink)
{
    GraphicsData g;
    g.beginFill(ink).drawRoundRect(-r * 0.85, -r * 0.72, r * 1.7, r * 0.22, r * 0.1).endFill();
    g.beginFill(ink).drawRoundRect(-r * 0.28, -r * 0.95, r * 0.56, r * 0.3, r * 0.1).endFill();
    polygon(g, {{-r * 0.66, -r * 0.4}, {r * 0.66, -r * 0.4}, {r * 0.52, r}, {-r * 0.52, r}}, ink);
    // The slots are translucent white laid over the body, not holes, so they have to be drawn
    // after it.
    Rgba slot{255, 255, 255, 200};
    for (int i = -1; i <= 1; ++i) g.beginFill(slot).drawRoundRect(i * r * 0.3 - r * 0.06, -r * 0.2, r * 0.12, r * 1.0, r * 0.06).endFill();
    return g;
}

GraphicsData chevron(double r, Rgba ink, bool pointsRight)
{
    GraphicsData g;
    // Flips x only, so both directions share one set of points.
    double s = pointsRight ? 1 : -1;
    thickLine(g, {{-s * r * 0.35, -r * 0.75}, {s * r * 0.4, 0}, {-s * r * 0.35, r * 0.75}}, r * 0.36, ink);
    return g;
}

GraphicsData check(double r, Rgba ink, double progress)
{
    GraphicsData g;
    // Without this return, the round end at the first point would leave a dot before the stroke
    // has begun.
    if (progress <= 0) return g;
    // The stroke runs down the short arm, then up the long one; `progress` is a share of its length.
    std::vector<Point> path = {{-r * 0.75, r * 0.02}, {-r * 0.22, r * 0.55}, {r * 0.8, -r * 0.6}};
    double lengths[2] = {std::hypot(path[1].x - path[0].x, path[1].y - path[0].y),
                         std::hypot(path[2].x - path[1].x, path[2].y - path[1].y)};
    // With r = 1 the arms are about 0.75 and 1.54 long, so progress 0.5 wants 1.14: the whole
    // short arm and about a quarter of the long one.
    double want = (lengths[0] + lengths[1]) * std::min(progress, 1.0);
    std::vector<Point> drawn = {path[0]};
    for (int i = 0; i < 2 && want > 0; ++i) {
        double t = std::min(1.0, want / lengths[i]);
        drawn.push_back({path[i].x + (path[i + 1].x - path[i].x) * t, path[i].y + (path[i + 1].y - path[i].y) * t});
        // Goes to zero or below once the stroke ends inside this arm, which stops the loop.
        want -= lengths[i];
    }
    thickLine(g, drawn, r * 0.3, ink);
    return g;
}

GraphicsData addPerson(double r, Rgba ink)
{
    GraphicsData g;
    double cx = -r * 0.22;
    g.beginFill(ink).drawCircle(cx, -r * 0.42, r * 0.34).endFill();
    g.beginFill(ink).moveTo(cx - r * 0.62, r * 0.85).curveTo(cx - r * 0.62, -r * 0.02, cx, -r * 0.02);
    g.curveTo(cx + r * 0.62, -r * 0.02, cx + r * 0.62, r * 0.85).closePath().endFill();
    // The plus is centred so that its right arm ends exactly at r.
    double px = r * 0.66, py = r * 0.1, a = r * 0.34, w = r * 0.16;
    g.beginFill(ink).drawRoundRect(px - a, py - w / 2, 2 * a, w, w / 2).endFill();
    g.beginFill(ink).drawRoundRect(px - w / 2, py - a, w, 2 * a, w / 2).endFill();
    return g;
}

GraphicsData camera(double r, Rgba ink)
{
    GraphicsData g;
    g.beginFill(ink).drawRoundRect(-r, -r * 0.5, 2 * r, r * 1.35, r * 0.25).endFill();
    g.beginFill(ink).drawRoundRect(-r * 0.4, -r * 0.78, r * 0.8, r * 0.4, r * 0.12).endFill();
    // Order makes the lens: a white disc over the body, then a smaller ink disc that leaves a
    // white ring 0.17r wide.
    g.beginFill(Rgba{255, 255, 255, 255}).drawCircle(0, r * 0.17, r * 0.45).endFill();
    g.beginFill(ink).drawCircle(0, r * 0.17, r * 0.28).endFill();
    g.beginFill(Rgba{255, 255, 255, 255}).drawCircle(r * 0.68, -r * 0.28, r * 0.1).endFill();
    return g;
}

GraphicsData heart(double r, Rgba ink)
{
    GraphicsData g;
    g.beginFill(ink).moveTo(0, r * 0.95);
    // The second cubic uses this one's controls mirrored and in reverse order, which keeps the
    // halves symmetric about x = 0.
    g.cubicTo(-r * 1.3, r * 0.05, -r * 0.85, -r * 1.05, 0, -r * 0.45);
    g.cubicTo(r * 0.85, -r * 1.05, r * 1.3, r * 0.05, 0, r * 0.95).closePath().endFill();
    return g;
}

GraphicsData sparkle(double cx, double cy, double r, Rgba ink)
{
    GraphicsData g;
    // Controls this near the centre pull the sides inwards; at 0.5r they would be straight, and a
    // smaller value gives thinner points.
    double k = r * 0.22;
    g.beginFill(ink).moveTo(cx, cy - r);
    g.curveTo(cx + k, cy - k, cx + r, cy).curveTo(cx + k, cy + k, cx, cy + r);
    g.curveTo(cx - k, cy + k, cx - r, cy).curveTo(cx - k, cy - k, cx, cy - r).closePath().endFill();
    return g;
}

GraphicsData levels(double r, Rgba ink, Rgba lit, int level, int count)
{
    // Bars from the back (top) to the front (bottom); the chosen level is lit and wider.
    GraphicsData g;
    // Bars and gaps together fill 2r exactly. For r = 10 and three bars, h is about 5.87 and the
    // bars start at -10, -2.93 and 4.13.
    double gap = r * 0.12, h = (2 * r - gap * (count - 1)) / count;
    for (int i = 1; i <= count; ++i) {
        double y = -r + (i - 1) * (h + gap);
        // Levels count from 1, so a level outside 1..count lights no bar.
        bool chosen = i == level;
        double w = chosen ? r * 2 : r * 1.5;
        g.beginFill(chosen ? lit : Rgba{ink.r, ink.g, ink.b, uint8_t(ink.a * 0.35)})
            .drawRoundRect(-w / 2, y, w, h, std::min(h / 2, r * 0.2))
            .endFill();
    }
    return g;
}

}  // namespace art::icons
