/*
 * Builds accessory drawings from paths and regroups finished designs into layers. A Zone writes
 * fills into one drawing and outlines and shading into another; accessoryLayer then collects the
 * same sub-layer from each design in turn. The functions that follow a spine resample it through
 * one helper, so a band's body, edges and cap line up when they are given the same spine and width
 * function. The jewels paint straight into a single drawing, where later calls cover earlier ones.
 */
#include "art/wardrobe/AccessoryKit.h"

#include <cmath>

#include "assets/DollContract.h"

namespace art::wardrobe {

namespace d = assets::doll;

// Turns the table round: a design holds one drawing per sub-layer, while the layer takes one list
// of styles per sub-layer. Each design adds an entry to each list, even an empty drawing, so a
// style keeps the same index throughout. Only shapes takes shapesAlpha; shapes2 stays at 1.
Layer accessoryLayer(const std::vector<std::string_view>& subs, const std::vector<AccessoryDesign>& designs,
                     double shapesAlpha)
{
    auto member = [](std::string_view sub) -> GraphicsData AccessoryDesign::* {
        if (sub == d::kShapes) return &AccessoryDesign::shapes;
        if (sub == d::kLines) return &AccessoryDesign::lines;
        if (sub == d::kShapes2) return &AccessoryDesign::shapes2;
        if (sub == d::kLines2) return &AccessoryDesign::lines2;
        return &AccessoryDesign::stuff;
    };
    Layer layer;
    for (std::string_view sub : subs) {
        std::vector<GraphicsData> drawings;
        for (const AccessoryDesign& design : designs) drawings.push_back(design.*member(sub));
        layer.add(std::string(sub), std::move(drawings), true, sub == d::kShapes ? shapesAlpha : 1);
    }
    return layer;
}

AccessoryDesign paired(const AccessoryDesign& right)
{
    AccessoryDesign both = right;
    // Each mirror image is taken from right, not from both, so the drawing being read is never the
    // one being extended.
    for (GraphicsData AccessoryDesign::* part :
         {&AccessoryDesign::shapes, &AccessoryDesign::lines, &AccessoryDesign::shapes2, &AccessoryDesign::lines2,
          &AccessoryDesign::stuff})
        (both.*part).append(mirrored(right.*part));
    return both;
}

// ---- Zone -------------------------------------------------------------------------------------

const Zone& Zone::part(const Path& p, double outline) const
{
    fill(m_shapes, p, m_colours.fill);
    // The art:: is needed: inside the class, a plain stroke would find Zone's own method, which
    // hides the free function.
    art::stroke(m_lines, p, outline, m_colours.line);
    return *this;
}

const Zone& Zone::fillOnly(const Path& p) const
{
    fill(m_shapes, p, m_colours.fill);
    return *this;
}

const Zone& Zone::stroke(const Path& p, double width, double alpha) const
{
    art::stroke(m_lines, p, width, withAlpha(m_colours.line, alpha));
    return *this;
}

const Zone& Zone::shade(const Path& p, double alpha) const
{
    fill(m_lines, p, withAlpha(m_colours.shade, alpha));
    return *this;
}

// ---- Shapes -------------------------------------------------------------------------------------

Path smoothRun(const std::vector<Point>& points)
{
    Path p;
    p.moveTo(points.front());
    p.smoothTo(std::vector<Point>(points.begin() + 1, points.end()));
    return p;
}

Path star(Point c, double outer, double inner, int points, double turn)
{
    Path p;
    for (int i = 0; i < 2 * points; ++i) {
        // Up is -90 degrees because y grows downwards. Even steps take the outer radius and odd
        // ones the inner: with five points and no turn, vertex 0 is the top tip and vertex 1 a
        // notch at -54 degrees.
        const double a = -M_PI / 2 + turn + M_PI * i / points, r = i % 2 == 0 ? outer : inner;
        const Point q{c.x + r * std::cos(a), c.y + r * std::sin(a)};
        if (i == 0) p.moveTo(q);
        else p.lineTo(q);
    }
    return p.close();
}

// Runs from the dip down the right side to the point and back up the left. With s 10 and c at the
// origin, the dip is at y -2, the sides reach x 5 and -5 at y -1.4, and the point is at y 4.8.
Path heart(Point c, double s)
{
    Path p;
    p.moveTo({c.x, c.y - 0.2 * s});
    p.cubicTo({c.x + 0.06 * s, c.y - 0.5 * s}, {c.x + 0.5 * s, c.y - 0.52 * s}, {c.x + 0.5 * s, c.y - 0.14 * s});
    p.cubicTo({c.x + 0.5 * s, c.y + 0.14 * s}, {c.x + 0.16 * s, c.y + 0.3 * s}, {c.x, c.y + 0.48 * s});
    p.cubicTo({c.x - 0.16 * s, c.y + 0.3 * s}, {c.x - 0.5 * s, c.y + 0.14 * s}, {c.x - 0.5 * s, c.y - 0.14 * s});
    p.cubicTo({c.x - 0.5 * s, c.y - 0.52 * s}, {c.x - 0.06 * s, c.y - 0.5 * s}, {c.x, c.y - 0.2 * s});
    return p.close();
}

Path drop(Point top, double w, double length)
{
    const double h = w / 2;
    Path p;
    p.moveTo(top);
    p.cubicTo({top.x + w * 0.12, top.y + length * 0.3}, {top.x + h, top.y + length * 0.42}, {top.x + h, top.y + length * 0.68});
    p.cubicTo({top.x + h, top.y + length * 0.88}, {top.x + h * 0.55, top.y + length}, {top.x, top.y + length});
    p.cubicTo({top.x - h * 0.55, top.y + length}, {top.x - h, top.y + length * 0.88}, {top.x - h, top.y + length * 0.68});
    p.cubicTo({top.x - h, top.y + length * 0.42}, {top.x - w * 0.12, top.y + length * 0.3}, top);
    return p.close();
}

Path ring(Point c, double outer, double inner)
{
    Path p = Path::ellipse(c, outer, outer);
    return p.append(Path::ellipse(c, -inner, inner));  // a negative radius runs the other way round
}

Path turnedEllipse(Point c, double rx, double ry, double angle)
{
    const double cs = std::cos(angle), sn = std::sin(angle);
    return Path::ellipse({0, 0}, rx, ry).transformed(stage::Matrix{cs, sn, -sn, cs, c.x, c.y});
}

namespace {

struct Sampled {
    std::vector<Point> points, normals;
    std::vector<double> t;  // fraction of the length at each point
};

Sampled sampled(const std::vector<Point>& spine)
{
    Sampled s;
    s.points = sampleSmooth(spine, 16);
    const size_t m = s.points.size();
    double total = 0;
    for (size_t i = 1; i < m; ++i) total += std::hypot(s.points[i].x - s.points[i - 1].x, s.points[i].y - s.points[i - 1].y);
    double run = 0;
    for (size_t i = 0; i < m; ++i) {
        if (i > 0) run += std::hypot(s.points[i].x - s.points[i - 1].x, s.points[i].y - s.points[i - 1].y);
        // A fraction of length, not of index: points (0, 0), (3, 4) and (3, 9) get 0, 0.5 and 1. A
        // spine of no length gets 0 throughout instead of a division by zero.
        s.t.push_back(total > 0 ? run / total : 0);
        // The tangent runs between the two neighbours, with the point itself standing in at either
        // end. The normal is a quarter turn from it: heading right, (1, 0), gives (0, -1), up on
        // screen. Neighbours that coincide give a zero normal, which pinches the band to its
        // centre line there.
        Point a = s.points[i > 0 ? i - 1 : 0], b = s.points[i + 1 < m ? i + 1 : i];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        s.normals.push_back(len > 0 ? Point{dy / len, -dx / len} : Point{0, 0});
    }
    return s;
}

}  // namespace

Path bandAlong(const std::vector<Point>& spine, const std::function<double(double)>& halfWidth)
{
    const Sampled s = sampled(spine);
    std::vector<Point> outline;
    for (size_t i = 0; i < s.points.size(); ++i) {
        const double w = halfWidth(s.t[i]);
        outline.push_back({s.points[i].x + s.normals[i].x * w, s.points[i].y + s.normals[i].y * w});
    }
    // Comes back along the other side from end to start, so the outline closes across both ends.
    // The test runs before the decrement, which lets the unsigned index reach 0 and stop.
    for (size_t i = s.points.size(); i-- > 0;) {
        const double w = halfWidth(s.t[i]);
        outline.push_back({s.points[i].x - s.normals[i].x * w, s.points[i].y - s.normals[i].y * w});
    }
    return polyline(outline, true);
}

Path bandEdges(const std::vector<Point>& spine, const std::function<double(double)>& halfWidth, double t0, double t1)
{
    const Sampled s = sampled(spine);
    Path p;
    for (int side : {1, -1}) {
        bool started = false;
        for (size_t i = 0; i < s.points.size(); ++i) {
            // Cuts fall on sample points, not exactly at t0 and t1, and a range holding no sample
            // gives an empty path. Each side begins with its own moveTo, so no line joins the two.
            if (s.t[i] < t0 || s.t[i] > t1) continue;
            const double w = halfWidth(s.t[i]);
            const Point q{s.points[i].x + side * s.normals[i].x * w, s.points[i].y + side * s.normals[i].y * w};
            if (!started) p.moveTo(q);
            else p.lineTo(q);
            started = true;
        }
    }
    return p;
}

Path bandCap(const std::vector<Point>& spine, const std::function<double(double)>& halfWidth, double t)
{
    const Sampled s = sampled(spine);
    // Only the two ends can be chosen: any t above 0, even 0.5, gives the far one.
    const size_t i = t <= 0 ? 0 : s.points.size() - 1;
    const double w = halfWidth(s.t[i]);
    Path p;
    p.moveTo({s.points[i].x + s.normals[i].x * w, s.points[i].y + s.normals[i].y * w});
    p.lineTo({s.points[i].x - s.normals[i].x * w, s.points[i].y - s.normals[i].y * w});
    return p;
}

Point pointAlong(const std::vector<Point>& spine, double t)
{
    const Sampled s = sampled(spine);
    for (size_t i = 1; i < s.points.size(); ++i)
        if (s.t[i] >= t) {
            // How far t lies between the two samples: 0.3 between 0.2 and 0.4 gives 0.5. Samples
            // at the same fraction give 0 rather than a division by zero.
            const double f = s.t[i] > s.t[i - 1] ? (t - s.t[i - 1]) / (s.t[i] - s.t[i - 1]) : 0;
            return {s.points[i - 1].x + (s.points[i].x - s.points[i - 1].x) * f,
                    s.points[i - 1].y + (s.points[i].y - s.points[i - 1].y) * f};
        }
    return s.points.back();
}

Point directionAlong(const std::vector<Point>& spine, double t)
{
    const Sampled s = sampled(spine);
    // Takes the first sample at or after t, with no blending, and turns its normal back into the
    // tangent: (0, -1) becomes (1, 0).
    for (size_t i = 0; i < s.points.size(); ++i)
        if (s.t[i] >= t) return {-s.normals[i].y, s.normals[i].x};
    return {-s.normals.back().y, s.normals.back().x};
}

// ---- Jewels -------------------------------------------------------------------------------------

void gem(GraphicsData& g, Point c, double r, Rgba colour)
{
    fillAndStroke(g, Path::ellipse(c, r, r), colour, std::max(0.6, r * 0.22), darker(colour, 0.35));
    fill(g, star(c, r * 0.62, r * 0.5, 8, M_PI / 8), lighter(colour, 0.28));
    fill(g, Path::ellipse({c.x - r * 0.32, c.y - r * 0.34}, r * 0.26, r * 0.2), withAlpha(hex(0xffffff), 0.9));
}

void pearl(GraphicsData& g, Point c, double r)
{
    fillAndStroke(g, Path::ellipse(c, r, r), hex(0xfbf4ec), std::max(0.5, r * 0.2), hex(0xc9b5a3));
    Path shade;  // the lower right in shadow
    shade.moveTo({c.x + r * 0.95, c.y}).cubicTo({c.x + r * 0.9, c.y + r * 0.9}, {c.x - r * 0.2, c.y + r * 1.05},
                                                   {c.x - r * 0.75, c.y + r * 0.6});
    shade.cubicTo({c.x - r * 0.1, c.y + r * 0.7}, {c.x + r * 0.6, c.y + r * 0.4}, {c.x + r * 0.95, c.y}).close();
    fill(g, shade, withAlpha(hex(0xb89c86), 0.35));
    fill(g, Path::ellipse({c.x - r * 0.34, c.y - r * 0.36}, r * 0.3, r * 0.24), withAlpha(hex(0xffffff), 0.95));
}

void flower(GraphicsData& g, Point c, double r, Rgba petals, Rgba heartColour, int count, double turn)
{
    const Rgba edge = darker(petals, 0.28);
    for (int i = 0; i < count; ++i) {
        // At turn 0 the first petal points up. A petal is centred 0.52 r out with a long radius of
        // 0.5 r, so it reaches 1.02 r, and the flower's centre, drawn last, hides its inner end.
        const double a = turn - M_PI / 2 + 2 * M_PI * i / count;
        const Point at{c.x + r * 0.52 * std::cos(a), c.y + r * 0.52 * std::sin(a)};
        fillAndStroke(g, turnedEllipse(at, r * 0.5, r * 0.36, a), petals, std::max(0.5, r * 0.1), edge);
    }
    fillAndStroke(g, Path::ellipse(c, r * 0.3, r * 0.3), heartColour, std::max(0.5, r * 0.1), darker(heartColour, 0.3));
}

void leaf(GraphicsData& g, Point base, Point tip, double width, Rgba colour)
{
    const double dx = tip.x - base.x, dy = tip.y - base.y, len = std::hypot(dx, dy);
    // Base and tip must differ, since this divides by their distance. The curves reach only three
    // quarters of the control offset, so a width of 8 gives a fill 6 across.
    const Point n{-dy / len * width / 2, dx / len * width / 2};
    const Point m1{base.x + dx * 0.35, base.y + dy * 0.35}, m2{base.x + dx * 0.7, base.y + dy * 0.7};
    Path p;
    p.moveTo(base).cubicTo({m1.x + n.x, m1.y + n.y}, {m2.x + n.x, m2.y + n.y}, tip);
    p.cubicTo({m2.x - n.x, m2.y - n.y}, {m1.x - n.x, m1.y - n.y}, base).close();
    fillAndStroke(g, p, colour, std::max(0.5, width * 0.12), darker(colour, 0.32));
    Path rib;
    rib.moveTo(base).lineTo({base.x + dx * 0.8, base.y + dy * 0.8});
    stroke(g, rib, std::max(0.4, width * 0.08), withAlpha(darker(colour, 0.32), 0.7));
}

void goldStar(GraphicsData& g, Point c, double r, double turn)
{
    fillAndStroke(g, star(c, r, r * 0.45, 5, turn), colours::kGold, std::max(0.5, r * 0.14), colours::kGoldDark);
    fill(g, star({c.x - r * 0.08, c.y - r * 0.1}, r * 0.45, r * 0.2, 5, turn), withAlpha(colours::kGoldLight, 0.9));
}

}  // namespace art::wardrobe
