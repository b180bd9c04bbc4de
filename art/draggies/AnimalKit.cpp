/*
 * Turns a list of flat parts and a face into a finished animal drawing. Callers collect outlines,
 * some made by ear and limb, in a Critter's parts and let the face functions append to its stuff.
 * Then finish draws the parts into a fill and a line drawing per zone and hands these, with stuff,
 * to AnimalPiece. The face functions keep no state; calls on the same target add up in order,
 * later shapes lying over earlier ones.
 */
#include "art/draggies/AnimalKit.h"

#include <cmath>

#include "art/kit/Palette.h"
#include "art/panels/Palettes.h"

namespace art::draggies::animal {

ZoneInk fur(uint32_t rgb)
{
    const Rgba fill = hex(rgb);
    return {fill, palettes::lineFor(fill)};
}

DraggieArt finish(const Critter& c, ZoneInk first, ZoneInk second)
{
    // One slot per zone, so a Part's zone has to be 0 or 1.
    std::array<ZoneDrawing, 2> out;
    drawParts(c.parts, {first, second}, out);
    AnimalPiece a;
    a.shapes = out[0].fill;
    a.lines = out[0].line;
    a.shapes2 = out[1].fill;
    a.lines2 = out[1].line;
    a.stuff = c.stuff;
    return a.art();
}

Loop ear(Point a, Point b, Point tip, double round) { return rounded({a, tip, b}, round); }

Loop limb(const std::vector<Point>& through, double root, double tip)
{
    // The function gives half the band's width at t, from 0 to 1 along the line. Past t = 0.85 it
    // follows a quarter ellipse: max(0.0, ...) keeps rounding from putting a negative number under
    // the root, and the 0.35 floor keeps the tip from closing to nothing. With root 6 and tip 4.5
    // the half width runs from 3 down to about 0.79.
    return bandAlong(smoothLine(through), [root, tip](double t) {
        const double w = root + (tip - root) * t;
        // Rounded ends: the band narrows over the last stretch.
        const double end = t > 0.85 ? std::sqrt(std::max(0.0, 1 - std::pow((t - 0.85) / 0.15, 2))) : 1;
        return w / 2 * std::max(end, 0.35);
    });
}

void eyes(GraphicsData& g, Point left, Point right, double r)
{
    for (Point c : {left, right}) {
        fillLoop(g, ellipse(c, r * 0.9, r), kEye);
        // Both eyes get their large shine at the upper left and the small one at the lower right;
        // mirroring them would make the light seem to come from two sides.
        dot(g, {c.x - r * 0.3, c.y - r * 0.38}, r * 0.36, colours::kWhite);
        dot(g, {c.x + r * 0.32, c.y + r * 0.34}, r * 0.17, colours::kWhite);
    }
}

void sleepyEyes(GraphicsData& g, Point left, Point right, double r)
{
    for (Point c : {left, right}) strokeLine(g, arc({c.x, c.y - r * 0.5}, r, r * 0.8, 120, 240), 1.3, kEye);
}

void nose(GraphicsData& g, Point at, double w, Rgba colour)
{
    Loop n = rounded({{at.x - w / 2, at.y - w * 0.3}, {at.x + w / 2, at.y - w * 0.3}, {at.x, at.y + w * 0.35}}, w * 0.22);
    fillLoop(g, n, colour);
    strokeLoop(g, n, 0.7, darker(colour, 0.35));
}

void mouth(GraphicsData& g, Point at, double w)
{
    // Two arcs of radius w / 4 centred w / 4 to either side, so they meet at the given point. The
    // second span is the first reflected about 180: 360 - 250 = 110 and 360 - 100 = 260.
    strokeLine(g, arc({at.x - w / 4, at.y}, w / 4, w / 4.5, 100, 250), 0.9, kEye);
    strokeLine(g, arc({at.x + w / 4, at.y}, w / 4, w / 4.5, 110, 260), 0.9, kEye);
}

void cheeks(GraphicsData& g, Point left, Point right, double r)
{
    for (Point c : {left, right}) fillLoop(g, ellipse(c, r, r * 0.62), hex(0xff8fa8, 110));
}

void whiskers(GraphicsData& g, Point left, Point right, double length)
{
    // The direction is tied to the argument, so passing left and right swapped would draw the
    // whiskers across the face. The upper one rises by 0.18 of the length, the lower one drops by
    // 0.12.
    for (auto [c, s] : {std::pair{left, -1.0}, std::pair{right, 1.0}}) {
        strokeLine(g, {c, {c.x + s * length, c.y - length * 0.18}}, 0.7, withAlpha(kEye, 0.55));
        strokeLine(g, {{c.x, c.y + 1.5}, {c.x + s * length, c.y + 1.5 + length * 0.12}}, 0.7, withAlpha(kEye, 0.55));
    }
}

void beak(GraphicsData& g, Point at, double w, Rgba colour)
{
    Loop b = rounded({{at.x - w / 2, at.y - w * 0.2}, {at.x + w / 2, at.y - w * 0.2}, {at.x, at.y + w * 0.5}}, w * 0.2);
    fillLoop(g, b, colour);
    strokeLoop(g, b, 0.8, darker(colour, 0.35));
    strokeLine(g, {{at.x - w * 0.3, at.y}, {at.x + w * 0.3, at.y}}, 0.6, withAlpha(darker(colour, 0.35), 0.7));
}

}  // namespace art::draggies::animal
