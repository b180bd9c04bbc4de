// Small drawing helpers for the scenes (backdrops, splash, title): smooth gradients, ridges of
// hills and roofs, soft glows and beams of light, scattered dots, all appended to one
// GraphicsData. Gradients and glows are smooth bitmap fills (art/kit/Gradient.h), never
// stacked flat steps, which show as bands and rings on a big display. Scenes are
// drawn in backdrop units: origin at the top centre, y 0 to 600, x as wide as a tablet shows.
// Peers: BackdropScenes.cpp (the places), art/kit/ (paths and colours).
#pragma once

#include <vector>

#include "art/kit/Palette.h"
#include "art/kit/Path.h"
#include "stage/Geometry.h"
#include "stage/Graphics.h"

namespace art::scene {

using stage::GraphicsData;
using stage::Point;
using stage::Rgba;

inline constexpr double kLeft = -480;  // every scene is drawn from kLeft to kRight
inline constexpr double kRight = 480;

void rect(GraphicsData& g, double x, double y, double w, double h, Rgba c);
void circle(GraphicsData& g, double cx, double cy, double r, Rgba c);
void ellipse(GraphicsData& g, double cx, double cy, double rx, double ry, Rgba c);
void polygon(GraphicsData& g, const std::vector<Point>& points, Rgba c);
// A vertical gradient across the full width through colours at heights (top to bottom).
struct Height {
    double y;
    Rgba colour;
};
void verticalGradient(GraphicsData& g, std::initializer_list<Height> stops);
// A filled ridge: a smooth curve through `tops` (left to right), closed down to y `base`.
void ridge(GraphicsData& g, const std::vector<Point>& tops, double base, Rgba c);
// A soft glow: colour c at `alpha` in the middle, fading smoothly to nothing at radius r (or on
// the ellipse rx, ry).
void glow(GraphicsData& g, double cx, double cy, double r, Rgba c, double alpha);
void glow(GraphicsData& g, double cx, double cy, double rx, double ry, Rgba c, double alpha);
// A beam of light from a narrow top (half-width w0 at y0) to a wide foot (w1 at y1), centred on
// x, brightest along its middle and soft at its sides.
void beam(GraphicsData& g, double x, double y0, double w0, double y1, double w1, Rgba c, double alpha);
// A puffy cloud or bush: overlapping discs along a line, flat at the bottom.
void puff(GraphicsData& g, double cx, double cy, double w, double h, Rgba c);
// `count` dots of radius r scattered over a box by a fixed sequence (the same every run).
void scatter(GraphicsData& g, double x, double y, double w, double h, int count, double r, Rgba c, unsigned seed);
// A colour `t` of the way towards the air colour: far things are paler.
inline Rgba faded(Rgba c, Rgba air, double t) { return mix(c, air, t); }

}  // namespace art::scene
