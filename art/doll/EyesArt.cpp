// The eye designs: one table row per design (shape, size, tilt, iris, lid, lashes, liner wing,
// shadow), one routine per part that draws the right eye from a row, mirrored to the left.
// Each part holds only what its tint should colour: `whites` the eyeball, `colours` the iris,
// `lines` the iris's ring, pupil and shade (all in the eye colour's outline tone), `lids` the
// skin's folds (crease, lid shade, lower lid: the skin's outline colour), `shadow` and `liner`
// the make-up, `lashes` the untinted ink and the catchlights. The iris and everything on it is
// cut to the opening of the eye, so nothing of it shows on the skin.
#include <algorithm>
#include <cmath>

#include "art/BodyTemplate.h"
#include "art/doll/FaceArt.h"
#include "art/kit/Band.h"
#include "art/kit/DesignClip.h"
#include "art/kit/Gradient.h"
#include "art/kit/Palette.h"
#include "assets/DollContract.h"

namespace art {

namespace {

namespace d = assets::doll;

struct EyeRow {
    const char* look;
    double halfWidth, upper, lower;  // opening above and below the corner line
    double tilt;                     // outer corner raised by this much (negative: drooping)
    double apex;                     // < 1 moves the top of the lid towards the nose
    double iris;                     // iris radius
    double lid;                      // share of the opening a heavy lid covers (0 = none)
    int lashes;                      // lashes at the outer corner
    double lashLength;
    bool lowerLashes;
    double wing;                     // length of the liner's wing
    double shadow;                   // height of the shadow above the lid
    bool crease;                     // a fold above the lid (a monolid has none)
};

constexpr EyeRow kEyes[d::kEyeDesigns] = {
    {"almond", 12.5, 8.5, 5, 1.5, 0.9, 6.2, 0, 3, 4.5, false, 3, 6, true},
    {"round", 12.5, 10.5, 8, 0, 1.0, 7.2, 0, 4, 4, true, 1.5, 5, true},
    {"cat", 13.5, 7.5, 4, 4.5, 0.8, 5.8, 0, 2, 7, false, 8, 6.5, true},
    {"downturned", 12.5, 8, 5.5, -2.5, 1.1, 6.2, 0, 3, 4, false, 2, 5, true},
    {"sleepy", 12.5, 9.5, 5, 1, 0.9, 6.4, 0.3, 3, 4, false, 3, 5, true},
    {"wide", 14, 12.5, 7, 0.5, 0.9, 8.4, 0, 5, 5, false, 2.5, 7, true},
    {"smiling", 12, 6.5, 2.5, 1, 1.0, 5.2, 0, 3, 4, false, 2, 5, true},
    {"doe", 13, 10, 7.5, -1, 1.0, 7, 0, 2, 3.5, true, 1, 6, true},
    {"monolid", 13, 7, 4.5, 2.5, 0.85, 5.6, 0.16, 0, 0, false, 5, 4.5, false},
    {"dramatic", 12, 10, 6.5, 1, 0.9, 6.8, 0, 6, 7.5, true, 2.5, 8, true},
};

// The right eye's outline as functions of t (0 = inner corner, 1 = outer corner).
struct EyeShape {
    const EyeRow& row;
    double cx = body::kEyeX, cy = body::kEyeLine;
    double x(double t) const { return cx - halfWidth() + 2 * halfWidth() * t; }
    // The table's sizes, enlarged a little: the doll's eyes are big and expressive.
    static constexpr double kSize = 1.12;
    double halfWidth() const { return row.halfWidth * kSize; }
    double irisRadius() const { return row.iris * kSize; }
    double upper() const { return row.upper * kSize; }
    double lower() const { return row.lower * kSize; }
    double base(double t) const { return cy + row.tilt * 0.35 - row.tilt * 1.35 * t; }
    // The brow bone's curve: where the upper lid would be without a heavy lid.
    double up(double t) const { return base(t) - upper() * std::sin(M_PI * std::pow(t, row.apex)); }
    // The lash line: the edge of the upper lid, lowered by a heavy lid.
    double lash(double t) const
    {
        return up(t) + (low(t) - up(t)) * row.lid * std::sin(M_PI * std::pow(t, 0.9));
    }
    double low(double t) const { return base(t) + lower() * std::sin(M_PI * std::pow(t, 1.1)); }
    double tOf(double px) const { return (px - (cx - halfWidth())) / (2 * halfWidth()); }

    // n + 1 points of an edge between t = from and t = to.
    std::vector<Point> edge(double (EyeShape::*y)(double) const, double from = 0, double to = 1, int n = 28,
                            double lift = 0) const
    {
        std::vector<Point> pts;
        for (int i = 0; i <= n; ++i) {
            double t = from + (to - from) * i / n;
            pts.push_back({x(t), (this->*y)(t) - lift});
        }
        return pts;
    }
    Point irisCentre() const
    {
        double top = up(0.5), bottom = low(0.5);
        return {x(0.5) + 0.5, top + (bottom - top) * 0.46};
    }
    // The opening: the lash line, then the lower lid back to the inner corner.
    std::vector<Point> opening() const
    {
        auto pts = edge(&EyeShape::lash);
        auto lower = edge(&EyeShape::low);
        for (size_t i = lower.size() - 1; i-- > 1;) pts.push_back(lower[i]);
        return pts;
    }
    // The part of the disc (c, r) inside the opening, as an outline.
    std::vector<Point> discInOpening(Point c, double r) const
    {
        std::vector<Point> shape;
        for (int i = 0; i < 96; ++i) {
            double a = 2 * M_PI * i / 96;
            shape.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
        }
        return inOpening(std::move(shape));
    }
    // The part of the opening above the height y, where the upper lid's soft shadows lie.
    std::vector<Point> openingAbove(double y) const
    {
        const double l = x(0) - 1, r = x(1) + 1, top = cy - upper() - std::abs(row.tilt) - 2;
        return inOpening({{l, top}, {r, top}, {r, y}, {l, y}});
    }
    // A polygon cut to the opening: clipped by each edge of the opening in turn (the opening is
    // convex, so that is the whole cut).
    std::vector<Point> inOpening(std::vector<Point> shape) const
    {
        const auto clip = opening();
        double area = 0;
        for (size_t i = 0; i < clip.size(); ++i) {
            const Point& p = clip[i];
            const Point& q = clip[(i + 1) % clip.size()];
            area += p.x * q.y - q.x * p.y;
        }
        const double side = area > 0 ? 1 : -1;
        for (size_t i = 0; i < clip.size() && !shape.empty(); ++i) {
            const Point a = clip[i], b = clip[(i + 1) % clip.size()];
            auto inside = [&](Point p) { return side * ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) >= 0; };
            auto cross = [&](Point p, Point q) {
                double dp = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
                double dq = (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
                double f = dp / (dp - dq);
                return Point{p.x + (q.x - p.x) * f, p.y + (q.y - p.y) * f};
            };
            std::vector<Point> kept;
            for (size_t j = 0; j < shape.size(); ++j) {
                Point p = shape[j], q = shape[(j + 1) % shape.size()];
                if (inside(p)) {
                    kept.push_back(p);
                    if (!inside(q)) kept.push_back(cross(p, q));
                } else if (inside(q)) {
                    kept.push_back(cross(p, q));
                }
            }
            shape = std::move(kept);
        }
        return shape;
    }
};

using Drawer = void (*)(stage::GraphicsData&, const EyeShape&);

Path disc(const EyeShape& e, Point c, double r) { return polyline(e.discInOpening(c, r), true); }

// A ring: the disc minus a smaller one, both cut to the opening (the inner run reversed, so
// the non-zero rule leaves it open).
Path ring(const EyeShape& e, Point c, double r, double width)
{
    Path outer = disc(e, c, r);
    auto inner = e.discInOpening(c, r - width);
    std::reverse(inner.begin(), inner.end());
    if (inner.size() > 2) outer.append(polyline(inner, true));
    return outer;
}

// A soft line that thins to nothing at both ends (a fold of skin, a lash line).
Path fold(const std::vector<Point>& spine, double halfWidth, double power = 0.6)
{
    return ribbon(spine, [halfWidth, power](double t) { return halfWidth * std::pow(std::sin(M_PI * t), power); });
}

void whites(stage::GraphicsData& g, const EyeShape& e)
{
    fill(g, polyline(e.opening(), true), hex(0xfbf8f5));
    // The upper lid's soft shadow on the eyeball, fading down from the lash line (drawn only
    // where it shows: a smooth fill costs more than a flat one on every frame).
    const double top = e.lash(0.5), bottom = top + (e.low(0.5) - top) * 0.5;
    fillLinear(g, polyline(e.openingAbove(bottom), true), {e.x(0.5), top}, {e.x(0.5), bottom},
               fade(hex(0xb9a6b2), {0.5, 0.12, 0}));
}

void iris(stage::GraphicsData& g, const EyeShape& e) { fill(g, disc(e, e.irisCentre(), e.irisRadius()), colours::kIris); }

void lids(stage::GraphicsData& g, const EyeShape& e)
{
    const Rgba c = colours::kSkinLine;
    // The lid's own shade, darkest along the lash line and gone before the crease.
    std::vector<Point> lidTop;
    for (int i = 0; i <= 28; ++i) {
        double t = i / 28.0;
        lidTop.push_back({e.x(t), e.up(t) - 3.2 * std::sqrt(std::sin(M_PI * t))});
    }
    auto lashLine = e.edge(&EyeShape::lash);
    std::vector<Point> band = lashLine;
    band.insert(band.end(), lidTop.rbegin(), lidTop.rend());
    const double y0 = e.lash(0.5), y1 = e.up(0.5) - 3.2;
    fillLinear(g, polyline(band, true), {e.x(0.5), y0}, {e.x(0.5), y1}, fade(c, {0.3, 0.1, 0}));
    if (e.row.crease) {
        // The fold above the lid: on a heavy lid the lid's own edge, otherwise a little above it.
        double gap = e.row.lid > 0 ? 0.6 : 3.4;
        std::vector<Point> crease;
        for (int i = 0; i <= 20; ++i) {
            double t = 0.08 + 0.86 * i / 20;
            crease.push_back({e.x(t) + 0.6, e.up(t) - gap - 1.1 * std::sin(M_PI * t)});
        }
        fill(g, fold(crease, 0.55), withAlpha(c, 0.75));
    }
    // The lower lid: a soft line along the lower edge of the opening.
    fill(g, fold(e.edge(&EyeShape::low, 0.06, 0.96, 24), 0.55, 0.5).translated(0, 0.35), withAlpha(c, 0.6));
}

void shadow(stage::GraphicsData& g, const EyeShape& e)
{
    auto pts = e.edge(&EyeShape::lash);
    std::vector<Point> top;
    double highest = 0;
    for (int i = 28; i >= 0; --i) {
        double t = i / 28.0;
        double lift = e.row.shadow * std::pow(std::sin(M_PI * std::pow(t, 0.8)), 0.7) + 2.5 * t * t + (e.up(t) - e.lash(t));
        highest = std::max(highest, lift);
        top.push_back({e.x(t) + 1.5 * t * t, e.lash(t) - lift});
    }
    pts.insert(pts.end(), top.begin(), top.end());
    // Strongest over the lid, blended out towards the brow and the corners.
    Point centre{e.x(0.6), e.lash(0.6) + 0.5};
    fillRadial(g, polyline(pts, true), centre, e.halfWidth() * 1.2, highest * 1.05, fade(hex(0xb07ea0), {1, 0.9, 0.55, 0}));
}

void lines(stage::GraphicsData& g, const EyeShape& e)
{
    const Rgba c = colours::kIrisLine;
    const Point ic = e.irisCentre();
    const double r = e.irisRadius();
    // The lid's shadow on the top of the iris, fading out towards its middle.
    const double top = std::max(ic.y - r, e.lash(e.tOf(ic.x)));
    auto upperIris = e.discInOpening(ic, r);
    for (Point& p : upperIris) p.y = std::min(p.y, top + r);  // the disc above top + r, where the shade lies
    fillLinear(g, polyline(upperIris, true), {ic.x, top}, {ic.x, top + r}, fade(c, {0.55, 0.18, 0}));
    fill(g, ring(e, ic, r, 0.95), c);
    fill(g, disc(e, ic, r * 0.45), c);
}

void liner(stage::GraphicsData& g, const EyeShape& e)
{
    auto pts = e.edge(&EyeShape::lash, 0.08, 1, 12);
    const double w = e.row.wing;
    const Point outer = pts.back();
    pts.push_back({outer.x + w * 0.8, outer.y - w * 0.55});
    auto halfWidth = [](double t) { return (0.5 + 1.6 * t) * std::min(1.0, (1 - t) / 0.18); };
    fill(g, ribbon(pts, halfWidth).translated(0, -0.8), hex(0x3b2a33));
}

void lashes(stage::GraphicsData& g, const EyeShape& e)
{
    const Rgba ink = colours::kInk;
    // The lash line along the lid's edge, fine at the inner corner and full at the outer.
    auto edge = e.edge(&EyeShape::lash, 0, 1, 24);
    fill(g, ribbon(edge, [](double t) { return (0.45 + 1.25 * t) * std::min(1.0, (1 - t) / 0.05 + 0.35); }), ink);
    for (int i = 0; i < e.row.lashes; ++i) {
        double t = 1 - 0.11 * i;
        Point base{e.x(t), e.lash(t)};
        double len = e.row.lashLength * (1 - 0.12 * i);
        double a = -0.35 - 0.28 * i;  // radians from horizontal, fanning upwards
        Point mid{base.x + std::cos(a) * len * 0.55, base.y + std::sin(a) * len * 0.55 - 0.5};
        Point tip{base.x + std::cos(a - 0.3) * len, base.y + std::sin(a - 0.3) * len};
        fill(g, spike({base, mid, tip}, 1.6), ink);
    }
    if (e.row.lowerLashes) {
        // A faint lower lash line and three lashes growing out of it, away from the eye.
        fill(g, fold(e.edge(&EyeShape::low, 0.5, 0.97, 12), 0.4).translated(0, 0.3), withAlpha(ink, 0.55));
        for (int i = 0; i < 3; ++i) {
            double t = 0.62 + 0.13 * i;
            Point base{e.x(t), e.low(t) + 0.2};
            double dx = e.x(t + 0.01) - e.x(t - 0.01), dy = e.low(t + 0.01) - e.low(t - 0.01), len = std::hypot(dx, dy);
            Point n{-dy / len, dx / len};  // the outward normal of the lower lid
            double l = 2.2 + 0.4 * i;
            Point mid{base.x + n.x * l * 0.5 + 0.2, base.y + n.y * l * 0.5};
            Point tip{base.x + n.x * l + 0.8, base.y + n.y * l - 0.2};  // curling towards the outer corner
            fill(g, spike({base, mid, tip}, 0.9), ink);
        }
    }
    const Point ic = e.irisCentre();
    const double r = e.irisRadius();
    fill(g, disc(e, ic, r * 0.36), withAlpha(ink, 0.8));  // the pupil's dark core
    // Catchlights, cut to the opening like the iris, and kept below a heavy lid.
    const double shown = std::max(ic.y - r, e.lash(e.tOf(ic.x + r * 0.3)));
    fill(g, disc(e, {ic.x + r * 0.3, std::max(ic.y - r * 0.35, shown + r * 0.34)}, r * 0.26), hex(0xffffff, 235));
    fill(g, disc(e, {ic.x - r * 0.35, ic.y + r * 0.3}, r * 0.12), hex(0xffffff, 190));
}

// Both eyes of every design for one part.
std::vector<stage::GraphicsData> designs(Drawer draw)
{
    std::vector<stage::GraphicsData> out;
    for (const auto& row : kEyes) {
        stage::GraphicsData right;
        draw(right, EyeShape{row});
        stage::GraphicsData both = right;
        both.append(mirrored(right));
        out.push_back(std::move(both));
    }
    return out;
}

const Layer& eyesLayer()
{
    static const Layer layer = [] {
        Layer l;
        l.add(std::string(d::kWhites), designs(whites))
            .add(std::string(d::kColours), designs(iris))
            .add(std::string(d::kLids), designs(lids))
            .add(std::string(d::kShadow), designs(shadow), true, 0.4)
            .add(std::string(d::kLines), designs(lines))
            .add(std::string(d::kLiner), designs(liner), true, 0.85)
            .add(std::string(d::kLashes), designs(lashes));
        return l;
    }();
    return layer;
}

}  // namespace

std::unique_ptr<stage::Clip> makeEyes(std::string name) { return eyesLayer().make(std::move(name)); }

}  // namespace art
