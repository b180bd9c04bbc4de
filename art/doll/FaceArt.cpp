// The brows, lips, freckles and blush: each a table of designs and one routine that draws a
// row (the eyes have their own file, EyesArt.cpp; the skin's shade is in BodyArt.cpp).
#include "art/doll/FaceArt.h"

#include <cmath>

#include "art/BodyTemplate.h"
#include "art/kit/Band.h"
#include "art/kit/DesignClip.h"
#include "art/kit/Gradient.h"
#include "art/kit/Palette.h"
#include "assets/DollContract.h"

namespace art {

namespace {

namespace d = assets::doll;

// Brows ---------------------------------------------------------------------------------------

struct BrowRow {
    const char* look;
    std::vector<Point> spine;  // the right brow, from the nose outwards
    double innerWidth, outerWidth;
};

const std::vector<BrowRow>& browRows()
{
    static const std::vector<BrowRow> rows = {
        {"soft", {{10, 79}, {22, 73.5}, {37, 76.5}}, 4.6, 1.4},
        {"highArch", {{11, 78}, {25, 69.5}, {38, 75.5}}, 2.6, 0.8},
        {"straight", {{9, 77.5}, {22, 76}, {36, 77.5}}, 5.6, 3},
        {"angled", {{10, 80}, {20, 74.5}, {28, 70.5}, {38, 77.5}}, 4.2, 1.1},
        {"short", {{13, 78}, {22, 74.5}, {31, 76}}, 4.4, 2.6},
        {"worried", {{10, 73}, {23, 74.5}, {37, 80}}, 3.8, 1.4},
        {"bold", {{8, 78.5}, {24, 75.5}, {40, 78}}, 6.5, 2},
        {"tapered", {{10, 80.5}, {20, 74.5}, {31, 72.5}, {40, 76.5}}, 3.2, 0.5},
    };
    return rows;
}

std::vector<stage::GraphicsData> browDesigns()
{
    std::vector<stage::GraphicsData> out;
    for (const auto& row : browRows()) {
        const double wi = row.innerWidth, wo = row.outerWidth;
        Path brow = ribbon(row.spine, [wi, wo](double t) {
            double w = (wi + (wo - wi) * t) / 2;
            return w * std::min(1.0, std::sqrt(t / 0.08 + 0.15)) * std::min(1.0, (1 - t) / 0.12 + 0.2);
        });
        stage::GraphicsData g;
        fill(g, withMirror(brow), colours::kHairDark);
        out.push_back(std::move(g));
    }
    return out;
}

// Lips ----------------------------------------------------------------------------------------

struct LipRow {
    const char* look;
    double halfWidth, upper, lower;  // heights of the upper and lower lip
    double bow;                      // depth of the dip in the upper lip
    double smileRight, smileLeft;    // corners raised (negative: turned down)
    double open;                     // height of the opening (0 = closed)
    int dimples;                     // creases at the raised corners: 0, 1 (the right) or 2
};

// Designs differ first in outline: wide and smiling, small and full, open, lopsided, thin.
constexpr LipRow kLips[d::kLipDesigns] = {
    {"softSmile", 10.5, 2.8, 3.6, 1.0, 2.6, 2.6, 0, 2},
    {"pout", 8, 4.2, 5.8, 1.7, -0.4, -0.4, 0, 0},
    {"grin", 12, 3, 3.8, 1, 3.4, 3.4, 3.6, 0},
    {"rosebud", 6, 3.6, 4.2, 1.6, 0.4, 0.4, 0, 0},
    {"laugh", 11, 2.6, 3.4, 0.8, 2.4, 2.4, 6.5, 0},
    {"smirk", 10, 2.8, 3.3, 1.0, 4.8, -0.9, 0, 1},
    {"thin", 10, 2.2, 2.8, 0.8, 0.4, 0.4, 0, 0},
    {"surprised", 5.5, 2.6, 3.2, 0.8, 0, 0, 4.5, 0},
};

struct LipShape {
    const LipRow& row;
    double y = body::kMouth;
    // x from -1 (left corner) to 1 (right corner)
    double cornerLift(double u) const { return u >= 0 ? row.smileRight * u * u : row.smileLeft * u * u; }
    double mouth(double u) const { return y - cornerLift(u) + 0.6 * (1 - u * u); }
    double upperTop(double u) const
    {
        double a = std::abs(u);
        double peak = std::exp(-std::pow((a - 0.32) / 0.28, 2));
        double body = std::pow(1 - a * a, 0.7);
        return mouth(u) - row.open * 0.5 * (1 - u * u) - row.upper * (0.75 * body + 0.35 * peak) +
               row.bow * std::exp(-std::pow(a / 0.12, 2));
    }
    double openTop(double u) const { return mouth(u) - row.open * 0.5 * std::pow(1 - u * u, 0.8); }
    double openBottom(double u) const { return mouth(u) + row.open * 0.5 * std::pow(1 - u * u, 0.8); }
    double lowerBottom(double u) const
    {
        return mouth(u) + row.open * 0.5 * (1 - u * u) + row.lower * std::pow(1 - u * u, 0.6);
    }
    Point at(double u, double py) const { return {u * row.halfWidth, py}; }

    template <class F> std::vector<Point> edge(F f, bool forward, int n = 32) const
    {
        std::vector<Point> pts;
        for (int i = 0; i <= n; ++i) {
            double u = forward ? -1 + 2.0 * i / n : 1 - 2.0 * i / n;
            pts.push_back(at(u, (this->*f)(u)));
        }
        return pts;
    }
    std::vector<Point> outline() const
    {
        auto pts = edge(&LipShape::upperTop, true);
        auto low = edge(&LipShape::lowerBottom, false);
        pts.insert(pts.end(), low.begin() + 1, low.end() - 1);
        return pts;
    }
    std::vector<Point> opening() const
    {
        auto pts = edge(&LipShape::openTop, true);
        auto low = edge(&LipShape::openBottom, false);
        pts.insert(pts.end(), low.begin() + 1, low.end() - 1);
        return pts;
    }
};

std::vector<stage::GraphicsData> lipDesigns(int part)
{
    std::vector<stage::GraphicsData> out;
    for (const auto& row : kLips) {
        LipShape s{row};
        stage::GraphicsData g;
        switch (part) {
            case 0:  // colours: the lips (with the opening cut out by drawing it in reverse)
                fill(g, polyline(s.outline(), true), colours::kLips);
                break;
            case 1:  // teeth
                if (row.open > 0) {
                    fill(g, polyline(s.opening(), true), hex(0x7a3b45));
                    std::vector<Point> teeth = s.edge(&LipShape::openTop, true, 24);
                    for (int i = 24; i >= 0; --i) {
                        double u = -1 + 2.0 * i / 24;
                        double top = s.openTop(u), bottom = s.openBottom(u);
                        teeth.push_back(s.at(u, top + (bottom - top) * (row.open > 5 ? 0.42 : 0.62)));
                    }
                    fill(g, polyline(teeth, true), hex(0xfbfaf6));
                }
                break;
            case 2: {  // lines: the mouth line, a soft outline, the opening
                Rgba c = colours::kLipsLine;
                stroke(g, polyline(s.outline(), true), 0.9, withAlpha(c, 0.6));
                if (row.open > 0)
                    stroke(g, polyline(s.opening(), true), 1.3, c);
                else
                    stroke(g, polyline(s.edge(&LipShape::mouth, true), false), 1.4, c);
                // A crease beyond each raised corner: a smile that lifts the cheek.
                for (int side = 0; side < row.dimples; ++side) {
                    double u = side == 0 ? 1 : -1, m = s.mouth(u), x = u * row.halfWidth;
                    Path crease;
                    crease.moveTo({x + u * 0.5, m - 1.1}).curveTo({x + u * 1.5, m - 0.2}, {x + u * 1.1, m + 1.1});
                    stroke(g, crease, 0.75, withAlpha(c, 0.45));
                }
                break;
            }
            case 3: {  // shine on the lower lip
                double yb = s.lowerBottom(0.2), yt = s.openBottom(0.2);
                fill(g, Path::ellipse({row.halfWidth * 0.22, yt + (yb - yt) * 0.5}, row.halfWidth * 0.28,
                                      std::max(0.7, (yb - yt) * 0.2)),
                     hex(0xffffff, 150));
                break;
            }
        }
        out.push_back(std::move(g));
    }
    return out;
}

const Layer& lipsLayer()
{
    static const Layer layer = [] {
        Layer l;
        l.add(std::string(d::kColours), lipDesigns(0))
            .add(std::string(d::kTeeth), lipDesigns(1))
            .add(std::string(d::kLines), lipDesigns(2))
            .add(std::string(d::kShine), lipDesigns(3));
        return l;
    }();
    return layer;
}

// Freckles and blush ----------------------------------------------------------------------------

// A fixed scatter over the bridge of the nose and the cheekbones (x >= 0; mirrored), so a
// frame always looks the same. Each freckle is a small, slightly irregular dot at its own
// strength, densest across the nose and thinning out over the cheeks, as sun freckles fall.
std::vector<stage::GraphicsData> freckleDesigns()
{
    std::vector<stage::GraphicsData> out(d::kFreckleFrames);
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return double(seed >> 8) / double(1u << 24);
    };
    const Rgba c = colours::kSkinLine;
    for (int frame = 2; frame <= d::kFreckleFrames; ++frame) {
        const int count = frame == 2 ? 14 : 30;
        const double reach = frame == 2 ? 24 : 34;  // how far out over the cheek they go
        auto& g = out[size_t(frame - 1)];
        for (int i = 0; i < count; ++i) {
            // Across from the nose; more of them near it.
            double x = 2.5 + reach * std::pow(next(), 1.4);
            double y = 110.5 - x * 0.06 + (next() - 0.5) * (6 + x * 0.32);
            double r = 0.42 + 0.5 * next() * (1 - x / (reach * 1.6));
            double squash = 0.75 + 0.3 * next();
            double strength = 0.4 + 0.4 * next() - 0.15 * x / reach;
            fill(g, withMirror(Path::ellipse({x, y}, r, r * squash)), withAlpha(c, strength));
        }
    }
    return out;
}

// Blush is no tint's: a soft warm flush over the cheeks that fades out at its edge.
std::vector<stage::GraphicsData> blushDesigns()
{
    std::vector<stage::GraphicsData> out(d::kBlushFrames);
    auto flush = [](stage::GraphicsData& g, Point c, double rx, double ry, Rgba colour, std::initializer_list<double> alphas) {
        for (double side : {1.0, -1.0}) {
            Point at{c.x * side, c.y};
            fillRadial(g, Path::ellipse(at, rx, ry), at, rx, ry, fade(colour, alphas));
        }
    };
    flush(out[1], {31, 117}, 13, 8, hex(0xf07f94), {0.42, 0.34, 0.16, 0});  // soft round cheeks
    {  // a wide glow with three little strokes
        auto& g = out[2];
        flush(g, {30, 116}, 17, 9.5, hex(0xe8707f), {0.5, 0.4, 0.18, 0});
        Path strokes;
        for (int i = 0; i < 3; ++i) {
            double x = 24 + i * 5;
            strokes.append(band({{x + 2, 112.5}, {x + 0.8, 116}, {x, 119}}, 1.1, 0.5));
        }
        fill(g, withMirror(strokes), hex(0xd45a6c, 120));
    }
    return out;
}

const DesignLayer& marks(int which)
{
    static const DesignLayer brows(browDesigns());
    static const DesignLayer freckles(freckleDesigns());
    static const DesignLayer blush(blushDesigns());
    return which == 0 ? brows : which == 1 ? freckles : blush;
}

}  // namespace

std::unique_ptr<stage::Clip> makeBrows(std::string name) { return marks(0).make(std::move(name)); }
std::unique_ptr<stage::Clip> makeLips(std::string name) { return lipsLayer().make(std::move(name)); }
std::unique_ptr<stage::Clip> makeFreckles(std::string name) { return marks(1).make(std::move(name)); }
std::unique_ptr<stage::Clip> makeBlush(std::string name) { return marks(2).make(std::move(name)); }

}  // namespace art
