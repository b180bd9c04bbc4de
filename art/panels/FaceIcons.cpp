/*
 * Draws the face panel's pictures as vector graphics, each function filling a fresh GraphicsData
 * and returning it. Lengths are fractions of the radius passed in and y grows downwards, so a
 * negative y is above the centre. Later shapes cover earlier ones, which makes the drawing order
 * part of each picture. The pen set by lineStyle stays on until lineStyle(0), so outlined shapes
 * come first and the plain details follow the reset.
 */
#include "art/panels/FaceIcons.h"

#include <cmath>
#include <vector>

#include "art/kit/Palette.h"
#include "art/kit/Path.h"
#include "art/menu/MenuKit.h"

namespace art::face::icons {

namespace {

using stage::GraphicsData;
using stage::Point;

namespace ui = art::menu::ui;

// Shared by freckles and blush, so the two faces match.
constexpr Rgba kSkin = hex(0xf6d3bd);
constexpr Rgba kSkinLine = hex(0xc4876a);

// An almond eye: white, a blue-grey iris, a dark outline.
void eye(GraphicsData& g, double r)
{
    // The curves peak at three quarters of their control height: 0.56r above the centre and 0.45r
    // below. The iris, from -0.36r to 0.32r, therefore fits between the lids without clipping. The
    // outline goes on last, over the edge of the white.
    Path lid;
    lid.moveTo({-r, 0}).cubicTo({-r * 0.5, -r * 0.75}, {r * 0.5, -r * 0.75}, {r, 0});
    lid.cubicTo({r * 0.5, r * 0.6}, {-r * 0.5, r * 0.6}, {-r, 0}).close();
    fill(g, lid, colours::kWhite);
    g.beginFill(hex(0x6a8fb3)).drawCircle(0, -r * 0.02, r * 0.34).endFill();
    g.beginFill(colours::kInk).drawCircle(0, -r * 0.02, r * 0.15).endFill();
    stroke(g, lid, r * 0.09, ui::kInk);
}

}  // namespace

GraphicsData die(double r)
{
    GraphicsData g;
    // Half the die's side: at r = 10 the square is 16 wide and the pips sit 4 from the centre
    // lines.
    double s = r * 0.8;
    g.lineStyle(r * 0.1, ui::kInk).beginFill(ui::kAccentPale).drawRoundRect(-s, -s, 2 * s, 2 * s, s * 0.45).endFill();
    g.lineStyle(0);
    double p = s * 0.5, dot = r * 0.13;
    for (Point q : {Point{-p, -p}, Point{p, -p}, Point{0, 0}, Point{-p, p}, Point{p, p}})
        g.beginFill(ui::kInk).drawCircle(q.x, q.y, dot).endFill();
    return g;
}

GraphicsData burst(double r)
{
    // A many-pointed star in three clashing colours, one inside the other.
    GraphicsData g;
    const Rgba rings[] = {hex(0x7a5fd0), hex(0xf0a030), hex(0x40c0b0)};
    const double sizes[] = {1.0, 0.66, 0.36};
    // Largest first, since each smaller star is painted over the one before.
    for (int k = 0; k < 3; ++k) {
        std::vector<Point> pts;
        int points = 9;
        for (int i = 0; i < points * 2; ++i) {
            // Eighteen corners, 20 degrees apart, alternate between tip and valley. The extra 0.35
            // radians is also about 20 degrees, so each star's tips point along the valleys of the
            // previous one.
            double a = M_PI * i / points + k * 0.35;
            double rad = r * sizes[k] * (i % 2 ? 0.55 : 1.0);
            pts.push_back({std::cos(a) * rad, std::sin(a) * rad});
        }
        Path star;
        star.moveTo(pts[0]);
        for (size_t i = 1; i < pts.size(); ++i) star.lineTo(pts[i]);
        star.close();
        fillAndStroke(g, star, rings[k], r * 0.05, ui::kInk);
    }
    return g;
}

GraphicsData freckles(double r)
{
    GraphicsData g;
    g.lineStyle(r * 0.08, kSkinLine).beginFill(kSkin).drawCircle(0, 0, r * 0.85).endFill();
    g.lineStyle(0);
    // Fractions of r: three mirrored pairs on the cheeks and two loose dots, all well inside the
    // 0.85r face.
    const Point dots[] = {{-0.45, -0.1}, {-0.2, 0.05}, {-0.38, 0.25}, {0.45, -0.1}, {0.2, 0.05}, {0.38, 0.25},
                          {-0.05, -0.25}, {0.08, 0.3}};
    for (Point d : dots) g.beginFill(hex(0x9a5a3a)).drawCircle(d.x * r, d.y * r, r * 0.07).endFill();
    return g;
}

GraphicsData blush(double r)
{
    GraphicsData g;
    g.lineStyle(r * 0.08, kSkinLine).beginFill(kSkin).drawCircle(0, 0, r * 0.85).endFill();
    g.lineStyle(0);
    // Alpha 170 of 255 lets about a third of the skin show through.
    g.beginFill(hex(0xee8a9a, 170)).drawEllipse(-r * 0.4, r * 0.15, r * 0.26, r * 0.16).endFill();
    g.beginFill(hex(0xee8a9a, 170)).drawEllipse(r * 0.4, r * 0.15, r * 0.26, r * 0.16).endFill();
    g.beginFill(ui::kInk).drawCircle(-r * 0.3, -r * 0.2, r * 0.07).endFill();
    g.beginFill(ui::kInk).drawCircle(r * 0.3, -r * 0.2, r * 0.07).endFill();
    return g;
}

GraphicsData linerPicture(double r)
{
    GraphicsData g;
    eye(g, r);
    // A bold wing along the upper lid.
    Path wing;
    // Drawn after the eye to cover its upper outline: at the middle the wing spans about 0.45r to
    // 0.65r above the centre, on both sides of the lid's 0.56r. Its tip reaches 1.15r, beyond the
    // eye's corner.
    wing.moveTo({-r, -r * 0.02})
        .cubicTo({-r * 0.5, -r * 0.8}, {r * 0.5, -r * 0.8}, {r * 1.15, -r * 0.35})
        .lineTo({r * 0.9, -r * 0.12})
        .cubicTo({r * 0.5, -r * 0.55}, {-r * 0.5, -r * 0.6}, {-r, -r * 0.02})
        .close();
    fill(g, wing, hex(0x1a1416));
    return g;
}

GraphicsData shadowPicture(double r)
{
    GraphicsData g;
    // The lid coloured above the eye.
    Path lid;
    // The lower edge peaks at about 0.53r, just under the eye's lid at 0.56r, so the eye drawn
    // afterwards overlaps it and leaves no gap.
    lid.moveTo({-r, 0})
        .cubicTo({-r * 0.6, -r * 1.2}, {r * 0.6, -r * 1.2}, {r, 0})
        .cubicTo({r * 0.5, -r * 0.7}, {-r * 0.5, -r * 0.7}, {-r, 0})
        .close();
    fill(g, lid, hex(0xa07ac8));
    eye(g, r);
    return g;
}

GraphicsData lipsPicture(double r)
{
    GraphicsData g;
    Path upper;
    upper.moveTo({-r, r * 0.05})
        .cubicTo({-r * 0.6, -r * 0.45}, {-r * 0.25, -r * 0.55}, {0, -r * 0.25})
        .cubicTo({r * 0.25, -r * 0.55}, {r * 0.6, -r * 0.45}, {r, r * 0.05})
        .close();
    Path lower;
    lower.moveTo({-r, r * 0.05}).cubicTo({-r * 0.5, r * 0.7}, {r * 0.5, r * 0.7}, {r, r * 0.05}).close();
    // Both lips close along the same straight line at 0.05r; the upper goes second so its outline
    // lies over the join.
    fillAndStroke(g, lower, hex(0xd05a6a), r * 0.07, hex(0x8a2a3a));
    fillAndStroke(g, upper, hex(0xc04a5a), r * 0.07, hex(0x8a2a3a));
    g.beginFill(hex(0xffffff, 140)).drawEllipse(r * 0.25, r * 0.3, r * 0.18, r * 0.07).endFill();
    return g;
}

GraphicsData opacity(double r)
{
    GraphicsData g;
    // Checks in the disc's square, where see-through paint would let them show.
    const double cell = r / 2.5;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col)
            if ((row + col) % 2 == 0) {
                const double x = -r + col * cell, y = -r + row * cell;
                // Only the cells inside the disc.
                const double cx = x + cell / 2, cy = y + cell / 2;
                // Tests the cell's centre: the corner cells, at (0.8r, 0.8r), give 1.28r² and drop
                // out, while the middle of a side gives 0.64r² and stays.
                if (cx * cx + cy * cy < r * r * 0.8) g.beginFill(hex(0xd9cbd2)).drawRect(x, y, cell, cell).endFill();
            }
    // Five slices from solid ink to almost clear.
    constexpr int kSlices = 5;
    for (int i = 0; i < kSlices; ++i) {
        // Neighbouring slices share the same x at their common edge, so they meet without a gap;
        // the first runs from -r to -0.6r.
        const double x0 = -r + 2 * r * i / kSlices, x1 = -r + 2 * r * (i + 1) / kSlices;
        Path slice;
        constexpr int kSteps = 8;
        for (int k = 0; k <= kSteps; ++k) {
            const double x = x0 + (x1 - x0) * k / kSteps;
            // At the rim rounding can take r² - x² just below zero, and the square root would then
            // be NaN; the clamp gives 0.
            const double y = -std::sqrt(std::max(0.0, r * r - x * x));
            k == 0 ? (void)slice.moveTo({x, y}) : (void)slice.lineTo({x, y});
        }
        // Back along the lower arc from right to left, so the outline doesn't cross itself.
        for (int k = kSteps; k >= 0; --k) {
            const double x = x0 + (x1 - x0) * k / kSteps;
            slice.lineTo({x, std::sqrt(std::max(0.0, r * r - x * x))});
        }
        slice.close();
        // Opacity falls by 0.22 a slice: 1, 0.78, 0.56, 0.34, 0.12.
        fill(g, slice, withAlpha(ui::kInk, 1.0 - 0.22 * i));
    }
    // Last, so the ring hides the slices' straight-sided steps and the check corners that reach
    // 1.02r; its outer edge is at 1.05r.
    g.lineStyle(r * 0.1, ui::kInk).drawCircle(0, 0, r).lineStyle(0);
    return g;
}

}  // namespace art::face::icons
