#include "art/doll/UnderwearArt.h"

#include <algorithm>

#include "art/doll/SkinEdge.h"
#include "art/kit/Band.h"
#include "art/kit/DesignClip.h"
#include "art/kit/Palette.h"

namespace art {

namespace {

// A muted rose with a deeper rose outline: soft beside every skin tone of the strip.
const Palette& rose()
{
    static const Palette palette = Palette::from(hex(0xeec9cd), hex(0xb07886));
    return palette;
}

// Heights of the camisole and the shorts at the side of the torso and at the centre line.
constexpr double kCamiTopSide = 209, kCamiHemSide = 282, kCamiHemCentre = 286;
constexpr double kShortsTopSide = 290, kShortsTopCentre = 292;
constexpr double kShortsHemOuter = 356, kShortsHemInner = 361;
constexpr double kWaistbandDepth = 6;
constexpr double kStrapBottomX = 24.5, kStrapTopX = 31;
// A little wider than the skin's outline, which runs under it along the sides, so no fringe of
// the skin's line shows beside the edge.
constexpr double kEdge = 2;

Path& follow(Path& p, const std::vector<Point>& points)
{
    for (const Point& q : points) p.lineTo(q);
    return p;
}

// The right half from the neckline's centre: over the bust, down the side, back along the hem.
Path camisoleHalf()
{
    const std::vector<Point> side = skinEdge(kTorsoSide, kCamiTopSide, kCamiHemSide);
    Path p;
    p.moveTo({0, 207.5}).cubicTo({9, 207}, {17, 200}, {kStrapBottomX, 199.5});
    p.cubicTo({36, 199}, {47, 203}, side.front());
    follow(p, side);
    p.cubicTo({32, side.back().y + 2.5}, {14, kCamiHemCentre}, {0, kCamiHemCentre});
    return p;
}

// The right half from the waistband's centre: down the side, across the thigh, up the inner
// thigh to the crotch.
Path shortsHalf()
{
    const std::vector<Point> side = skinEdge(kTorsoSide, kShortsTopSide, kShortsHemOuter);
    std::vector<Point> inner = skinEdge(kInnerThigh, body::kCrotch, kShortsHemInner);
    std::reverse(inner.begin(), inner.end());
    Path p;
    p.moveTo({0, kShortsTopCentre}).cubicTo({15, kShortsTopCentre}, {32, kShortsTopSide + 1}, side.front());
    follow(p, side);
    p.cubicTo({36, kShortsHemOuter + 3.5}, {18, kShortsHemInner + 1}, inner.front());
    follow(p, inner);
    return p;
}

// A strap from the top of the cup up to the shoulder's outline, its round end kept on the skin.
Path strap()
{
    const double topY = skinHeightAt(kShoulderSlope, kStrapTopX) + 1.8;
    Path p;
    p.moveTo({kStrapBottomX, 200.5}).cubicTo({26.5, 192}, {29, 185}, {kStrapTopX, topY});
    return p;
}

// A small bow at the centre of the neckline: two loops, two tails and a knot.
void bow(stage::GraphicsData& g, const Palette& c)
{
    Path loop;
    loop.moveTo({0, 207}).cubicTo({2, 203}, {6.5, 203.5}, {6.5, 206}).cubicTo({6.5, 209}, {2, 209}, {0, 207}).close();
    Path tail;
    tail.moveTo({0.5, 207.5}).cubicTo({1.5, 210}, {2.5, 212}, {3.5, 213.5});
    const Rgba ribbon = mix(c.fill, c.line, 0.45);
    stroke(g, withMirror(tail), 1.2, c.line);
    fillAndStroke(g, withMirror(loop), ribbon, 0.9, c.line);
    fillAndStroke(g, Path::ellipse({0, 207}, 1.4, 1.3), ribbon, 0.9, c.line);
}

stage::GraphicsData underwearDrawing()
{
    const Palette& c = rose();
    const Rgba shade = withAlpha(c.shade, kShadeAlpha);
    stage::GraphicsData g;

    const Path shorts = symmetric(shortsHalf());
    fill(g, shorts, c.fill);
    fill(g, withMirror(band({{41, 300}, {46.5, 316}, {48, 332}, {46.5, 350}}, 3.5, 0.45)), shade);
    fill(g, withMirror(band({{14, 346}, {8, 338}, {3, 331}}, 3, 0.5)), shade);
    const std::vector<Point> bandSide = skinEdge(kTorsoSide, kShortsTopSide + kWaistbandDepth,
                                                 kShortsTopSide + kWaistbandDepth);
    Path waistband;
    waistband.moveTo(bandSide.front())
        .cubicTo({32, kShortsTopSide + kWaistbandDepth + 1}, {15, kShortsTopCentre + kWaistbandDepth},
                 {0, kShortsTopCentre + kWaistbandDepth});
    stroke(g, withMirror(waistband), 1.1, withAlpha(c.line, 0.7));
    stroke(g, shorts, kEdge, c.line);

    const Path camisole = symmetric(camisoleHalf());
    fill(g, camisole, c.fill);
    fill(g, withMirror(band({{48.5, 215}, {43.5, 234}, {37.5, 256}, {34.5, 277}}, 3.5, 0.4)), shade);
    Path underBust;  // the soft fold under each cup
    underBust.moveTo({6, 236}).cubicTo({14, 240}, {28, 240}, {38, 234});
    stroke(g, withMirror(underBust), 1, withAlpha(c.line, 0.35));
    stroke(g, camisole, kEdge, c.line);

    stroke(g, withMirror(strap()), 3.2, c.line);
    stroke(g, withMirror(strap()), 1.6, c.fill);
    bow(g, c);
    return g;
}

}  // namespace

std::unique_ptr<stage::Clip> makeUnderwear()
{
    static const DesignLayer layer({underwearDrawing()});
    return layer.make(std::string(kUnderwear));
}

}  // namespace art
