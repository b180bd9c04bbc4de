// PathBuilder: turns a shape's command list (GraphicsData) into Cairo paths, and answers
// whether a point lies in the drawing. One walk serves painting, mask paths and hit testing,
// so the three agree on what a run is:
//  - each BeginFill..EndFill run (or the next BeginFill) is one path, filled non-zero;
//  - strokes follow every path step, fill or not, split where a LineStyle changes; a stroke
//    run continues from the current point. Round joins and caps, width in shape units.
// Internal to the runtime (stage/ and stage/render/ only). Peers: Graphics.h, HitTest.cpp.
#pragma once

#include <functional>
#include <vector>

#include "stage/Geometry.h"
#include "stage/Graphics.h"

typedef struct _cairo cairo_t;

namespace stage::detail {

// Only the path kinds of GraphicsCommand: MoveTo, LineTo, CurveTo, CubicTo, ClosePath.
using PathSteps = std::vector<GraphicsCommand>;

struct StrokeRun {
    LineStyle style;
    PathSteps steps;
};

// Calls onFill(fill, steps) for each filled run, then onStroke(run) for each stroke given
// while that run was open (so strokes paint over their own fill), in command order.
void walkGraphics(const GraphicsData& graphics,
                  const std::function<void(const BeginFill&, const PathSteps&)>& onFill,
                  const std::function<void(const StrokeRun&)>& onStroke);

// Appends the steps to the current Cairo path (a quadratic becomes the equal cubic; a step
// without a starting point starts at 0, 0).
void appendPath(cairo_t* cr, const PathSteps& steps);

// Sets the stroke parameters the renderer and hit testing share (round joins and caps).
void setStrokeStyle(cairo_t* cr, const LineStyle& style);

// What of a drawing counts as covering a point: a pointer hits fills and strokes; a mask
// covers with its fills only, as it clips.
enum class Coverage { FillsAndStrokes, FillsOnly };

// True when p (shape space) is inside any fill (or, with FillsAndStrokes, on any stroke).
// `bounds`, when the caller knows them, spares measuring the drawing for the quick rejection.
bool graphicsContains(const GraphicsData& graphics, Point p, Coverage coverage = Coverage::FillsAndStrokes,
                      const Rect* bounds = nullptr);

}  // namespace stage::detail
