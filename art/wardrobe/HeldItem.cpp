#include "art/wardrobe/HeldItem.h"

#include <algorithm>
#include <cmath>

#include "art/BodyTemplate.h"
#include "art/doll/HandsAndFeet.h"
#include "art/doll/SkinEdge.h"
#include "art/wardrobe/Fitting.h"
#include "art/wardrobe/JacketCut.h"

namespace art::wardrobe {

namespace {

Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// The subpaths of a path, each as its own Path (a Close kept at its end).
std::vector<Path> subpaths(const Path& p)
{
    std::vector<Path> out;
    for (const auto& s : p.segments()) {
        switch (s.step) {
        case Path::Step::Move: out.emplace_back().moveTo(s.p); break;
        case Path::Step::Line: out.back().lineTo(s.p); break;
        case Path::Step::Curve: out.back().curveTo(s.c1, s.p); break;
        case Path::Step::Cubic: out.back().cubicTo(s.c1, s.c2, s.p); break;
        case Path::Step::Close: out.back().close(); break;
        }
    }
    return out;
}

// The subpath without its Close (reversed() wants an open run).
Path opened(const Path& p)
{
    Path out;
    for (const auto& s : p.segments()) {
        switch (s.step) {
        case Path::Step::Move: out.moveTo(s.p); break;
        case Path::Step::Line: out.lineTo(s.p); break;
        case Path::Step::Curve: out.curveTo(s.c1, s.p); break;
        case Path::Step::Cubic: out.cubicTo(s.c1, s.c2, s.p); break;
        case Path::Step::Close: break;
        }
    }
    return out;
}

// The convex hull of the hand (wound with a positive area), the shape cut out of fills: the
// stage fills by the non-zero rule, so a hole cannot be wound into a fill that may not cover
// it, and fills are clipped instead. The hull differs from the hand only in the small notch
// between the thumb and the fingers.
const std::vector<Point>& handHull()
{
    static const std::vector<Point> hull = [] {
        std::vector<Point> pts = handSilhouette();
        std::sort(pts.begin(), pts.end(), [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
        auto turn = [](Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
        std::vector<Point> h;
        for (int pass = 0; pass < 2; ++pass) {
            const size_t start = h.size();
            for (Point p : pts) {
                while (h.size() >= start + 2 && turn(h[h.size() - 2], h.back(), p) <= 0) h.pop_back();
                h.push_back(p);
            }
            h.pop_back();
            std::reverse(pts.begin(), pts.end());
        }
        double area = 0;
        for (size_t i = 0; i < h.size(); ++i) area += h[i].x * h[(i + 1) % h.size()].y - h[(i + 1) % h.size()].x * h[i].y;
        if (area < 0) std::reverse(h.begin(), h.end());
        return h;
    }();
    return hull;
}

// Which side of the hull's edge i a point lies on: > 0 inside.
double side(size_t i, Point p)
{
    const std::vector<Point>& h = handHull();
    const Point a = h[i], b = h[(i + 1) % h.size()];
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// The part of a polygon on one side of the hull's edge i (inside when `keepInside`).
std::vector<Point> clipByEdge(const std::vector<Point>& poly, size_t i, bool keepInside)
{
    std::vector<Point> out;
    auto keep = [&](Point p) { return keepInside ? side(i, p) >= 0 : side(i, p) < 0; };
    for (size_t k = 0; k < poly.size(); ++k) {
        const Point a = poly[k], b = poly[(k + 1) % poly.size()];
        if (keep(a)) out.push_back(a);
        if (keep(a) != keep(b)) {
            const double sa = side(i, a), sb = side(i, b);
            out.push_back(lerp(a, b, sa / (sa - sb)));
        }
    }
    return out;
}

// A polygon less the hull, as pieces: the part outside edge 0, the part inside edge 0 and
// outside edge 1, and so on round the hull.
std::vector<std::vector<Point>> lessHand(const std::vector<Point>& poly)
{
    std::vector<std::vector<Point>> pieces;
    std::vector<Point> rest = poly;
    for (size_t i = 0; i < handHull().size() && rest.size() >= 3; ++i) {
        std::vector<Point> piece = clipByEdge(rest, i, false);
        if (piece.size() >= 3) pieces.push_back(std::move(piece));
        rest = clipByEdge(rest, i, true);
    }
    return pieces;
}

bool overlapsHand(const std::vector<Point>& poly)
{
    for (Point p : poly)
        if (insideHand(p)) return true;
    const std::vector<Point>& h = handSilhouette();
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (Point p : poly) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    for (Point p : h)
        if (p.x > x0 && p.x < x1 && p.y > y0 && p.y < y1) return true;
    return false;
}

// Where the stroke from a (outside) to b (inside) crosses into the hand.
Point edgeBetween(Point outside, Point inside)
{
    for (int i = 0; i < 20; ++i) {
        Point m = lerp(outside, inside, 0.5);
        (insideHand(m) ? inside : outside) = m;
    }
    return outside;
}

void strokeOutsideHand(stage::GraphicsData& g, const Path& p, double width, Rgba colour)
{
    for (const Path& sub : subpaths(p)) {
        // Dense enough that no step jumps over a finger.
        std::vector<Point> pts;
        for (Point q : flattened(sub, 16)) {
            if (!pts.empty()) {
                const Point a = pts.back();
                const int steps = int(std::hypot(q.x - a.x, q.y - a.y) / 0.5);
                for (int k = 1; k < steps; ++k) pts.push_back(lerp(a, q, double(k) / steps));
            }
            pts.push_back(q);
        }
        std::vector<Point> run;
        auto flush = [&] {
            if (run.size() > 1) art::stroke(g, polyline(run, false), width, colour);
            run.clear();
        };
        for (size_t i = 0; i < pts.size(); ++i) {
            const bool in = insideHand(pts[i]);
            if (in) {
                if (!run.empty()) run.push_back(edgeBetween(run.back(), pts[i]));
                flush();
                continue;
            }
            if (run.empty() && i > 0 && insideHand(pts[i - 1])) run.push_back(edgeBetween(pts[i], pts[i - 1]));
            run.push_back(pts[i]);
        }
        flush();
    }
}

void fillOutsideHand(stage::GraphicsData& g, const Path& p, Rgba colour)
{
    Path wound;
    for (const Path& sub : subpaths(p)) {
        const Path cw = clockwise(opened(sub));
        const std::vector<Point> poly = flattened(cw, 16);
        if (!overlapsHand(poly)) {
            wound.append(cw);
            continue;
        }
        for (const auto& piece : lessHand(poly)) wound.append(polyline(piece, true));
    }
    art::fill(g, wound, colour);
}

stage::GraphicsData forHand(const stage::GraphicsData& g, Hand hand) { return hand == Hand::Right ? g : mirrored(g); }

}  // namespace

const std::vector<Point>& handSilhouette()
{
    static const std::vector<Point> hand = [] {
        const double wrist = body::kWrist.y + 1;
        std::vector<Point> h = beyond(offset(armOutline(), 1.0), armAxisAt(wrist), armDirectionAt(wrist));
        return h;
    }();
    return hand;
}

bool insideHand(Point p)
{
    const std::vector<Point>& poly = handSilhouette();
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point a = poly[i], b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

stage::GraphicsData previewHand(Hand hand)
{
    const double cut = body::kWrist.y - 8;
    const std::vector<Point> skin = beyond(armOutline(), armAxisAt(cut), armDirectionAt(cut));
    stage::GraphicsData g;
    const Path outline = polyline(skin, false);
    art::fill(g, polyline(skin, true), colours::kSkin);
    art::stroke(g, outline, kOutline, colours::kSkinLine);
    for (const Path& f : fingerLines()) art::stroke(g, f, 0.8, withAlpha(colours::kSkinLine, 0.5));
    return forHand(g, hand);
}

HeldItem& HeldItem::fill(const Path& p, Rgba colour)
{
    fillOutsideHand(m_shapes, p, colour);
    return *this;
}

HeldItem& HeldItem::stroke(const Path& p, double width, Rgba colour)
{
    strokeOutsideHand(m_lines, p, width, colour);
    return *this;
}

HeldItem& HeldItem::fillLine(const Path& p, Rgba colour)
{
    fillOutsideHand(m_lines, p, colour);
    return *this;
}

HeldItem& HeldItem::fill2(const Path& p, Rgba colour)
{
    fillOutsideHand(m_lines2, p, colour);
    return *this;
}

HeldItem& HeldItem::stroke2(const Path& p, double width, Rgba colour)
{
    strokeOutsideHand(m_lines2, p, width, colour);
    return *this;
}

HeldItem& HeldItem::part(const Path& p, Rgba fillColour, Rgba line, double width)
{
    fill(p, fillColour);
    return stroke(p, width, line);
}

stage::GraphicsData HeldItem::shapes(Hand hand) const { return forHand(m_shapes, hand); }
stage::GraphicsData HeldItem::lines(Hand hand) const { return forHand(m_lines, hand); }
stage::GraphicsData HeldItem::lines2(Hand hand) const { return forHand(m_lines2, hand); }

}  // namespace art::wardrobe
