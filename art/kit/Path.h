// The drawing kit's path builder: outlines in doll units made of lines, quadratic and cubic
// curves, smooth runs through points, and mirroring, so a symmetric piece is drawn once as its
// right half (x >= 0) and the left half is its mirror image. A Path is plain data; fill() and
// stroke() append it to a GraphicsData. Peers: Palette.h (colours), DesignClip.h (sub-layers),
// art/BodyTemplate.h (the anchors every piece is drawn on).
#pragma once

#include <initializer_list>
#include <vector>

#include "stage/Geometry.h"
#include "stage/Graphics.h"

namespace art {

using stage::Point;

class Path {
public:
    enum class Step { Move, Line, Curve, Cubic, Close };
    struct Segment {
        Step step;
        Point c1, c2, p;  // c1 = control of a Curve; c1, c2 = controls of a Cubic
    };

    Path& moveTo(Point p);
    Path& lineTo(Point p);
    Path& curveTo(Point control, Point p);          // quadratic
    Path& cubicTo(Point c1, Point c2, Point p);
    Path& close();
    // A smooth run (Catmull-Rom, as cubics) from the current point through `points`;
    // tension 1 is the usual roundness, 0 gives straight lines.
    Path& smoothTo(std::initializer_list<Point> points, double tension = 1);
    Path& smoothTo(const std::vector<Point>& points, double tension = 1);
    // Appends another path's segments (its first Move included).
    Path& append(const Path& other);

    // A closed smooth loop through `points` (at least 3).
    static Path smoothLoop(const std::vector<Point>& points, double tension = 1);
    // An ellipse as four cubics.
    static Path ellipse(Point centre, double rx, double ry);

    // The mirror image about the vertical line x = axis.
    Path mirrored(double axis = 0) const;
    // The same outline run backwards (for one open subpath starting with a Move).
    Path reversed() const;
    Path transformed(const stage::Matrix& m) const;
    Path translated(double dx, double dy) const { return transformed(stage::Matrix::translation(dx, dy)); }

    // Appends the path's steps to `g` (no fill or line style of its own).
    void appendTo(stage::GraphicsData& g) const;

    const std::vector<Segment>& segments() const { return m_segments; }
    bool empty() const { return m_segments.empty(); }
    Point current() const { return m_current; }

private:
    std::vector<Segment> m_segments;
    Point m_current;
    Point m_start;
};

// The closed symmetric outline of a right half drawn from a point on the axis (x = axis) down
// to another point on the axis: the half, then its mirror image run back up, then closed.
Path symmetric(const Path& rightHalf, double axis = 0);

// Both copies of a paired piece (an eye, an ear, a shoe): the path and its mirror image.
Path withMirror(const Path& right, double axis = 0);

// Filled, stroked, or both: one BeginFill..EndFill run, with the line style in force.
void fill(stage::GraphicsData& g, const Path& p, stage::Rgba colour);
void stroke(stage::GraphicsData& g, const Path& p, double width, stage::Rgba colour);
void fillAndStroke(stage::GraphicsData& g, const Path& p, stage::Rgba fillColour, double width,
                   stage::Rgba lineColour);

// Every point of a drawing mapped by `m` (a mirrored or moved copy of a whole design); bitmap
// fills (gradients) move with it.
stage::GraphicsData transformed(const stage::GraphicsData& g, const stage::Matrix& m);
stage::GraphicsData mirrored(const stage::GraphicsData& g, double axis = 0);

}  // namespace art
