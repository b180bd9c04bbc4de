// The draggies' drawing kit: outlines as dense closed polygons (loops) in doll units, the shapes
// the draggies are made of (circles, hearts, stars, petals, scallops, rounded polygons), and the
// strokes that make them look made: running stitches, a shading crescent, a soft rim that lifts
// a patch off the cloth. A loop is dense enough (a point every unit or so) to be smooth at the
// zoom of a big phone, and simple enough to offset, test points against and cut: an outline can
// be stroked only where no part in front hides it, which is how a figure of overlapping parts in
// one tinted colour keeps clean outlines (Figure.h). Peers: Figure.h, DraggieClass.h, art/kit/.
#pragma once

#include <functional>
#include <vector>

#include "stage/Geometry.h"
#include "stage/Graphics.h"

namespace art::draggies {

using stage::GraphicsData;
using stage::Point;
using stage::Rect;
using stage::Rgba;
using Loop = std::vector<Point>;
using Line = std::vector<Point>;

// ---- Shapes (closed, clockwise on screen) ----------------------------------------------------
Loop circle(Point c, double r);
Loop ellipse(Point c, double rx, double ry, double degrees = 0);
// A closed smooth curve through the points.
Loop smoothLoop(const std::vector<Point>& through);
// A polygon with every corner rounded by `radius` (less where a side is short).
Loop rounded(const std::vector<Point>& corners, double radius);
Loop roundRect(Rect box, double radius);
// A heart filling the box `width` x `height` around c (the dip at the top, the point at the bottom).
Loop heart(Point c, double width, double height);
// A star of `points` tips, tips and notches rounded.
Loop star(Point c, double outer, double inner, int points, double degrees = 0, double round = 0.18);
// Radius by angle around c (angle 0 points up, clockwise): flowers, suns, scallops.
Loop polar(Point c, const std::function<double(double)>& radius, int samples = 180);
// Round petals around c: `petals` bumps between radius inner and outer.
Loop flower(Point c, int petals, double inner, double outer, double degrees = 0);

// ---- Changes ---------------------------------------------------------------------------------
Loop scaled(const Loop& l, double sx, double sy, Point about = {});
Loop rotated(const Loop& l, double degrees, Point about = {});
Loop offset(const Loop& l, double d);            // d > 0 outward, d < 0 inward
Loop reversed(const Loop& l);                    // run backwards: a hole inside a fill
// The loop with outward bumps (`bumps` of them, `depth` high) along it: lace and doily edges.
Loop scalloped(const Loop& l, int bumps, double depth);
Line smoothLine(const std::vector<Point>& through);
// A closed band along a line, halfWidth(t) across it at t = 0..1 along it.
Loop bandAlong(const Line& line, const std::function<double(double)>& halfWidth);
Line arc(Point c, double rx, double ry, double fromDegrees, double toDegrees);  // 0 up, clockwise

// A with B taken out of it, for two loops whose outlines cross twice (a crescent moon, a bite).
Loop minus(const Loop& a, const Loop& b);

bool contains(const Loop& l, Point p);
double length(const Line& l, bool closed);

// ---- Drawing into a sub-layer ----------------------------------------------------------------
void fillLoop(GraphicsData& g, const Loop& l, Rgba colour);
// One fill of several loops: loops run backwards (reversed) cut holes.
void fillLoops(GraphicsData& g, const std::vector<Loop>& loops, Rgba colour);
// The loop's outline, left out where it runs inside any of `hiders` (parts drawn in front).
void strokeLoop(GraphicsData& g, const Loop& l, double width, Rgba colour, const std::vector<Loop>& hiders = {});
void strokeLine(GraphicsData& g, const Line& l, double width, Rgba colour, const std::vector<Loop>& hiders = {});
// A running stitch `inset` inside the loop: dashes of `dash`, gaps of `gap`.
void stitches(GraphicsData& g, const Loop& l, double inset, double width, Rgba colour, double dash = 2.6,
              double gap = 1.7, const std::vector<Loop>& hiders = {});
void stitchLine(GraphicsData& g, const Line& l, double width, Rgba colour, double dash = 2.6, double gap = 1.7);
// A crescent of shade inside the loop on the side away from the light (the light comes from the
// upper left), `depth` deep at most; left out where `hiders` cover it.
void shade(GraphicsData& g, const Loop& l, double depth, Rgba colour, const std::vector<Loop>& hiders = {});
// The same on the lit side: a shine.
void shine(GraphicsData& g, const Loop& l, double depth, Rgba colour, const std::vector<Loop>& hiders = {});
// A soft ring just outside the loop, deeper below: the shadow a patch casts on the cloth; left
// out where `hiders` cover it.
void rim(GraphicsData& g, const Loop& l, double spread, Rgba colour, const std::vector<Loop>& hiders = {});

// Small parts used everywhere.
void dot(GraphicsData& g, Point c, double r, Rgba colour);
// A four-pointed sparkle.
Loop sparkle(Point c, double r, double waist = 0.26);

}  // namespace art::draggies
