// Small drawing helpers for the scenes (backdrops, splash, title): gradient bands, ridges of
// hills and roofs, soft glows, scattered dots, all appended to one GraphicsData. Scenes are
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
// A vertical gradient from `top` at y0 to `bottom` at y1 in `steps` flat bands, full width.
void bands(GraphicsData& g, double y0, double y1, Rgba top, Rgba bottom, int steps = 12);
// A filled ridge: a smooth curve through `tops` (left to right), closed down to y `base`.
void ridge(GraphicsData& g, const std::vector<Point>& tops, double base, Rgba c);
// A soft glow: `rings` concentric discs of low opacity around (cx, cy), out to radius r.
void glow(GraphicsData& g, double cx, double cy, double r, Rgba c, int rings = 6, double alpha = 0.12);
// A puffy cloud or bush: overlapping discs along a line, flat at the bottom.
void puff(GraphicsData& g, double cx, double cy, double w, double h, Rgba c);
// `count` dots of radius r scattered over a box by a fixed sequence (the same every run).
void scatter(GraphicsData& g, double x, double y, double w, double h, int count, double r, Rgba c, unsigned seed);
// A colour `t` of the way towards the air colour: far things are paler.
inline Rgba faded(Rgba c, Rgba air, double t) { return mix(c, air, t); }

}  // namespace art::scene
