// How an animal draggie is made: a chibi figure (a big head on a small sitting body) of parts in
// two colour zones (Figure.h): the first zone (`shapes`, `lines`) the main fur, the second
// (`shapes2`, `lines2`) what a second colour suits (a belly, a muzzle, inner ears, a mane, a
// shell, wings), drawn over the first. The face (eyes with their shine, nose, mouth, cheeks,
// whiskers) and small props are `stuff`, untinted, so an animal keeps its look in any colours.
// Peers: AnimalPets.cpp, AnimalCritters.cpp, AnimalMagic.cpp, Figure.h, DraggieKit.h.
#pragma once

#include <vector>

#include "art/draggies/DraggieClass.h"
#include "art/draggies/Figure.h"

namespace art::draggies::animal {

struct Critter {
    std::vector<Part> parts;  // back to front, both zones
    GraphicsData stuff;       // the face and props, over everything
};

// A fur colour and its outline.
ZoneInk fur(uint32_t rgb);
DraggieArt finish(const Critter& c, ZoneInk first, ZoneInk second);

// Shapes.
// A rounded triangle from a base (two points) to a tip: ears, horns, fins.
Loop ear(Point baseA, Point baseB, Point tip, double round = 2.5);
// A band of fur along a line, `root` wide at its start and `tip` at its end: tails, legs.
Loop limb(const std::vector<Point>& through, double root, double tip);

// The face, into `stuff`.
inline constexpr Rgba kEye = Rgba::fromHex(0x2e2024);
void eyes(GraphicsData& g, Point left, Point right, double r);
void sleepyEyes(GraphicsData& g, Point left, Point right, double r);
void nose(GraphicsData& g, Point at, double width, Rgba colour = Rgba::fromHex(0xe87a8c));
void mouth(GraphicsData& g, Point at, double width);
void cheeks(GraphicsData& g, Point left, Point right, double r);
void whiskers(GraphicsData& g, Point left, Point right, double length);
void beak(GraphicsData& g, Point at, double width, Rgba colour = Rgba::fromHex(0xf5a24a));

}  // namespace art::draggies::animal
