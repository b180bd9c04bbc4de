/*
 * Appends the right half of a torso outline to a path and derives the seams, hem line and side
 * shade from the same draped side. The appending steps never move the pen, so each must start
 * where the last one stopped: shoulder, armhole, then side and hem. The side is recomputed from
 * the Drape on each call, so steps that must join need equal Drape values.
 */
#include "art/wardrobe/Bodice.h"

#include <algorithm>

#include "art/kit/Band.h"

namespace art::wardrobe {

Path& follow(Path& p, const std::vector<Point>& points)
{
    for (const Point& q : points) p.lineTo(q);
    return p;
}

// Twelve points with n = 5 keep indices 0, 5, 10 and 11; the last is added only if the stride
// missed it, and n = 0 counts as 1.
std::vector<Point> thin(const std::vector<Point>& points, size_t n)
{
    std::vector<Point> out;
    for (size_t i = 0; i < points.size(); i += std::max<size_t>(1, n)) out.push_back(points[i]);
    if (!points.empty() && !(out.back() == points.back())) out.push_back(points.back());
    return out;
}

// eased() selects by height, so both x positions are first turned into heights on the shoulder.
void shoulderTo(Path& p, double x0, double x1)
{
    follow(p, eased(kShoulderCap, shoulderY(x0), shoulderY(x1), kShoulderEase));
}

std::vector<Point> drapedSide(const Drape& d) { return torsoSide(d.top, d.hemSide, d.ease, d.loose); }

Point drapedAt(const Drape& d, double y)
{
    const std::vector<Point> side = drapedSide(d);
    // Interpolates in the first segment whose lower end reaches y: between heights 210 and 214, y
    // = 211 gives 0.25. The tiny floor avoids dividing by zero on a level segment.
    for (size_t i = 1; i < side.size(); ++i)
        if (side[i].y >= y) return lerp(side[i - 1], side[i], (y - side[i - 1].y) / std::max(1e-9, side[i].y - side[i - 1].y));
    return side.back();
}

void setInArmhole(Path& p, double x, const Drape& d)
{
    // The armhole carries on round the shoulder before it turns down and in, so the shoulder
    // rounds off instead of ending in a corner.
    const Point from = onShoulder(x, kShoulderEase);
    const Point to = drapedSide(d).front();
    p.cubicTo(from + Point{3.2, 2.2}, to + Point{3.8, -9}, to);
}

namespace {

// The hem from a point at the side to the centre front at height `centre`.
void hemTo(Path& p, Point side, double centre)
{
    // The second control point shares the centre's height, so the hem arrives level and its
    // mirrored half joins without a corner.
    p.cubicTo({side.x * 0.62, side.y + (centre - side.y) * 0.85}, {side.x * 0.3, centre}, {0, centre});
}

}  // namespace

void sideAndHem(Path& p, const Drape& d)
{
    const std::vector<Point> side = drapedSide(d);
    follow(p, side);
    hemTo(p, side.back(), d.hemCentre);
}

Path hemLine(const Drape& d, double lift)
{
    const std::vector<Point> side = drapedSide(d);
    Point at = side.back();
    for (const Point& q : side)
        if (q.y <= d.hemSide - lift) at = q;
    Path p;
    p.moveTo(at - Point{0.7, 0});
    hemTo(p, at - Point{0.7, 0}, d.hemCentre - lift);
    return p;
}

Path sideShade(const Drape& d, double y0, double y1, double width)
{
    std::vector<Point> spine;
    for (const Point& q : drapedSide(d))
        if (q.y >= y0 && q.y <= y1) spine.push_back(q - Point{width / 2 + 0.6, 0});
    // A band needs a direction, so fewer than two points give an empty path.
    if (spine.size() < 2) return {};
    return band(thin(spine, 5), width, 0.35);
}

std::vector<Point> acrossBody(const Drape& d, double f, double y0, double y1)
{
    std::vector<Point> out;
    for (const Point& q : drapedSide(d))
        if (q.y >= y0 && q.y <= y1) out.push_back({q.x * f, q.y});
    if (out.empty()) {
        // Beyond the side's own heights: the nearest end's width, so a seam still runs on.
        out = {{sideAt(y0, d.ease).x * f, y0}, {sideAt(y1, d.ease).x * f, y1}};
    }
    return thin(out, 5);
}

Path smooth(const std::vector<Point>& points)
{
    Path p;
    if (points.empty()) return p;
    p.moveTo(points.front());
    if (points.size() > 1) p.smoothTo(std::vector<Point>(points.begin() + 1, points.end()));
    return p;
}

Path twoSided(const Path& right, const Path& leftDrawnAsRight)
{
    Path out = right;
    const Path back = leftDrawnAsRight.mirrored().reversed();
    // Starts at 1 because segment 0 is the move, which would break the outline in two; both halves
    // must therefore end at the same centre point.
    for (size_t i = 1; i < back.segments().size(); ++i) {
        const auto& s = back.segments()[i];
        switch (s.step) {
            case Path::Step::Curve: out.curveTo(s.c1, s.p); break;
            case Path::Step::Cubic: out.cubicTo(s.c1, s.c2, s.p); break;
            default: out.lineTo(s.p); break;
        }
    }
    return out.close();
}

}  // namespace art::wardrobe
