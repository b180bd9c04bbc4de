// What the accessories share (wings, belts, glasses, jewellery, hood, cape and scarf): a design
// as one drawing per sub-layer, the zone that draws a part as a fill in its `shapes` and an
// outline and shading in its `lines`, the pairs drawn once and mirrored, bands along a curve
// whose outline can stop where something lies over them, and the small jewels of the untinted
// `stuff` (gems, pearls, flowers, stars). Everything in doll units. Peers: WardrobeKit.h,
// art/kit/.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "art/kit/Band.h"
#include "art/kit/DesignClip.h"
#include "art/kit/Palette.h"
#include "art/kit/Path.h"
#include "stage/Graphics.h"

namespace art::wardrobe {

using stage::GraphicsData;

// One style of an accessory: a drawing per sub-layer (those a family lacks stay empty).
struct AccessoryDesign {
    GraphicsData shapes, lines, shapes2, lines2, stuff;
};

// The family's Layer: sub-layers in the order of `subs` (kTwoZoneSubs, kPlainSubs, kStuffSubs),
// one design per style; `shapesAlpha` is the opacity `shapes` starts at (see-through lenses).
Layer accessoryLayer(const std::vector<std::string_view>& subs, const std::vector<AccessoryDesign>& designs,
                     double shapesAlpha = 1);

// A design and its mirror image about x = 0 in every sub-layer (earrings, bracelets).
AccessoryDesign paired(const AccessoryDesign& right);

// One colour zone of a design: what a solid tint turns into one fill colour (`shapes`) and one
// line colour (`lines`). Details that must survive a tint go to `lines`: outlines, seams,
// shading (dark at low opacity) and fine strokes.
class Zone {
public:
    Zone(GraphicsData& shapes, GraphicsData& lines, const Palette& colours)
        : m_shapes(shapes), m_lines(lines), m_colours(colours) {}
    static Zone first(AccessoryDesign& d, const Palette& c) { return {d.shapes, d.lines, c}; }
    static Zone second(AccessoryDesign& d, const Palette& c) { return {d.shapes2, d.lines2, c}; }

    // A part: filled, then outlined.
    const Zone& part(const Path& p, double outline = kOutline) const;
    const Zone& fillOnly(const Path& p) const;
    // A stroke in the line colour (an outline run, a seam, a chain); alpha 0..1.
    const Zone& stroke(const Path& p, double width = kOutline, double alpha = 1) const;
    // A filled shape in the line colour: shading (at kShadeAlpha by default) or a solid detail.
    const Zone& shade(const Path& p, double alpha = kShadeAlpha) const;

    const Palette& colours() const { return m_colours; }

private:
    GraphicsData& m_shapes;
    GraphicsData& m_lines;
    Palette m_colours;
};

// ---- Shapes ---------------------------------------------------------------------------------

// An open smooth run through `points` (the first is where it starts).
Path smoothRun(const std::vector<Point>& points);
// A regular star of `points` points, the first pointing up (rotated by `turn` radians).
Path star(Point centre, double outer, double inner, int points = 5, double turn = 0);
// A heart whose top dip is at `centre.y - size * 0.3`, point down, `size` wide.
Path heart(Point centre, double size);
// A drop hanging from `top`, widest `width` at about two thirds of `length`.
Path drop(Point top, double width, double length);
// A ring (a circle with a hole): outer edge clockwise, inner edge the other way round, so the
// non-zero fill leaves the hole open.
Path ring(Point centre, double outer, double inner);
// A circle through a rotation: an ellipse of radii (rx, ry) turned by `angle` radians.
Path turnedEllipse(Point centre, double rx, double ry, double angle);

// A closed band along the smooth curve through `spine`, halfWidth(t) for t in 0..1 along it;
// the two long edges of the same band from fraction t0 to t1 of the way
// along it, as open runs (for an outline that stops where something lies over the band), and
// the straight cap across its end at t (0 or 1).
Path bandAlong(const std::vector<Point>& spine, const std::function<double(double)>& halfWidth);
Path bandEdges(const std::vector<Point>& spine, const std::function<double(double)>& halfWidth, double t0, double t1);
Path bandCap(const std::vector<Point>& spine, const std::function<double(double)>& halfWidth, double t);
// The point and the unit direction at fraction t along the smooth curve through `spine`.
Point pointAlong(const std::vector<Point>& spine, double t);
Point directionAlong(const std::vector<Point>& spine, double t);

// ---- The jewels of `stuff`: they keep their own colours -------------------------------------

void gem(GraphicsData& g, Point centre, double r, Rgba colour);
void pearl(GraphicsData& g, Point centre, double r);
void flower(GraphicsData& g, Point centre, double r, Rgba petals, Rgba heart, int count = 5, double turn = 0);
void leaf(GraphicsData& g, Point base, Point tip, double width, Rgba colour);
void goldStar(GraphicsData& g, Point centre, double r, double turn = 0);

namespace jewels {
inline constexpr Rgba kRose = hex(0xf27a9b);
inline constexpr Rgba kSky = hex(0x7cc3ef);
inline constexpr Rgba kMint = hex(0x7fd6b0);
inline constexpr Rgba kLilac = hex(0xb49af0);
inline constexpr Rgba kRuby = hex(0xe0506a);
inline constexpr Rgba kAmber = hex(0xf5b94c);
inline constexpr Rgba kPetalPink = hex(0xf9b9cf);
inline constexpr Rgba kPetalWhite = hex(0xfff7f0);
inline constexpr Rgba kPetalPeach = hex(0xffcfa8);
inline constexpr Rgba kLeaf = hex(0x7fb069);
inline constexpr Rgba kHeart = hex(0xf7cf5c);
}  // namespace jewels

}  // namespace art::wardrobe
