/*
 * Draws the chip in three layers whose order matters: the fill, the corner triangle over it, then
 * an open outline that starts below the top on the left, rounds the bottom and stops where the
 * triangle ends.
 */
#include "art/kit/SwatchChip.h"

namespace art {

stage::GraphicsData swatchChip(stage::Rgba fill, stage::Rgba line, const ChipShape& s)
{
    const double l = s.left, r = s.right, b = s.height, k = s.round;
    stage::GraphicsData g;
    g.beginFill(fill)
        .moveTo(l, 0)
        .lineTo(r, 0)
        .lineTo(r, b - k)
        .curveTo(r, b, r - k, b)
        .lineTo(l + k, b)
        .curveTo(l, b, l, b - k)
        .closePath()
        .endFill();
    g.beginFill(line).moveTo(r - s.corner, 0).lineTo(r, 0).lineTo(r, s.corner).closePath().endFill();
    g.lineStyle(s.outline, line)
        .moveTo(l, s.outlineTop)
        .lineTo(l, b - k)
        .curveTo(l, b, l + k, b)
        .lineTo(r - k, b)
        .curveTo(r, b, r, b - k)
        .lineTo(r, s.corner)
        .lineStyle(0);
    return g;
}

}  // namespace art
