// The eye designs: one table row per design (shape, size, tilt, iris, lid, lashes, liner wing,
// shadow), one routine that draws the seven parts of the right eye from a row and mirrors them
// to the left. The iris is clamped to the opening of the eye, so no part spills onto the skin.
#include <cmath>

#include "art/BodyTemplate.h"
#include "art/doll/FaceArt.h"
#include "art/kit/Band.h"
#include "art/kit/DesignClip.h"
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
    double lid;                      // share of the opening the lid covers (0 = none)
    int lashes;                      // lashes at the outer corner
    double lashLength;
    bool lowerLashes;
    double wing;                     // length of the liner's wing
    double shadow;                   // height of the shadow above the lid
};

constexpr EyeRow kEyes[d::kEyeDesigns] = {
    {"almond", 12.5, 8.5, 5, 1.5, 0.9, 6.2, 0, 3, 4.5, false, 3, 6},
    {"round", 12.5, 10.5, 8, 0, 1.0, 7.2, 0, 4, 4, true, 1.5, 5},
    {"cat", 13.5, 7.5, 4, 4.5, 0.8, 5.8, 0, 2, 7, false, 8, 6.5},
    {"downturned", 12.5, 8, 5.5, -2.5, 1.1, 6.2, 0, 3, 4, false, 2, 5},
    {"sleepy", 12.5, 8.5, 5, 1, 0.9, 6.2, 0.38, 3, 4, false, 3, 5},
    {"wide", 14, 12.5, 7, 0.5, 0.9, 8.4, 0, 5, 5, false, 2.5, 7},
    {"smiling", 12, 6.5, 2.5, 1, 1.0, 5.2, 0, 3, 4, false, 2, 5},
    {"doe", 13, 10, 7.5, -1, 1.0, 7, 0, 2, 3.5, true, 1, 6},
    {"monolid", 13, 6.5, 4.5, 2.5, 0.85, 5.6, 0.16, 0, 0, false, 5, 4.5},
    {"dramatic", 12, 10, 6.5, 1, 0.9, 6.8, 0, 6, 7.5, true, 2.5, 8},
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
    double up(double t) const { return base(t) - upper() * std::sin(M_PI * std::pow(t, row.apex)); }
    double low(double t) const { return base(t) + lower() * std::sin(M_PI * std::pow(t, 1.1)); }
    double tOf(double px) const { return (px - (cx - halfWidth())) / (2 * halfWidth()); }

    std::vector<Point> upperEdge(double from = 0, double to = 1, int n = 28) const { return edge(&EyeShape::up, from, to, n); }
    std::vector<Point> lowerEdge(double from = 0, double to = 1, int n = 28) const { return edge(&EyeShape::low, from, to, n); }
    // n + 1 points of the lid edge `y` between t = from and t = to.
    std::vector<Point> edge(double (EyeShape::*y)(double) const, double from, double to, int n) const
    {
        std::vector<Point> pts;
        for (int i = 0; i <= n; ++i) {
            double t = from + (to - from) * i / n;
            pts.push_back({x(t), (this->*y)(t)});
        }
        return pts;
    }
    Point irisCentre() const
    {
        double top = up(0.5), bottom = low(0.5);
        return {x(0.5) + 0.5, top + (bottom - top) * 0.46};
    }
    // A circle clamped into the opening.
    std::vector<Point> clampedCircle(Point c, double r) const
    {
        std::vector<Point> pts;
        for (int i = 0; i < 48; ++i) {
            double a = 2 * M_PI * i / 48;
            Point p{c.x + r * std::cos(a), c.y + r * std::sin(a)};
            double t = std::clamp(tOf(p.x), 0.02, 0.98);
            p.x = x(t) + (p.x - x(t));
            p.y = std::clamp(p.y, up(t), low(t));
            pts.push_back(p);
        }
        return pts;
    }
    std::vector<Point> opening() const
    {
        auto pts = upperEdge();
        auto lower = lowerEdge();
        for (size_t i = lower.size() - 1; i-- > 1;) pts.push_back(lower[i]);
        return pts;
    }
};

using Drawer = void (*)(stage::GraphicsData&, const EyeShape&);

void whites(stage::GraphicsData& g, const EyeShape& e)
{
    fill(g, polyline(e.opening(), true), hex(0xfbf8f5));
    // a faint shadow of the upper lid on the eyeball
    auto shade = e.upperEdge(0.05, 0.95);
    std::vector<Point> spine(shade.begin(), shade.end());
    fill(g, ribbon({spine.front(), spine[spine.size() / 2], spine.back()},
                   [](double t) { return 2.2 * std::sin(t * M_PI); }).translated(0, 1.6),
         hex(0xc9c2c6, 110));
}

void iris(stage::GraphicsData& g, const EyeShape& e)
{
    fill(g, polyline(e.clampedCircle(e.irisCentre(), e.irisRadius()), true), colours::kIris);
}

void lids(stage::GraphicsData& g, const EyeShape& e)
{
    const Rgba c = colours::kSkin;
    if (e.row.lid > 0) {
        auto edge = e.upperEdge();
        std::vector<Point> lidEdge;
        for (int i = 28; i >= 0; --i) {
            double t = i / 28.0;
            lidEdge.push_back({e.x(t), e.up(t) + (e.low(t) - e.up(t)) * e.row.lid * std::sin(M_PI * std::pow(t, 0.9))});
        }
        edge.insert(edge.end(), lidEdge.begin() + 1, lidEdge.end() - 1);
        fill(g, polyline(edge, true), c);
    }
    if (e.row.lid < 0.1) {  // the crease above the lid
        std::vector<Point> crease;
        for (int i = 0; i <= 20; ++i) {
            double t = 0.12 + 0.8 * i / 20;
            crease.push_back({e.x(t) + 0.6, e.up(t) - 3.5 - 1.2 * std::sin(M_PI * t)});
        }
        stroke(g, polyline(crease, false), 1.1, withAlpha(colours::kSkinLine, 0.9));
    }
}

void shadow(stage::GraphicsData& g, const EyeShape& e)
{
    auto pts = e.upperEdge(0, 1);
    std::vector<Point> top;
    for (int i = 28; i >= 0; --i) {
        double t = i / 28.0;
        double lift = e.row.shadow * std::pow(std::sin(M_PI * std::pow(t, 0.8)), 0.7) + 2.5 * t * t;
        top.push_back({e.x(t) + 1.5 * t * t, e.up(t) - lift});
    }
    pts.insert(pts.end(), top.begin(), top.end());
    fill(g, polyline(pts, true), hex(0xb07ea0));
}

void lines(stage::GraphicsData& g, const EyeShape& e)
{
    const Rgba c = colours::kIrisLine;
    Point ic = e.irisCentre();
    stroke(g, polyline(e.clampedCircle(ic, e.irisRadius()), true), 0.9, c);
    fill(g, polyline(e.clampedCircle(ic, e.irisRadius() * 0.45), true), c);
    stroke(g, polyline(e.upperEdge(), false), 1.8, c);
    stroke(g, polyline(e.lowerEdge(0.12, 0.92), false), 1, withAlpha(c, 0.55));
}

void liner(stage::GraphicsData& g, const EyeShape& e)
{
    auto pts = e.upperEdge(0.08, 1, 12);
    const double w = e.row.wing;
    const Point outer = pts.back();
    pts.push_back({outer.x + w * 0.8, outer.y - w * 0.55});
    auto halfWidth = [](double t) { return (0.5 + 1.6 * t) * std::min(1.0, (1 - t) / 0.18); };
    fill(g, ribbon(pts, halfWidth).translated(0, -0.8),
         hex(0x3b2a33));
}

void lashes(stage::GraphicsData& g, const EyeShape& e)
{
    const Rgba ink = colours::kInk;
    auto edge = e.upperEdge(0.02, 1, 20);
    fill(g, ribbon(edge, [](double t) { return 0.6 + 1.2 * t; }), ink);
    for (int i = 0; i < e.row.lashes; ++i) {
        double t = 1 - 0.11 * i;
        Point base{e.x(t), e.up(t)};
        double len = e.row.lashLength * (1 - 0.12 * i);
        double a = -0.35 - 0.28 * i;  // radians from horizontal, fanning upwards
        Point mid{base.x + std::cos(a) * len * 0.55, base.y + std::sin(a) * len * 0.55 - 0.5};
        Point tip{base.x + std::cos(a - 0.3) * len, base.y + std::sin(a - 0.3) * len};
        fill(g, spike({base, mid, tip}, 1.6), ink);
    }
    if (e.row.lowerLashes) {
        for (int i = 0; i < 3; ++i) {
            double t = 0.62 + 0.13 * i;
            Point base{e.x(t), e.low(t)};
            fill(g, spike({base, {base.x + 1, base.y + 1.6}, {base.x + 1.8, base.y + 2.8}}, 1), ink);
        }
    }
    // catchlights
    Point ic = e.irisCentre();
    double r = e.irisRadius();
    fill(g, Path::ellipse({ic.x + r * 0.3, ic.y - r * 0.35}, r * 0.26, r * 0.26), hex(0xffffff, 235));
    fill(g, Path::ellipse({ic.x - r * 0.35, ic.y + r * 0.3}, r * 0.12, r * 0.12), hex(0xffffff, 190));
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
