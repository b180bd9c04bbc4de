/*
 * Turns outlines into the four layers of a fabric piece: shapes and lines take the first zone,
 * whose colour the player sets, and shapes2 and lines2 take the second. The helpers draw into a
 * piece the caller owns, on top of what it already holds, so the order of calls is the order of
 * stacking within a layer. cutOut serves a lone outline, while sewParts gives overlapping ones to
 * drawParts and adds the rim and stitches itself.
 */
#include "art/draggies/FabricKit.h"

#include "art/kit/Palette.h"
#include "art/panels/Palettes.h"

namespace art::draggies::fabric {

namespace {

constexpr double kRimSpread = 1.8;
constexpr double kRimAlpha = 0.2;

}  // namespace

Cloth cloth(uint32_t rgb)
{
    const Rgba fill = hex(rgb);
    return {fill, palettes::lineFor(fill)};
}

void cutOut(FabricPiece& f, const Loop& l, Cloth c, double inset, double shadeDepth)
{
    rim(f.lines, l, kRimSpread, withAlpha(c.line, kRimAlpha));
    fillLoop(f.shapes, l, c.fill);
    if (shadeDepth > 0) shade(f.lines, l, shadeDepth, withAlpha(c.line, kShadeAlpha));
    strokeLoop(f.lines, l, kOutline, c.line);
    if (inset > 0) stitches(f.lines, l, inset, kStitchWidth, withAlpha(c.line, 0.9));
}

FabricPiece cutPiece(const Loop& l, uint32_t rgb, double inset)
{
    FabricPiece f;
    cutOut(f, l, cloth(rgb), inset);
    return f;
}

void sewParts(FabricPiece& f, const std::vector<Part>& parts, Cloth first, Cloth second, double inset)
{
    const auto firstZone = zoneLoops(parts, 0);
    for (size_t i = 0; i < firstZone.size(); ++i) {
        // Hides a part's rim inside its neighbours: without this, two overlapping circles would
        // cast shade on each other instead of round their joint silhouette.
        std::vector<Loop> others = firstZone;
        others.erase(others.begin() + long(i));
        rim(f.lines, firstZone[i], kRimSpread, withAlpha(first.line, kRimAlpha), others);
    }
    std::array<ZoneDrawing, 2> out;
    drawParts(parts, {ZoneInk{first.fill, first.line}, ZoneInk{second.fill, second.line}}, out);
    // The rims are already in f.lines, so appending the outlines after them keeps the outlines on
    // top.
    f.shapes.append(out[0].fill);
    f.lines.append(out[0].line);
    f.shapes2.append(out[1].fill);
    f.lines2.append(out[1].line);
    if (inset <= 0) return;
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i].zone == 0)
            stitches(f.lines, parts[i].loop, inset, kStitchWidth, withAlpha(first.line, 0.9), 2.6, 1.7,
                     partsInFront(parts, i, 0));
}

void appliqué(FabricPiece& f, const Loop& l, Cloth c, double inset, double shadeDepth)
{
    fillLoop(f.shapes2, l, c.fill);
    if (shadeDepth > 0) shade(f.lines2, l, shadeDepth, withAlpha(c.line, kShadeAlpha));
    strokeLoop(f.lines2, l, kOutline * 0.85, c.line);
    if (inset > 0) stitches(f.lines2, l, inset, kStitchWidth, withAlpha(c.line, 0.85), 2.0, 1.4);
}

void detail(FabricPiece& f, const Line& l, Cloth c, double width, double alpha)
{
    strokeLine(f.lines, l, width, withAlpha(c.line, alpha));
}

}  // namespace art::draggies::fabric
