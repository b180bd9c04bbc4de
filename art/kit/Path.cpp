/*
 * Builds outlines as a flat list of segments, each holding its controls and end point, so a
 * segment starts wherever the one before it ended. The building methods append a segment and move
 * the current point, which a smooth run takes as its first point. Mirroring, mapping and reversing
 * return new paths and leave the source alone, and a symmetric outline is a half joined to its
 * reversed mirror image. Nothing reaches a GraphicsData until the segments are replayed into it,
 * between the style commands of the fill and stroke functions. A recorded drawing can still be
 * mapped afterwards, command by command.
 */
#include "art/kit/Path.h"

#include <cmath>
#include <variant>

namespace art {

Path& Path::moveTo(Point p)
{
    m_segments.push_back({Step::Move, {}, {}, p});
    // The start is kept because close() brings the current point back to it.
    m_current = m_start = p;
    return *this;
}

Path& Path::lineTo(Point p)
{
    m_segments.push_back({Step::Line, {}, {}, p});
    m_current = p;
    return *this;
}

Path& Path::curveTo(Point control, Point p)
{
    m_segments.push_back({Step::Curve, control, {}, p});
    m_current = p;
    return *this;
}

Path& Path::cubicTo(Point c1, Point c2, Point p)
{
    m_segments.push_back({Step::Cubic, c1, c2, p});
    m_current = p;
    return *this;
}

Path& Path::close()
{
    // The start is stored as the end point even though appendTo() ignores it: reversed() reads
    // each segment's p as the place where the next one begins.
    m_segments.push_back({Step::Close, {}, {}, m_start});
    m_current = m_start;
    return *this;
}

Path& Path::smoothTo(std::initializer_list<Point> points, double tension)
{
    return smoothTo(std::vector<Point>(points), tension);
}

// Catmull-Rom through current, points...: the tangent at each point is parallel to the chord
// of its neighbours, so the run has no corners; the ends use their one neighbour.
Path& Path::smoothTo(const std::vector<Point>& points, double tension)
{
    std::vector<Point> all{m_current};
    all.insert(all.end(), points.begin(), points.end());
    // A Catmull-Rom tangent is half the chord between the neighbours, and a cubic's control lies a
    // third of the tangent away, hence the 6. From (0, 0) through (6, 0) and (6, 6) at tension 1,
    // the first cubic gets controls (1, 0) and (5, -1).
    const double k = tension / 6.0;
    for (size_t i = 1; i < all.size(); ++i) {
        Point p0 = all[i > 1 ? i - 2 : 0], p1 = all[i - 1], p2 = all[i];
        Point p3 = all[i + 1 < all.size() ? i + 1 : i];
        cubicTo({p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k},
                {p2.x - (p3.x - p1.x) * k, p2.y - (p3.y - p1.y) * k}, p2);
    }
    return *this;
}

Path& Path::append(const Path& other)
{
    for (const auto& s : other.m_segments) {
        m_segments.push_back(s);
        // Follows the last Move copied, so a close() after the append returns to the start of that
        // subpath.
        if (s.step == Step::Move) m_start = s.p;
    }
    if (!other.empty()) m_current = other.m_current;
    return *this;
}

Path Path::smoothLoop(const std::vector<Point>& points, double tension)
{
    Path path;
    const size_t n = points.size();
    // Too few points give an empty path, which adds no steps when it is drawn.
    if (n < 3) return path;
    const double k = tension / 6.0;
    path.moveTo(points[0]);
    for (size_t i = 0; i < n; ++i) {
        // Indices wrap round, so the seam at points[0] is as smooth as the rest. Adding n first
        // keeps the unsigned index from going below zero when i is 0.
        Point p0 = points[(i + n - 1) % n], p1 = points[i], p2 = points[(i + 1) % n],
              p3 = points[(i + 2) % n];
        path.cubicTo({p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k},
                     {p2.x - (p3.x - p1.x) * k, p2.y - (p3.y - p1.y) * k}, p2);
    }
    return path.close();
}

Path Path::ellipse(Point c, double rx, double ry)
{
    const double k = 0.5522847498;  // cubic approximation of a quarter circle
    Path p;
    p.moveTo({c.x + rx, c.y});
    p.cubicTo({c.x + rx, c.y + ry * k}, {c.x + rx * k, c.y + ry}, {c.x, c.y + ry});
    p.cubicTo({c.x - rx * k, c.y + ry}, {c.x - rx, c.y + ry * k}, {c.x - rx, c.y});
    p.cubicTo({c.x - rx, c.y - ry * k}, {c.x - rx * k, c.y - ry}, {c.x, c.y - ry});
    p.cubicTo({c.x + rx * k, c.y - ry}, {c.x + rx, c.y - ry * k}, {c.x + rx, c.y});
    return p.close();
}

Path Path::transformed(const stage::Matrix& m) const
{
    Path out;
    // Mapping the controls along with the end points maps the whole curve exactly, since the
    // matrix is affine. Each segment is copied first, so this path stays unchanged.
    for (auto s : m_segments) {
        s.c1 = m.map(s.c1);
        s.c2 = m.map(s.c2);
        s.p = m.map(s.p);
        out.m_segments.push_back(s);
    }
    out.m_current = m.map(m_current);
    out.m_start = m.map(m_start);
    return out;
}

Path Path::mirrored(double axis) const
{
    // Maps x to 2 * axis - x: about axis 10, a point at 13 lands on 7.
    return transformed(stage::Matrix{-1, 0, 0, 1, 2 * axis, 0});
}

Path Path::reversed() const
{
    Path out;
    if (m_segments.empty()) return out;
    // Each segment ends where the next starts; walking back, a segment runs from its end to
    // the end of the one before it, with its controls swapped.
    std::vector<Point> starts(m_segments.size());
    // The first segment has nothing before it, so its own end point stands in for its start.
    Point at = m_segments.front().p;
    for (size_t i = 0; i < m_segments.size(); ++i) {
        starts[i] = at;
        at = m_segments[i].p;
    }
    // Move A, Line B, Cubic c1 c2 C comes back as Move C, Cubic c2 c1 B, Line A.
    out.moveTo(m_current);
    // Stops after index 1: the opening Move draws nothing, and its point is already reached as the
    // start of segment 1.
    for (size_t i = m_segments.size(); i-- > 1;) {
        const auto& s = m_segments[i];
        switch (s.step) {
            case Step::Line: out.lineTo(starts[i]); break;
            case Step::Curve: out.curveTo(s.c1, starts[i]); break;
            case Step::Cubic: out.cubicTo(s.c2, s.c1, starts[i]); break;
            case Step::Move:
            // Run backwards, a Close is the straight line from the start point to where the
            // outline stood before closing.
            case Step::Close: out.lineTo(starts[i]); break;
        }
    }
    return out;
}

void Path::appendTo(stage::GraphicsData& g) const
{
    for (const auto& s : m_segments) {
        switch (s.step) {
            case Step::Move: g.moveTo(s.p.x, s.p.y); break;
            case Step::Line: g.lineTo(s.p.x, s.p.y); break;
            case Step::Curve: g.curveTo(s.c1.x, s.c1.y, s.p.x, s.p.y); break;
            case Step::Cubic: g.cubicTo(s.c1.x, s.c1.y, s.c2.x, s.c2.y, s.p.x, s.p.y); break;
            case Step::Close: g.closePath(); break;
        }
    }
}

Path symmetric(const Path& rightHalf, double axis)
{
    Path out = rightHalf;
    // Reversing makes the mirrored half start where the right half ends. For (0, 0), (5, 5), (0,
    // 10) about axis 0 it runs (0, 10), (-5, 5), (0, 0), which carries the outline back to its
    // first point.
    Path back = rightHalf.mirrored(axis).reversed();
    // The mirrored run starts where the half ended (both on the axis): skip its Move.
    for (size_t i = 1; i < back.segments().size(); ++i) {
        const auto& s = back.segments()[i];
        switch (s.step) {
            case Path::Step::Line: out.lineTo(s.p); break;
            case Path::Step::Curve: out.curveTo(s.c1, s.p); break;
            case Path::Step::Cubic: out.cubicTo(s.c1, s.c2, s.p); break;
            default: out.lineTo(s.p); break;
        }
    }
    return out.close();
}

Path withMirror(const Path& right, double axis)
{
    Path out = right;
    return out.append(right.mirrored(axis));
}

void fill(stage::GraphicsData& g, const Path& p, stage::Rgba colour)
{
    // Drops any line style left by earlier drawing, which would otherwise outline this fill.
    g.lineStyle(0);
    g.beginFill(colour);
    p.appendTo(g);
    g.endFill();
}

void stroke(stage::GraphicsData& g, const Path& p, double width, stage::Rgba colour)
{
    g.lineStyle(width, colour);
    p.appendTo(g);
    // Resets the style so that whatever is drawn next into the same drawing is not stroked too.
    g.lineStyle(0);
}

void fillAndStroke(stage::GraphicsData& g, const Path& p, stage::Rgba fillColour, double width,
                   stage::Rgba lineColour)
{
    g.lineStyle(width, lineColour);
    g.beginFill(fillColour);
    p.appendTo(g);
    g.endFill();
    g.lineStyle(0);
}

stage::GraphicsData transformed(const stage::GraphicsData& g, const stage::Matrix& m)
{
    stage::GraphicsData out;
    auto map = [&](Point p) { return m.map(p); };
    // Works on a copy of each command, so the source drawing is untouched. Kinds not handled below
    // are passed on as they are, whatever scale the matrix has.
    for (auto c : g.commands) {
        std::visit(
            [&](auto& cmd) {
                using T = std::decay_t<decltype(cmd)>;
                if constexpr (std::is_same_v<T, stage::MoveTo> || std::is_same_v<T, stage::LineTo>) {
                    cmd.p = map(cmd.p);
                } else if constexpr (std::is_same_v<T, stage::CurveTo>) {
                    cmd.control = map(cmd.control);
                    cmd.p = map(cmd.p);
                } else if constexpr (std::is_same_v<T, stage::CubicTo>) {
                    cmd.c1 = map(cmd.c1);
                    cmd.c2 = map(cmd.c2);
                    cmd.p = map(cmd.p);
                } else if constexpr (std::is_same_v<T, stage::BeginFill>) {
                    // A bitmap fill (a gradient) moves with the path it fills.
                    if (auto* bitmap = std::get_if<stage::BitmapFill>(&cmd.fill)) bitmap->matrix = m * bitmap->matrix;
                }
            },
            c);
        out.commands.push_back(c);
    }
    return out;
}

stage::GraphicsData mirrored(const stage::GraphicsData& g, double axis)
{
    return transformed(g, stage::Matrix{-1, 0, 0, 1, 2 * axis, 0});
}

}  // namespace art
