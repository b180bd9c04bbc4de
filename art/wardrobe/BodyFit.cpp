#include "art/wardrobe/BodyFit.h"

#include <algorithm>
#include <cmath>

namespace art::wardrobe {

namespace {

size_t indexOf(const std::vector<Point>& points, Point p)
{
    for (size_t i = 0; i < points.size(); ++i)
        if (std::abs(points[i].x - p.x) < 1e-9 && std::abs(points[i].y - p.y) < 1e-9) return i;
    return points.size();
}

// Whether the run, read top to bottom, goes the way the outline is drawn (clockwise on screen:
// then the skin lies to the right of travel and the outward normal is (dy, -dx)).
bool followsOutline(SkinRun run)
{
    static const std::vector<Point> outline = flattened(skinRightHalf());
    return indexOf(outline, run.top) < indexOf(outline, run.bottom);
}

Point unit(Point v)
{
    const double len = std::hypot(v.x, v.y);
    return len > 0 ? Point{v.x / len, v.y / len} : Point{0, 1};
}

double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }

// x of the skin along `run` at height y (the run must reach it; its nearer end otherwise).
double skinX(SkinRun run, double y)
{
    const auto at = skinEdge(run, y, y);
    if (!at.empty()) return at.front().x;
    return y < run.top.y ? run.top.x : run.bottom.x;
}

Point armMiddle(double y)
{
    const double outer = skinX(kOuterArm, y);
    const double inner = skinX(kInnerArm, std::max(y, kArmpit.y));
    return {(outer + inner) / 2, y};
}

// The one point of `run` at height y moved `ease` out of the skin (read over a short span, so
// the normal is the outline's own).
Point easedPoint(SkinRun run, double y, double ease)
{
    const auto at = eased(run, y - 0.05, y + 0.05, ease);
    if (at.empty()) return {skinX(run, y) + ease, y};
    return lerp(at.front(), at.back(), 0.5);
}

}  // namespace

Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

std::vector<Point> backwards(std::vector<Point> points)
{
    std::reverse(points.begin(), points.end());
    return points;
}

std::vector<Point> shifted(std::vector<Point> points, Point by)
{
    for (auto& p : points) p = p + by;
    return points;
}

std::vector<Point> eased(SkinRun run, double y0, double y1, const Ease& ease)
{
    const std::vector<Point> skin = skinEdge(run, y0, y1);
    const double side = followsOutline(run) ? 1 : -1;
    std::vector<Point> out;
    out.reserve(skin.size());
    for (size_t i = 0; i < skin.size(); ++i) {
        const Point a = skin[i > 0 ? i - 1 : 0], b = skin[i + 1 < skin.size() ? i + 1 : i];
        const Point t = unit(b - a);
        const Point normal{t.y * side, -t.x * side};
        out.push_back(skin[i] + normal * ease(skin[i].y));
    }
    return out;
}

std::vector<Point> eased(SkinRun run, double y0, double y1, double ease)
{
    return eased(run, y0, y1, [ease](double) { return ease; });
}

double shoulderY(double x) { return skinHeightAt(kShoulderCap, x); }

Point onShoulder(double x, double ease) { return easedPoint(kShoulderCap, shoulderY(x), ease); }

std::vector<Point> torsoSide(double y0, double y1, double ease, double loose)
{
    std::vector<Point> side = eased(kTorsoSide, y0, y1, ease);
    if (side.size() < 2 || loose <= 0) return side;
    const Point a = side.front(), b = side.back();
    for (auto& p : side) {
        const double t = (p.y - a.y) / (b.y - a.y);
        const double straight = a.x + (b.x - a.x) * t;
        if (straight > p.x) p.x += (straight - p.x) * loose;
    }
    return side;
}

Point sideAt(double y, double ease) { return easedPoint(kTorsoSide, y, ease); }

ArmCut armCut(double y)
{
    constexpr double kReach = 6;  // half the span the arm's direction is read over
    const Point along = unit(armMiddle(y + kReach) - armMiddle(y - kReach));
    return {armMiddle(y), along, {along.y, -along.x}};
}

double below(const ArmCut& cut, Point p) { return dot(p - cut.centre, cut.along); }

std::vector<Point> above(const std::vector<Point>& edge, const ArmCut& cut)
{
    std::vector<Point> out;
    for (size_t i = 0; i < edge.size(); ++i) {
        const double s = below(cut, edge[i]);
        if (s < 0) {
            out.push_back(edge[i]);
            continue;
        }
        if (i > 0) {
            const double r = below(cut, edge[i - 1]);
            out.push_back(lerp(edge[i - 1], edge[i], r / (r - s)));
        } else {
            out.push_back(edge[i]);
        }
        break;
    }
    return out;
}

std::vector<Point> beneath(const std::vector<Point>& edge, const ArmCut& cut)
{
    std::vector<Point> out;
    for (size_t i = 0; i < edge.size(); ++i) {
        const double s = below(cut, edge[i]);
        if (s < 0) continue;
        if (out.empty() && i > 0) {
            const double r = below(cut, edge[i - 1]);
            out.push_back(lerp(edge[i - 1], edge[i], r / (r - s)));
        }
        out.push_back(edge[i]);
    }
    return out;
}

}  // namespace art::wardrobe
