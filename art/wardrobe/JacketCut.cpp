#include "art/wardrobe/JacketCut.h"

#include <algorithm>
#include <cmath>

#include "art/BodyTemplate.h"
#include "art/doll/SkinEdge.h"
#include "art/wardrobe/Fitting.h"

namespace art::wardrobe {

namespace {

Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// The upper arm runs from the shoulder's joint to the elbow, the forearm on to the wrist.
constexpr Point kShoulderJoint{64, 190};

// Appends an open run's steps after its first Move.
void appendRun(Path& to, const Path& run)
{
    for (const auto& s : run.segments()) {
        switch (s.step) {
        case Path::Step::Line: to.lineTo(s.p); break;
        case Path::Step::Curve: to.curveTo(s.c1, s.p); break;
        case Path::Step::Cubic: to.cubicTo(s.c1, s.c2, s.p); break;
        default: break;
        }
    }
}

void follow(Path& p, const std::vector<Point>& points, size_t first = 0)
{
    for (size_t i = first; i < points.size(); ++i) p.lineTo(points[i]);
}

}  // namespace

Point armAxisAt(double y)
{
    using namespace body;
    if (y <= kElbow.y) return lerp(kShoulderJoint, kElbow, (y - kShoulderJoint.y) / (kElbow.y - kShoulderJoint.y));
    return lerp(kElbow, kWrist, (y - kElbow.y) / (kWrist.y - kElbow.y));
}

Point armDirectionAt(double y)
{
    using namespace body;
    Point a = y <= kElbow.y ? kShoulderJoint : kElbow, b = y <= kElbow.y ? kElbow : kWrist;
    double len = std::hypot(b.x - a.x, b.y - a.y);
    return {(b.x - a.x) / len, (b.y - a.y) / len};
}

JacketCut cutJacket(const JacketSpec& spec)
{
    JacketCut cut;
    // The shoulder and the arm, from the neck down the outside, round the hand, up the inside.
    static const std::vector<Point> neckToArmpit = skinBetween(kShoulderSlope.top, kArmpit);
    static const std::vector<Point> torso = skinEdge(kTorsoSide, kArmpit.y, kKneeOuter.y);
    const std::vector<Point> around = offset(neckToArmpit, spec.sleeveEase);
    const Point centre = armAxisAt(spec.sleeveEnd), axis = armDirectionAt(spec.sleeveEnd);
    cut.cuffAxis = axis;
    const std::vector<Point> outer = upTo(around, centre, axis);
    std::vector<Point> inner = after(around, centre, axis);  // cuff first, up to the armpit

    // The shoulder point: where the shoulder line turns down into the arm.
    const Point start = spec.front.segments().front().p;
    size_t s = 0;
    while (s + 1 < outer.size() && outer[s].x < 59) ++s;
    cut.shoulderPoint = outer[s];
    for (size_t i = 0; i < s; ++i)
        if (outer[i].x > start.x) cut.shoulder.push_back(outer[i]);
    cut.shoulder.insert(cut.shoulder.begin(), start);
    cut.shoulder.push_back(cut.shoulderPoint);
    cut.sleeveOuter.assign(outer.begin() + long(s), outer.end());
    cut.cuffOuter = cut.sleeveOuter.back();
    cut.cuffInner = inner.front();

    // The armpit: where the sleeve's inside meets the panel's side.
    std::vector<Point> side = offset(torso, spec.ease);
    Crossing x;
    if (cross(inner, side, x)) {
        inner.resize(x.indexA + 1);
        inner.push_back(x.at);
        side.erase(side.begin(), side.begin() + long(x.indexB) + 1);
        side.insert(side.begin(), x.at);
    }
    cut.armpit = inner.back();
    cut.sleeveInner.assign(inner.rbegin(), inner.rend());

    // The side seam: the body's side, or a straight fall from the armpit to the hem where that
    // lies further out.
    const Point a = cut.armpit;
    for (size_t i = 0; i < side.size(); ++i) {
        Point p = side[i];
        if (spec.hemHalfWidth > 0 && p.y > a.y)
            p.x = std::max(p.x, a.x + (spec.hemHalfWidth - a.x) * (p.y - a.y) / (spec.hem - a.y));
        if (p.y >= spec.hem) {
            Point q = i > 0 ? cut.side.back() : p;
            cut.side.push_back(q.y < spec.hem ? lerp(q, p, (spec.hem - q.y) / (p.y - q.y)) : p);
            break;
        }
        cut.side.push_back(p);
    }
    // Below the body's run (a coat past the knees) the seam falls on straight.
    if (cut.side.back().y < spec.hem) {
        Point last = cut.side.back();
        cut.side.push_back({spec.hemHalfWidth > 0 ? spec.hemHalfWidth : last.x, spec.hem});
    }
    cut.sideHem = cut.side.back();
    cut.frontHem = spec.front.current();

    const Point sp = cut.shoulderPoint;
    const Point c1{sp.x + 1.5, sp.y + 11}, c2{a.x + 3.5, a.y - 9};
    Path panel;
    panel.moveTo(start);
    follow(panel, cut.shoulder, 1);
    panel.cubicTo(c1, c2, a);
    follow(panel, cut.side, 1);
    const Point h = cut.sideHem, f = cut.frontHem;
    panel.cubicTo({h.x - (h.x - f.x) * 0.35, h.y + (f.y - h.y) * 0.6}, {h.x - (h.x - f.x) * 0.75, f.y}, f);
    appendRun(panel, spec.front.reversed());
    cut.panel = panel;

    Path sleeve;
    sleeve.moveTo(sp);
    follow(sleeve, cut.sleeveOuter, 1);
    follow(sleeve, inner);
    sleeve.cubicTo(c2, c1, sp);
    cut.sleeve = sleeve;
    return cut;
}

Path acrossSleeve(const JacketCut& cut, double up)
{
    const Point mid{(cut.cuffOuter.x + cut.cuffInner.x) / 2 - cut.cuffAxis.x * up,
                    (cut.cuffOuter.y + cut.cuffInner.y) / 2 - cut.cuffAxis.y * up};
    const std::vector<Point> o = upTo(cut.sleeveOuter, mid, cut.cuffAxis);
    const std::vector<Point> i = upTo(cut.sleeveInner, mid, cut.cuffAxis);
    Path p;
    if (o.empty() || i.empty()) return p;
    return p.moveTo(o.back()).lineTo(i.back());
}

}  // namespace art::wardrobe
