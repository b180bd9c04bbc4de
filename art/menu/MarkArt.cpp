#include "art/menu/MarkArt.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "art/kit/Palette.h"
#include "art/menu/Icons.h"
#include "art/menu/MenuKit.h"
#include "assets/MarksContract.h"
#include "stage/AssetLibrary.h"
#include "stage/Clip.h"
#include "stage/Shape.h"
#include "stage/Timeline.h"

namespace art::menu {

namespace {

namespace m = assets::marks;
using stage::GraphicsData;
using stage::Point;

// The ring: its stroke runs along the box's edge, half inside and half outside, so it stays in
// the few units kept between neighbouring tiles.
constexpr Rgba kRing = ui::kAccentDark;
constexpr double kBadgeRadius = 11;

stage::Symbol symbolOf(GraphicsData g)
{
    auto shared = std::make_shared<const GraphicsData>(std::move(g));
    return stage::makeSymbol([shared] { return std::make_unique<stage::Shape>(shared); });
}

// A band of the ring between `inner` and `outer` (distances from the box's edge, + outwards)
// around the corner at (0, 0); (sx, sy) points from the corner into the box (the top-left
// corner has +1, +1). Filled, so its ends meet the sides' ends squarely.
void cornerBand(GraphicsData& g, double sx, double sy, double inner, double outer, Rgba colour)
{
    const double r = m::kCornerReach;
    const Point centre{sx * r, sy * r};
    constexpr int kSteps = 12;
    std::vector<Point> pts;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = M_PI / 2 * i / kSteps;  // from the side along y to the side along x
        pts.push_back({centre.x - sx * (r + outer) * std::cos(t), centre.y - sy * (r + outer) * std::sin(t)});
    }
    for (int i = kSteps; i >= 0; --i) {
        const double t = M_PI / 2 * i / kSteps;
        pts.push_back({centre.x - sx * (r + inner) * std::cos(t), centre.y - sy * (r + inner) * std::sin(t)});
    }
    g.beginFill(colour).moveTo(pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) g.lineTo(pts[i].x, pts[i].y);
    g.closePath().endFill();
}

// The ring is a rose band across the box's edge with a thin white line inside it, so it shows
// on pale cards and on dark swatches and pictures alike.
constexpr double kWhiteLine = 1.5;

GraphicsData corner(double sx, double sy)
{
    GraphicsData g;
    cornerBand(g, sx, sy, -m::kRingHalfWidth - kWhiteLine, -m::kRingHalfWidth, ui::kButton);
    cornerBand(g, sx, sy, -m::kRingHalfWidth, m::kRingHalfWidth, kRing);
    return g;
}

// A side one unit long from (0, 0), along x or along y; `inward` is +1 where the box lies on
// the side's + side (top, left), -1 otherwise.
GraphicsData side(bool alongX, double inward)
{
    GraphicsData g;
    const double h = m::kRingHalfWidth;
    auto band = [&](double from, double to, Rgba colour) {
        // from, to: distances from the edge into the box
        const double a = inward * from, b = inward * to;
        const double lo = std::min(a, b), span = std::abs(b - a);
        g.beginFill(colour);
        if (alongX) g.drawRect(0, lo, 1, span);
        else g.drawRect(lo, 0, span, 1);
        g.endFill();
    };
    band(h, h + kWhiteLine, ui::kButton);
    band(-h, h, kRing);
    return g;
}

GraphicsData badge(bool worn)
{
    GraphicsData g;
    g.beginFill(ui::kShadow).drawCircle(0.5, 1.5, kBadgeRadius + 1).endFill();
    g.lineStyle(2.5, ui::kButton).beginFill(kRing).drawCircle(0, 0, kBadgeRadius).endFill();
    g.lineStyle(0);
    g.append(worn ? icons::cross(kBadgeRadius * 0.5, ui::kButton) : icons::check(kBadgeRadius * 0.62, ui::kButton));
    return g;
}

std::unique_ptr<stage::Node> makeSelectionMark()
{
    const double dirs[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};  // kCorners' order
    std::vector<stage::Placement> ring;
    for (size_t i = 0; i < m::kCorners.size(); ++i) {
        stage::Placement p;
        p.name = std::string(m::kCorners[i]);
        p.symbol = symbolOf(corner(dirs[i][0], dirs[i][1]));
        ring.push_back(p);
    }
    for (std::string_view name : m::kSides) {
        stage::Placement p;
        p.name = std::string(name);
        p.symbol = symbolOf(side(name == m::kTop || name == m::kBottom, name == m::kTop || name == m::kLeft ? 1 : -1));
        ring.push_back(p);
    }
    auto timeline = std::make_shared<stage::Timeline>();
    for (bool worn : {false, true}) {
        auto& frame = timeline->addFrame();
        frame.placements = ring;
        stage::Placement b;
        b.name = std::string(m::kBadge);
        b.symbol = symbolOf(badge(worn));
        frame.placements.push_back(b);
    }
    auto clip = std::make_unique<stage::Clip>(timeline);
    clip->runFirstFrame();
    return clip;
}

// A soft spot in the ink colour, feathered towards its rim: a few nested discs, each a little
// darker, so the control beneath dims as if pressed in, on white faces and coloured swatches
// alike, without a hard edge.
GraphicsData glow()
{
    GraphicsData g;
    constexpr int kRings = 8;
    for (int i = 0; i < kRings; ++i)
        g.beginFill(withAlpha(ui::kInk, 0.045)).drawCircle(0, 0, m::kPressedRadius * (1 - 0.1 * i)).endFill();
    return g;
}

std::unique_ptr<stage::Node> makePressedLook()
{
    auto glowSymbol = symbolOf(glow());
    auto timeline = std::make_shared<stage::Timeline>();
    for (int f = 1; f <= m::kPressedFrames; ++f) {
        auto& frame = timeline->addFrame();
        if (f == m::kPressedFrames) continue;  // gone again
        // Grows in to the held frame, then widens a little as it fades.
        const double in = std::min(1.0, double(f) / m::kPressedHeld);
        const double out = f <= m::kPressedHeld ? 0 : double(f - m::kPressedHeld) / (m::kPressedFrames - m::kPressedHeld);
        stage::Placement p;
        p.name = "glow";
        p.symbol = glowSymbol;
        p.scaleX = p.scaleY = 0.75 + 0.25 * in + 0.1 * out;
        p.color.alphaMultiplier = in * (1 - out);
        frame.placements.push_back(p);
    }
    auto clip = std::make_unique<stage::Clip>(timeline);
    clip->runFirstFrame();
    return clip;
}

}  // namespace

void registerMarkArt(stage::AssetLibrary& library)
{
    library.registerArt(std::string(m::kSelectionMark), [](stage::AssetLibrary&) { return makeSelectionMark(); });
    library.registerArt(std::string(m::kPressedLook), [](stage::AssetLibrary&) { return makePressedLook(); });
}

}  // namespace art::menu
