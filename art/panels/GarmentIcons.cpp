/*
 * Builds small pictures as lists of fills, each in a new GraphicsData handed to the caller, with
 * no state kept between calls. Later fills cover earlier ones, so their order sets what shows. The
 * icons scale with `r` around the origin, while the checks fill a box in its own coordinates.
 */
#include "art/panels/GarmentIcons.h"

#include <algorithm>
#include <cmath>

#include "art/kit/Palette.h"
#include "art/kit/Path.h"
#include "art/menu/Icons.h"

namespace art::garmenticons {

GraphicsData garment(double r, Rgba ink)
{
    // A t-shirt: shoulders, short sleeves, a scooped neck and a straight hem, drawn as its right
    // half and mirrored.
    const double s = r / 20;
    Path half;
    // The points suit a radius of 20: at r = 24 they grow by 1.2, putting the sleeve's tip at x =
    // 24. The outline starts and ends on x = 0, so the mirrored half meets it without a gap.
    half.moveTo({0, -13 * s})
        .curveTo({5 * s, -9 * s}, {7 * s, -15 * s})
        .lineTo({13 * s, -12 * s})
        .lineTo({20 * s, -4 * s})
        .lineTo({15 * s, 1 * s})
        .lineTo({11 * s, -2 * s})
        .lineTo({11 * s, 17 * s})
        .curveTo({5 * s, 19 * s}, {0, 19 * s});
    GraphicsData g;
    fill(g, symmetric(half), ink);
    return g;
}

GraphicsData patternLayer(double r, int layer, Rgba ink, Rgba paper)
{
    // A square of fabric with a folded corner; the motif tells the two layers apart.
    const double h = r * 0.86, fold = r * 0.42;
    GraphicsData g;
    g.beginFill(ink)
        .moveTo(-h, -h)
        .lineTo(h - fold, -h)
        .lineTo(h, -h + fold)
        .lineTo(h, h)
        .lineTo(-h, h)
        .closePath()
        .endFill();
    g.beginFill(paper).moveTo(h - fold, -h).lineTo(h - fold, -h + fold).lineTo(h, -h + fold).closePath().endFill();
    const double inner = h * 0.62;
    // Any layer other than 1 gets the stripes.
    if (layer == 1) {
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                if (row == 0 && column == 2) continue;  // under the fold
                double x = -inner + column * inner, y = -inner + row * inner;
                g.beginFill(paper).drawCircle(x, y, r * 0.13).endFill();
            }
    } else {
        // Three stripes across, the top one below the fold.
        const double w = r * 0.2, x = h * 0.78;
        // At r = 100 the fold ends at y = -44 and the top stripe starts near -29, so they stay
        // apart.
        for (double y : {-0.22 * h, 0.26 * h, 0.74 * h})
            g.beginFill(paper).drawRoundRect(-x, y - w / 2, 2 * x, w, w / 2).endFill();
    }
    return g;
}

GraphicsData goldFoil(double r)
{
    GraphicsData g;
    // Set lower than the face above it, this disc shows as a dark rim, thickest at the bottom.
    g.beginFill(colours::kGoldDark).drawCircle(0, r * 0.06, r).endFill();
    g.beginFill(colours::kGold).drawCircle(0, 0, r * 0.92).endFill();
    g.beginFill(colours::kGoldLight).drawCircle(-r * 0.12, -r * 0.14, r * 0.66).endFill();
    // Covers the pale disc except for a crescent at the upper left, which reads as a lit edge.
    g.beginFill(colours::kGold).drawCircle(r * 0.04, r * 0.04, r * 0.6).endFill();
    g.append(icons::sparkle(-r * 0.05, 0, r * 0.5, colours::kGoldLight));
    g.append(icons::sparkle(r * 0.5, -r * 0.5, r * 0.28, colours::kWhite));
    return g;
}

GraphicsData checks(Rect box, double size, Rgba light, Rgba dark)
{
    GraphicsData g;
    g.beginFill(light).drawRect(box.x, box.y, box.width, box.height).endFill();
    // Rounding up covers a part square at the far edges, and `size` must be above zero: a width of
    // 25 with squares of 10 gives three columns.
    const int columns = int(std::ceil(box.width / size)), rows = int(std::ceil(box.height / size));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            if ((row + column) % 2 == 0) continue;
            double x = box.x + column * size, y = box.y + row * size;
            // Trims the last column and row to the box, so that third column is 5 wide.
            g.beginFill(dark)
                .drawRect(x, y, std::min(size, box.right() - x), std::min(size, box.bottom() - y))
                .endFill();
        }
    return g;
}

}  // namespace art::garmenticons
