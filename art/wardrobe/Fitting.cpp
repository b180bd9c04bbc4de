/*
 * Turns runs of the skin's outline into garment shapes, working on plain point lists first and on
 * Paths last. A glove, for instance, takes armOutline(), pushes it out with offset(), trims it
 * with beyond() and goes through bothSides() to silhouetteOf(). The limb cuts depend on the order
 * of the points, because they find the first and last crossings by walking in from either end. The
 * path functions depend on winding instead: fills run clockwise, holes anticlockwise. Only two
 * point lists, built on first use, outlive a call.
 */
#include "art/wardrobe/Fitting.h"

#include <algorithm>
#include <cmath>

#include "art/doll/HandsAndFeet.h"
#include "art/doll/SkinEdge.h"

namespace art::wardrobe {

namespace {

Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

size_t vertexIndex(const std::vector<Point>& points, Point p)
{
    // Compares with a tolerance because the outline's points come out of floating-point work; a
    // miss returns size(), which callers must test before indexing.
    for (size_t i = 0; i < points.size(); ++i)
        if (std::abs(points[i].x - p.x) < 1e-9 && std::abs(points[i].y - p.y) < 1e-9) return i;
    return points.size();
}

double along(Point p, Point at, Point axis) { return (p.x - at.x) * axis.x + (p.y - at.y) * axis.y; }

}  // namespace

std::vector<Point> skinBetween(Point a, Point b)
{
    static const std::vector<Point> outline = flattened(skinRightHalf(), 16);
    size_t i = vertexIndex(outline, a), j = vertexIndex(outline, b);
    // A b that comes before a in the outline also gives an empty run, so the arguments must follow
    // the outline's direction.
    if (i >= outline.size() || j >= outline.size() || j < i) return {};
    return {outline.begin() + long(i), outline.begin() + long(j) + 1};
}

const std::vector<Point>& armOutline()
{
    static const std::vector<Point> points = skinBetween(kShoulderTop, kArmpit);
    return points;
}

std::vector<Point> offset(const std::vector<Point>& pts, double distance)
{
    std::vector<Point> out;
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        // The normal of the chord of the neighbours a little way off, so a dense outline's
        // small wiggles do not twist it.
        Point a = pts[i >= 2 ? i - 2 : 0], b = pts[std::min(n - 1, i + 2)];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        if (len == 0) continue;
        // (dy, -dx) is the chord turned a quarter: travelling straight down the screen, (0, 1)
        // gives (1, 0), so a positive distance moves right. Points whose chord has no length were
        // skipped above, so the result can be shorter than the input.
        out.push_back({pts[i].x + dy / len * distance, pts[i].y - dx / len * distance});
    }
    return out;
}

std::vector<Point> below(const std::vector<Point>& pts, double y)
{
    if (pts.size() < 2) return {};
    size_t first = pts.size(), last = 0;
    for (size_t i = 0; i + 1 < pts.size(); ++i)
        if (pts[i].y < y && pts[i + 1].y >= y) {
            first = i;
            break;
        }
    // Scans from the end so that dips back above y in the middle of the run are kept. For heights
    // 0, 20, 20, 5 and y = 10, first is 0 and last is 3; the result has heights 10, 20, 20, 10.
    for (size_t i = pts.size() - 1; i > 0; --i)
        if (pts[i].y < y && pts[i - 1].y >= y) {
            last = i;
            break;
        }
    std::vector<Point> out;
    if (first == pts.size()) first = 0;  // starts below y
    else out.push_back(lerp(pts[first], pts[first + 1], (y - pts[first].y) / (pts[first + 1].y - pts[first].y))), ++first;
    // The backward scan stops before index 0, which leaves last == 0 free to mean that the outline
    // never climbs back, so everything to its end is kept.
    size_t end = last > 0 ? last - 1 : pts.size() - 1;
    for (size_t i = first; i <= end && i < pts.size(); ++i) out.push_back(pts[i]);
    if (last > 0) out.push_back(lerp(pts[last - 1], pts[last], (pts[last - 1].y - y) / (pts[last - 1].y - pts[last].y)));
    return out;
}

std::vector<Point> upTo(const std::vector<Point>& pts, Point at, Point axis)
{
    std::vector<Point> out;
    for (size_t i = 0; i < pts.size(); ++i) {
        double d = along(pts[i], at, axis);
        if (d >= 0) {
            if (i > 0) {
                double d0 = along(pts[i - 1], at, axis);
                // d0 is negative here, or the loop would have returned earlier, so the divisor
                // cannot be zero. With d0 = -3 and d = 1 the cut lies 0.75 of the way along. A run
                // whose first point is already at the cut returns empty.
                out.push_back(lerp(pts[i - 1], pts[i], d0 / (d0 - d)));
            }
            return out;
        }
        out.push_back(pts[i]);
    }
    return out;
}

std::vector<Point> after(const std::vector<Point>& pts, Point at, Point axis)
{
    std::vector<Point> reversed(pts.rbegin(), pts.rend());
    std::vector<Point> out = upTo(reversed, at, axis);
    std::reverse(out.begin(), out.end());
    return out;
}

std::vector<Point> beyond(const std::vector<Point>& pts, Point at, Point axis)
{
    const size_t head = upTo(pts, at, axis).size(), tail = after(pts, at, axis).size();
    // An outline that never reaches the cut comes back whole from both calls, so the two counts
    // overlap and the result is empty.
    if (head == 0 || tail == 0 || head + tail > pts.size() + 1) return {};
    std::vector<Point> out;
    out.push_back(upTo(pts, at, axis).back());
    // Both counts include their interpolated cut point, so pts[head - 1] is the first original
    // point past the cut and pts[size - tail] the last. For distances -2, -1, 1, 2, 1, -1, head is
    // 3 and tail is 2, which copies indices 2 to 4.
    for (size_t i = head - 1; i + tail < pts.size() + 1; ++i) out.push_back(pts[i]);
    out.push_back(after(pts, at, axis).front());
    return out;
}

std::vector<Point> clipAt(const std::vector<Point>& poly, double level, bool above)
{
    auto inside = [&](Point p) { return above ? p.y <= level : p.y >= level; };
    std::vector<Point> out;
    for (size_t i = 0; i < poly.size(); ++i) {
        Point a = poly[i], b = poly[(i + 1) % poly.size()];
        if (inside(a)) out.push_back(a);
        // The ends lie on different sides of the level here, so b.y - a.y cannot be zero. The
        // modulo above makes the closing edge count too.
        if (inside(a) != inside(b)) out.push_back(lerp(a, b, (level - a.y) / (b.y - a.y)));
    }
    return out;
}

bool cross(const std::vector<Point>& a, const std::vector<Point>& b, Crossing& out)
{
    for (size_t i = 0; i + 1 < a.size(); ++i)
        for (size_t j = 0; j + 1 < b.size(); ++j) {
            Point p = a[i], r{a[i + 1].x - p.x, a[i + 1].y - p.y};
            Point q = b[j], s{b[j + 1].x - q.x, b[j + 1].y - q.y};
            double den = r.x * s.y - r.y * s.x;
            // Parallel or nearly parallel segments are skipped, even if they overlap, as the
            // division below would blow up. On a false return `out` is left untouched.
            if (std::abs(den) < 1e-12) continue;
            double t = ((q.x - p.x) * s.y - (q.y - p.y) * s.x) / den;
            double u = ((q.x - p.x) * r.y - (q.y - p.y) * r.x) / den;
            if (t >= 0 && t <= 1 && u >= 0 && u <= 1) {
                out = {{p.x + r.x * t, p.y + r.y * t}, i, j};
                return true;
            }
        }
    return false;
}

double xAt(const std::vector<Point>& pts, double y, double fallback)
{
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Point a = pts[i], b = pts[i + 1];
        // The product is zero or negative when y lies between the ends or on one of them; level
        // segments are passed over because they have no single x.
        if ((a.y - y) * (b.y - y) <= 0 && a.y != b.y) return a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
    }
    return fallback;
}

Path clockwise(const Path& open)
{
    const std::vector<Point> pts = flattened(open, 8);
    double area = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Point a = pts[i], b = pts[(i + 1) % pts.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // The sum is twice the signed area, and with y growing downwards a positive one means
    // clockwise on screen. Only the sign matters, so a coarse flattening will do.
    Path out = area >= 0 ? open : open.reversed();
    return out.close();
}

Path bothSides(const Path& open)
{
    Path right = clockwise(open);
    // Mirroring reverses the winding, so the left half is put through clockwise() on its own
    // rather than mirrored from the finished right half.
    return right.append(clockwise(open.mirrored()));
}

Path hole(Point c, double rx, double ry)
{
    const double k = 0.5522847498;
    Path p;
    p.moveTo({c.x + rx, c.y});
    p.cubicTo({c.x + rx, c.y - ry * k}, {c.x + rx * k, c.y - ry}, {c.x, c.y - ry});
    p.cubicTo({c.x - rx * k, c.y - ry}, {c.x - rx, c.y - ry * k}, {c.x - rx, c.y});
    p.cubicTo({c.x - rx, c.y + ry * k}, {c.x - rx * k, c.y + ry}, {c.x, c.y + ry});
    p.cubicTo({c.x + rx * k, c.y + ry}, {c.x + rx, c.y + ry * k}, {c.x + rx, c.y});
    return p.close();
}

// The second hole is built afresh at -x, since a mirrored one would wind clockwise and no longer
// cut.
Path holes(Point c, double rx, double ry) { return hole(c, rx, ry).append(hole({-c.x, c.y}, rx, ry)); }

Path bothSides(const std::vector<Point>& points) { return bothSides(polyline(points, false)); }

stage::GraphicsData silhouetteOf(const std::vector<Path>& paths)
{
    stage::GraphicsData g;
    g.lineStyle(0);
    g.beginFill(colours::kNeutralFill);
    // Every path goes between one beginFill and one endFill, which keeps the silhouette a single
    // fill.
    for (const Path& p : paths) p.appendTo(g);
    g.endFill();
    return g;
}

void stitches(stage::GraphicsData& g, const std::vector<Point>& pts, double dash, double gap, double width, Rgba colour)
{
    g.lineStyle(width, colour);
    double carried = 0;  // distance into the current dash (+) or gap (-)
    bool drawing = true;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Point a = pts[i], b = pts[i + 1];
        double len = std::hypot(b.x - a.x, b.y - a.y), pos = 0;
        while (pos < len) {
            // `carried` survives from one segment to the next, so dashes run on round corners.
            // With dash 2, gap 1 and a first segment of 1.5, the second starts with the remaining
            // 0.5 of the dash. Dash and gap must not both be zero, or pos would never advance.
            double left = (drawing ? dash : gap) - carried, step = std::min(left, len - pos);
            if (drawing) {
                Point p0 = lerp(a, b, pos / len), p1 = lerp(a, b, (pos + step) / len);
                g.moveTo(p0.x, p0.y).lineTo(p1.x, p1.y);
            }
            pos += step;
            carried += step;
            // The small tolerance stops rounding from leaving a sliver of dash or gap to be
            // stepped through separately.
            if (carried >= (drawing ? dash : gap) - 1e-9) {
                carried = 0;
                drawing = !drawing;
            }
        }
    }
    g.lineStyle(0);
}

void button(stage::GraphicsData& g, Point c, double r, const Ink& ink)
{
    // Only the alpha tells the parts apart, so the button survives a solid tint of `lines`.
    fillAndStroke(g, Path::ellipse(c, r, r), withAlpha(ink.line, 0.3), 0.7, ink.line);
    fill(g, Path::ellipse({c.x - r * 0.35, c.y}, r * 0.18, r * 0.18), ink.line);
    fill(g, Path::ellipse({c.x + r * 0.35, c.y}, r * 0.18, r * 0.18), ink.line);
}

}  // namespace art::wardrobe
