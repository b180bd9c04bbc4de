// A shape's drawing as data: a list of commands (fills, line styles, path steps, end fill).
// The same list is replayed to paint, to build a mask's clip path, and to hit-test
// (stage/render/ReplayGraphics.cpp). Game code may read a copy, change it and set it again.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "stage/Geometry.h"

namespace stage {

class Surface;

enum class Repeat { No, Yes };
enum class Smoothing { Off, On };

struct SolidFill {
    Rgba color;
    friend bool operator==(const SolidFill&, const SolidFill&) = default;
};

// A bitmap fill: the image is mapped into shape space by `matrix`.
struct BitmapFill {
    std::shared_ptr<const Surface> bitmap;
    std::string key;  // the asset key the bitmap came from ("" when none)
    Matrix matrix;
    Repeat repeat = Repeat::Yes;
    Smoothing smoothing = Smoothing::On;
    friend bool operator==(const BitmapFill&, const BitmapFill&) = default;
};

struct BeginFill { std::variant<SolidFill, BitmapFill> fill; friend bool operator==(const BeginFill&, const BeginFill&) = default; };
struct EndFill { friend bool operator==(const EndFill&, const EndFill&) = default; };
// width 0 = no stroke from here on.
struct LineStyle { double width = 0; Rgba color; friend bool operator==(const LineStyle&, const LineStyle&) = default; };
struct MoveTo { Point p; friend bool operator==(const MoveTo&, const MoveTo&) = default; };
struct LineTo { Point p; friend bool operator==(const LineTo&, const LineTo&) = default; };
struct CurveTo { Point control, p; friend bool operator==(const CurveTo&, const CurveTo&) = default; };  // quadratic
struct CubicTo { Point c1, c2, p; friend bool operator==(const CubicTo&, const CubicTo&) = default; };
struct ClosePath { friend bool operator==(const ClosePath&, const ClosePath&) = default; };

using GraphicsCommand = std::variant<BeginFill, EndFill, LineStyle, MoveTo, LineTo, CurveTo, CubicTo, ClosePath>;

// Fills use the non-zero winding rule; each BeginFill..EndFill run is one filled path, and
// each path is stroked with the line style in force when its commands were given.
class GraphicsData {
public:
    std::vector<GraphicsCommand> commands;

    // Builders that append commands; rectangles, ellipses and rounded rectangles become
    // path commands, so replay knows only the kinds above.
    GraphicsData& beginFill(Rgba c);
    GraphicsData& beginBitmapFill(std::shared_ptr<const Surface> bitmap, std::string key, Matrix m = {},
                                  Repeat repeat = Repeat::Yes, Smoothing smoothing = Smoothing::On);
    GraphicsData& endFill();
    GraphicsData& lineStyle(double width, Rgba c = {});
    GraphicsData& moveTo(double x, double y);
    GraphicsData& lineTo(double x, double y);
    GraphicsData& curveTo(double cx, double cy, double x, double y);
    GraphicsData& cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    GraphicsData& closePath();
    GraphicsData& drawRect(double x, double y, double w, double h);
    GraphicsData& drawRoundRect(double x, double y, double w, double h, double radius);
    GraphicsData& drawEllipse(double cx, double cy, double rx, double ry);
    GraphicsData& drawCircle(double cx, double cy, double r) { return drawEllipse(cx, cy, r, r); }
    GraphicsData& append(const GraphicsData& other);

    // The first BeginFill, or null.
    const BeginFill* firstFill() const;
    BeginFill* firstFill();
    // Bounds of the path points and stroke widths (control points included; conservative).
    Rect bounds() const;

    friend bool operator==(const GraphicsData&, const GraphicsData&) = default;
};

}  // namespace stage
