// Fitting pieces to the body: runs of the skin's right outline between two of its vertices (the
// arm round the hand, the leg round the foot), offset outwards by an ease, cut at a height or
// across a limb, and closed right halves mirrored into both sides with the same winding (so the
// halves of one fill never cancel where they overlap). Also the ink of a design: its outline,
// shading and highlight colours. Peers: art/doll/SkinEdge.h, art/doll/HandsAndFeet.h,
// WardrobeKit.h; used by the collars, jackets, gloves, shoes and items.
#pragma once

#include <vector>

#include "art/doll/BodyArt.h"
#include "art/kit/Band.h"
#include "art/kit/Palette.h"
#include "art/kit/Path.h"
#include "stage/Graphics.h"

namespace art::wardrobe {

// Vertices of the skin's right outline where the arm begins and the torso's side ends (BodyArt.h).
inline constexpr Point kShoulderTop = kShoulderSlope.bottom;
inline constexpr Point kArmpit = kTorsoSide.top;
inline constexpr Point kKneeOuter = kTorsoSide.bottom;

// The skin's right outline from vertex `from` to vertex `to`, in the outline's order (down the
// outside of a limb, round its end, up the inside), as dense points. Empty when either point is
// no vertex of the outline.
std::vector<Point> skinBetween(Point from, Point to);

// The outline from the shoulder down the outer arm, round the hand and up the inner arm to the
// armpit.
const std::vector<Point>& armOutline();

// Points moved by `distance` along the outline's outward normal (for the skin's right outline,
// whose outside lies to the left of its direction of travel); negative moves inwards.
std::vector<Point> offset(const std::vector<Point>& points, double distance);

// The part of an outline that lies at or below y: from where it first comes down to y to where
// it last climbs back up through y (ends interpolated onto y). For a limb's outline this is the
// limb below a horizontal cut.
std::vector<Point> below(const std::vector<Point>& points, double y);
// Cuts square across a slanted limb: the line through `at` perpendicular to `axis`. upTo keeps
// the outline from its first point to where it first reaches the cut; after keeps it from where
// it last leaves the cut to its end (both ends interpolated onto the cut). For a sleeve, upTo
// of the outer edge and after of the inner edge.
std::vector<Point> upTo(const std::vector<Point>& points, Point at, Point axis);
std::vector<Point> after(const std::vector<Point>& points, Point at, Point axis);
// The middle part beyond the cut: from where the outline first crosses it to where it last
// crosses back (a glove below its cuff, a boot below its top).
std::vector<Point> beyond(const std::vector<Point>& points, Point at, Point axis);
// The part of a closed outline on the near side of the line y = level (y <= level when
// `above`, else y >= level), closed along that line: one half-plane of a polygon.
std::vector<Point> clipAt(const std::vector<Point>& polygon, double level, bool above);

// Where two polylines first cross (the first crossing along `a`), with the index of the segment
// of each that holds it. False when they never cross.
struct Crossing {
    Point at;
    size_t indexA = 0, indexB = 0;
};
bool cross(const std::vector<Point>& a, const std::vector<Point>& b, Crossing& out);

// The x of a polyline at height y (the first segment that spans y), or `fallback`.
double xAt(const std::vector<Point>& points, double y, double fallback = 0);

// A closed right half and its mirror image, both wound clockwise on screen, as one path of two
// subpaths: `open` is one open subpath (Move first, no Close). Overlapping parts of one fill
// wound alike add up; a hole() wound the other way cuts through them.
Path bothSides(const Path& open);
// One closed subpath wound clockwise on screen (reversed if it was not).
Path clockwise(const Path& open);
// A round hole to cut through a clockwise fill (wound anticlockwise), and the pair at x and -x.
Path hole(Point centre, double rx, double ry);
Path holes(Point centre, double rx, double ry);
// Both sides of an open run of points (a polygon).
Path bothSides(const std::vector<Point>& points);

// A design's colours: its own fill, its outline, and the outline's colour at lower opacities
// for shading, seams and stitching. A solid tint of `lines` keeps every alpha, so details in
// `lines` tell themselves apart by opacity and shape alone.
struct Ink {
    Rgba fill;
    Rgba line;
    Rgba shade() const { return withAlpha(darker(line, 0.1), kShadeAlpha); }
    Rgba soft(double alpha) const { return withAlpha(line, alpha); }
};

// The silhouette of a piece: every path as one fill (the pattern engine replaces that one fill).
stage::GraphicsData silhouetteOf(const std::vector<Path>& paths);

// Appends a dashed run of short strokes along `points` (stitching): `dash` long, `gap` apart.
void stitches(stage::GraphicsData& g, const std::vector<Point>& points, double dash, double gap, double width,
              Rgba colour);
// A button: a disc with a rim and two holes.
void button(stage::GraphicsData& g, Point centre, double radius, const Ink& ink);

}  // namespace art::wardrobe
