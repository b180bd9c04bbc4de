// Icon drawings of the game's buttons, centred on (0, 0) and `r` units in radius, in one ink
// colour: the character buttons of the scene, the arrows and tool buttons of the menu, and the
// backdrop panel's buttons. Filled shapes rather than thin strokes, so they stay clear at the
// small scale of a phone's menu. Peers: MenuKit.h (the buttons that carry them).
#pragma once

#include "stage/Geometry.h"
#include "stage/Graphics.h"

namespace art::icons {

using stage::GraphicsData;
using stage::Rgba;

GraphicsData plus(double r, Rgba ink);
GraphicsData minus(double r, Rgba ink);
GraphicsData cross(double r, Rgba ink);          // remove
GraphicsData pencil(double r, Rgba ink);         // edit
GraphicsData flip(double r, Rgba ink);           // mirror left-right
GraphicsData turn(double r, Rgba ink, bool clockwise);
GraphicsData bin(double r, Rgba ink);            // clear everything placed
GraphicsData chevron(double r, Rgba ink, bool pointsRight);
GraphicsData check(double r, Rgba ink, double progress = 1);  // drawn in up to `progress` (0..1)
GraphicsData addPerson(double r, Rgba ink);      // add a character
GraphicsData camera(double r, Rgba ink);         // save the picture
GraphicsData heart(double r, Rgba ink);
GraphicsData sparkle(double cx, double cy, double r, Rgba ink);  // a four-pointed star
// Placement level `level` of `levels`: a stack of bars, the chosen one lit in `lit`.
GraphicsData levels(double r, Rgba ink, Rgba lit, int level, int levels);

}  // namespace art::icons
