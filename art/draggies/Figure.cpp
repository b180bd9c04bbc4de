/*
 * Turns an ordered list of parts into fill and line drawings for two colour zones. drawParts goes
 * from back to front and asks partsInFront for the later loops of the same zone, which it passes
 * to the shading and the strokes as cover. Fills take no such list, so the order of the parts
 * decides what shows.
 */
#include "art/draggies/Figure.h"

#include "art/kit/Palette.h"

namespace art::draggies {

std::vector<Loop> partsInFront(const std::vector<Part>& parts, size_t index, int zone)
{
    std::vector<Loop> out;
    for (size_t j = index + 1; j < parts.size(); ++j)
        if (parts[j].zone == zone) out.push_back(parts[j].loop);
    return out;
}

std::vector<Loop> zoneLoops(const std::vector<Part>& parts, int zone)
{
    std::vector<Loop> out;
    for (const auto& p : parts)
        if (p.zone == zone) out.push_back(p.loop);
    return out;
}

void drawParts(const std::vector<Part>& parts, const std::array<ZoneInk, 2>& inks, std::array<ZoneDrawing, 2>& out)
{
    for (size_t i = 0; i < parts.size(); ++i) {
        const Part& part = parts[i];
        // Zones should be 0 or 1: other values draw into the second zone, but partsInFront
        // compares the number itself.
        const size_t z = part.zone == 0 ? 0 : 1;
        const ZoneInk& ink = inks[z];
        ZoneDrawing& d = out[z];
        std::vector<Loop> loops{part.loop};
        for (const auto& h : part.holes) loops.push_back(reversed(h));
        fillLoops(d.fill, loops, ink.fill);
        const auto front = partsInFront(parts, i, part.zone);
        if (part.shade > 0) shade(d.line, part.loop, part.shade, withAlpha(ink.line, kShadeAlpha), front);
        if (part.outline) {
            strokeLoop(d.line, part.loop, kOutline, ink.line, front);
            for (const auto& h : part.holes) strokeLoop(d.line, h, kOutline * 0.8, ink.line, front);
        }
    }
}

}  // namespace art::draggies
