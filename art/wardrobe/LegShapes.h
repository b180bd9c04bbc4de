// Geometry shared by the pants and the skirts: where the skin's outline runs on the outside of
// the torso and leg and on the inside of the leg, as x at a height, and smooth edges built on it
// (the skin plus some ease, or a freer line a loose garment hangs along). A garment edge is a
// function of the height y, sampled into a smooth run, so every piece follows the thighs, the
// knees and the calves the body actually has. Peers: art/doll/SkinEdge.h, Legs.cpp, Skirts.cpp.
#pragma once

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "art/kit/Path.h"
#include "art/kit/Palette.h"
#include "stage/Graphics.h"

namespace art::wardrobe {

// x of the skin's right outline at height y: the side of the torso, the hip and the outer leg
// (y 205..561), and the inner leg from the crotch to the ankle (y 335..560). Beyond the ends the
// nearest end's x.
double skinOuterX(double y);
double skinInnerX(double y);

// A smooth function of y through (y, value) nodes, monotone between them (no overshoot), flat
// beyond the first and last node: eases, flares, hang lines.
// A Profile value far beyond the body: a hang line the edge never reaches.
inline constexpr double kFar = 1e9;

class Profile {
public:
    Profile(std::initializer_list<std::pair<double, double>> nodes);
    double operator()(double y) const;

private:
    std::vector<double> m_y, m_v, m_slope;
};

// A smooth maximum and minimum: exactly the larger (smaller) of a and b where they differ by k
// or more, rounded where they meet, so an edge can follow the skin and then a looser line
// without a corner.
double softMax(double a, double b, double k = 3);
double softMin(double a, double b, double k = 3);

using Edge = std::function<double(double)>;  // x at height y

// Points of the edge x = edge(y) from y0 to y1 (either direction), both ends included, about
// `step` units apart.
std::vector<Point> edgePoints(const Edge& edge, double y0, double y1, double step = 5);
// Continues `path` smoothly through the edge from y0 to y1 (its first point is joined by a line
// when the path is not already there).
Path& followEdge(Path& path, const Edge& edge, double y0, double y1, double step = 5);

// Continues `path` with the steps of `more` after its opening Move (joined by a line when
// `more` starts elsewhere), so both make one subpath: one outline, one fill.
Path& continueWith(Path& path, const Path& more);

// The colours of one design: fill, outline, and the shade laid over the fill in `lines`.
struct Cloth {
    Rgba fill, line;
    Rgba shade() const { return withAlpha(line, kShadeAlpha); }
    Rgba seam(double alpha = 0.55) const { return withAlpha(line, alpha); }
};

// A line of running stitches along `path`: short dashes `dash` long with gaps as long, drawn as
// separate strokes so they survive any tint.
void stitches(stage::GraphicsData& g, const std::vector<Point>& along, double width, Rgba colour,
              double dash = 2.2);

// A small round button: a filled disc with a ring and two holes, in the line colour.
void button(stage::GraphicsData& g, Point centre, double radius, const Cloth& c);

}  // namespace art::wardrobe
