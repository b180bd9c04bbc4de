#include "art/wardrobe/ArmPiece.h"

#include <algorithm>
#include <cmath>

#include "art/kit/Band.h"

namespace art::wardrobe {

namespace {

constexpr double kRunEnd = 342.1;       // both arm runs end on the fingers, at 342.2
constexpr double kInnerStart = 208.5;   // below the armpit, where the arm leaves the torso
constexpr double kBeyond = 25;          // edges are taken this far past a cut, then cut
constexpr double kSettle = 9;           // below the top of the shoulder, the height a set-in piece takes to reach its ease

Path& follow(Path& p, const std::vector<Point>& points)
{
    for (const Point& q : points) p.lineTo(q);
    return p;
}

// The end where an edge meets the cut (the last point above it).
Point meeting(const std::vector<Point>& edge, const ArmCut& cut)
{
    const auto part = above(edge, cut);
    return part.empty() ? edge.front() : part.back();
}

Point dip(Point a, Point b, const ArmCut& cut, double sag) { return lerp(a, b, 0.5) + cut.along * (2 * sag); }

}  // namespace

ArmPiece armPiece(const ArmShape& shape)
{
    const bool setIn = shape.top <= 0;
    const double reach = std::min(shape.bottom + kBeyond, kRunEnd);
    const double from = setIn ? shoulderY(kSetInSeamX) : shape.top - kBeyond;
    // A set-in piece lies as close as a top over the top of the shoulder, so the two meet flush
    // at the seam, and stands off to its own ease round the shoulder.
    const Ease settle = [&](double y) {
        const double t = std::clamp((y - from) / kSettle, 0.0, 1.0);
        return kShoulderEase + (shape.outerEase(y) - kShoulderEase) * t * t * (3 - 2 * t);
    };
    std::vector<Point> outer = eased(kOuterArm, from, reach, setIn ? settle : shape.outerEase);
    std::vector<Point> inner = eased(kInnerArm, setIn ? kInnerStart : std::max(kArmpit.y, shape.top - kBeyond),
                                     reach, shape.innerEase);
    if (!setIn) {
        const ArmCut top = armCut(shape.top);
        outer = beneath(outer, top);
        inner = beneath(inner, top);
    }
    const ArmCut end = armCut(shape.bottom);
    outer = above(outer, end);
    inner = above(inner, end);
    if (!shape.innerDetour.empty()) {
        const double stop = shape.innerDetour.back().y;
        while (inner.size() > 1 && inner.back().y > stop) inner.pop_back();
    }

    ArmPiece piece{shape, {}, outer, inner};
    Path& p = piece.outline;
    if (outer.empty() || inner.empty()) return piece;
    p.moveTo(outer.front());
    follow(p, outer);
    if (shape.scallops > 0) {
        constexpr double kScallopDepth = 1.6;
        const std::vector<Point> lace = wavy({outer.back(), dip(outer.back(), inner.back(), end, shape.sag / 2), inner.back()},
                                             kScallopDepth, shape.scallops / 2.0, true);
        for (size_t i = 1; i < lace.size(); ++i) p.lineTo(lace[i]);
    } else if (shape.innerDetour.empty()) {
        p.curveTo(dip(outer.back(), inner.back(), end, shape.sag), inner.back());
    } else {
        p.smoothTo(shape.innerDetour, 0.6);
        p.lineTo(inner.back());
    }
    follow(p, backwards(inner));
    if (setIn) {
        // The armhole seam: from under the arm up over the front of the shoulder.
        p.cubicTo(inner.front() + Point{2.5, -10}, outer.front() + Point{3.5, 7}, outer.front());
    } else {
        const ArmCut top = armCut(shape.top);
        p.curveTo(dip(inner.front(), outer.front(), top, shape.sag), outer.front());
    }
    p.close();
    return piece;
}

Point acrossAt(const ArmPiece& piece, double y, double f)
{
    const ArmCut cut = armCut(y);
    return lerp(meeting(piece.outer, cut), meeting(piece.inner, cut), f);
}

Path acrossArm(const ArmPiece& piece, double y, double sag)
{
    const ArmCut cut = armCut(y);
    const Point a = meeting(piece.outer, cut), b = meeting(piece.inner, cut);
    Path p;
    p.moveTo(a).curveTo(dip(a, b, cut, sag), b);
    return p;
}

Path downArm(const ArmPiece& piece, double f, double y0, double y1)
{
    std::vector<Point> points;
    const int steps = std::max(2, int(std::ceil((y1 - y0) / 4)));
    for (int i = 0; i <= steps; ++i) points.push_back(acrossAt(piece, y0 + (y1 - y0) * i / steps, f));
    Path p;
    p.moveTo(points.front());
    points.erase(points.begin());
    p.smoothTo(points);
    return p;
}

Path strip(const ArmPiece& piece, double f0, double f1, double y0, double y1)
{
    constexpr double kTaper = 0.25;  // the share of its length over which each end thins away
    std::vector<Point> there, back;
    const int steps = std::max(4, int(std::ceil((y1 - y0) / 3)));
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps, y = y0 + (y1 - y0) * t;
        const double w = std::sqrt(std::clamp(std::min(t, 1 - t) / kTaper, 0.0, 1.0));
        there.push_back(acrossAt(piece, y, f1 - (f1 - f0) * w));
        back.push_back(acrossAt(piece, y, f1));
    }
    Path p;
    p.moveTo(there.front());
    p.smoothTo(std::vector<Point>(there.begin() + 1, there.end()));
    std::reverse(back.begin(), back.end());
    p.smoothTo(std::vector<Point>(back.begin() + 1, back.end()));
    return p.close();
}

Ease constant(double ease)
{
    return [ease](double) { return ease; };
}

Ease rising(double a, double b, double y0, double y1)
{
    return [=](double y) {
        const double t = std::clamp((y - y0) / (y1 - y0), 0.0, 1.0);
        return a + (b - a) * t * t * (3 - 2 * t);
    };
}

Ease swelling(double base, double height, double y0, double y1)
{
    return [=](double y) {
        if (y <= y0 || y >= y1) return base;
        const double s = std::sin((y - y0) / (y1 - y0) * M_PI);
        return base + height * s * s;
    };
}

Ease sum(Ease a, Ease b)
{
    return [a = std::move(a), b = std::move(b)](double y) { return a(y) + b(y); };
}

}  // namespace art::wardrobe
