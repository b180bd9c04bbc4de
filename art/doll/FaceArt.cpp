// The brows, lips, freckles and blush: each a table of designs and one routine that draws a
// row (the eyes have their own file, EyesArt.cpp; the skin's shade is in BodyArt.cpp).
#include "art/doll/FaceArt.h"

#include <cmath>

#include "art/BodyTemplate.h"
#include "art/kit/Band.h"
#include "art/kit/DesignClip.h"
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
    double smileRight, smileLeft;    // corners raised
    double open;                     // height of the opening (0 = closed)
};

constexpr LipRow kLips[d::kLipDesigns] = {
    {"softSmile", 9, 3.6, 4.2, 1.2, 1.6, 1.6, 0},
    {"pout", 9.5, 4.6, 5.8, 1.6, 0, 0, 0},
    {"grin", 12, 3, 3.8, 1, 3.4, 3.4, 3.6},
    {"rosebud", 6, 3.6, 4.2, 1.6, 0.4, 0.4, 0},
    {"laugh", 11, 2.6, 3.4, 0.8, 2.4, 2.4, 6.5},
    {"smirk", 9.5, 3.2, 3.8, 1.1, 3.2, 0.2, 0},
    {"thin", 10, 2.2, 2.8, 0.8, 0.4, 0.4, 0},
    {"surprised", 5.5, 2.6, 3.2, 0.8, 0, 0, 4.5},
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

// A fixed scatter over the nose and cheeks (x >= 0; mirrored), so a frame always looks the same.
std::vector<stage::GraphicsData> freckleDesigns()
{
    std::vector<stage::GraphicsData> out(d::kFreckleFrames);
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return double(seed >> 8) / double(1u << 24);
    };
    const Rgba c = withAlpha(colours::kSkinLine, 0.55);
    for (int frame = 2; frame <= d::kFreckleFrames; ++frame) {
        int count = frame == 2 ? 9 : 20;
        double spread = frame == 2 ? 1 : 1.5;
        Path dots;
        for (int i = 0; i < count; ++i) {
            double x = 4 + next() * 26 * spread, y = 108 + next() * 11 * spread - x * 0.08;
            dots.append(Path::ellipse({x, y}, 0.75 + next() * 0.5, 0.7 + next() * 0.4));
        }
        fill(out[size_t(frame - 1)], withMirror(dots), c);
    }
    return out;
}

std::vector<stage::GraphicsData> blushDesigns()
{
    std::vector<stage::GraphicsData> out(d::kBlushFrames);
    {  // soft round cheeks
        auto& g = out[1];
        fill(g, withMirror(Path::ellipse({31, 117}, 11, 6.5)), hex(0xf08a9a, 45));
        fill(g, withMirror(Path::ellipse({31, 117}, 7.5, 4.2)), hex(0xf08a9a, 60));
    }
    {  // a wide glow with three little strokes
        auto& g = out[2];
        fill(g, withMirror(Path::ellipse({30, 116}, 14, 7)), hex(0xe8707f, 55));
        Path strokes;
        for (int i = 0; i < 3; ++i) {
            double x = 24 + i * 5;
            strokes.append(band({{x + 2, 113}, {x, 119}}, 1.2, 0.5));
        }
        fill(g, withMirror(strokes), hex(0xd45a6c, 150));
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
