// GraphicsData builders (shapes become path commands) and conservative bounds.
#include "stage/Graphics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace stage {

// Each builder adds to the end of commands and returns the same object, so calls chain and the
// list order is the order of drawing.
GraphicsData& GraphicsData::beginFill(Rgba c)
{
    commands.push_back(BeginFill{SolidFill{c}});
    return *this;
}

GraphicsData& GraphicsData::beginBitmapFill(std::shared_ptr<const Surface> bitmap, std::string key, Matrix m,
                                            Repeat repeat, Smoothing smoothing)
{
    // The command shares ownership of the surface, so the bitmap lives at least as long as this
    // command or a copy of it.
    commands.push_back(BeginFill{BitmapFill{std::move(bitmap), std::move(key), m, repeat, smoothing}});
    return *this;
}

GraphicsData& GraphicsData::endFill()
{
    commands.push_back(EndFill{});
    return *this;
}

GraphicsData& GraphicsData::lineStyle(double width, Rgba c)
{
    commands.push_back(LineStyle{width, c});
    return *this;
}

GraphicsData& GraphicsData::moveTo(double x, double y)
{
    commands.push_back(MoveTo{{x, y}});
    return *this;
}

GraphicsData& GraphicsData::lineTo(double x, double y)
{
    commands.push_back(LineTo{{x, y}});
    return *this;
}

GraphicsData& GraphicsData::curveTo(double cx, double cy, double x, double y)
{
    commands.push_back(CurveTo{{cx, cy}, {x, y}});
    return *this;
}

GraphicsData& GraphicsData::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y)
{
    commands.push_back(CubicTo{{c1x, c1y}, {c2x, c2y}, {x, y}});
    return *this;
}

GraphicsData& GraphicsData::closePath()
{
    commands.push_back(ClosePath{});
    return *this;
}

GraphicsData& GraphicsData::drawRect(double x, double y, double w, double h)
{
    // Names four corners and leaves the last edge to closePath: (10, 20, 30, 40) visits (10,20),
    // (40,20), (40,60), (10,60).
    return moveTo(x, y).lineTo(x + w, y).lineTo(x + w, y + h).lineTo(x, y + h).closePath();
}

GraphicsData& GraphicsData::drawRoundRect(double x, double y, double w, double h, double radius)
{
    // Capped at half the shorter side so that two corners never overlap: w = 10, h = 40, radius =
    // 8 gives r = 5, and the top and bottom edges shrink to nothing.
    double r = std::min({radius, std::abs(w) / 2, std::abs(h) / 2});
    if (r <= 0) return drawRect(x, y, w, h);
    // Quarter circles as cubics; k places the control points on the tangents.
    const double k = r * 0.5522847498;
    // Runs along the top, right, bottom and left edges in turn; each cubic must end exactly where
    // the next edge starts, or the outline gets a kink.
    moveTo(x + r, y).lineTo(x + w - r, y);
    cubicTo(x + w - r + k, y, x + w, y + r - k, x + w, y + r).lineTo(x + w, y + h - r);
    cubicTo(x + w, y + h - r + k, x + w - r + k, y + h, x + w - r, y + h).lineTo(x + r, y + h);
    cubicTo(x + r - k, y + h, x, y + h - r + k, x, y + h - r).lineTo(x, y + r);
    cubicTo(x, y + r - k, x + r - k, y, x + r, y);
    return closePath();
}

// A zero radius draws nothing (no degenerate path to stroke into a dot).
GraphicsData& GraphicsData::drawEllipse(double cx, double cy, double rx, double ry)
{
    if (rx == 0 || ry == 0) return *this;
    const double kx = rx * 0.5522847498, ky = ry * 0.5522847498;
    // Starts at cx + rx and goes by way of cy + ry, cx - rx and cy - ry back to the start, one
    // cubic per quarter.
    moveTo(cx + rx, cy);
    cubicTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    cubicTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    cubicTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    cubicTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    return closePath();
}

GraphicsData& GraphicsData::append(const GraphicsData& other)
{
    // A line style set in the appended list stays in force for whatever is added afterwards.
    commands.insert(commands.end(), other.commands.begin(), other.commands.end());
    return *this;
}

const BeginFill* GraphicsData::firstFill() const
{
    for (const auto& c : commands)
        if (auto* f = std::get_if<BeginFill>(&c)) return f;
    return nullptr;
}

// The pointer lets a caller change the fill in place, but it points into commands, so adding a
// command may leave it dangling.
BeginFill* GraphicsData::firstFill()
{
    for (auto& c : commands)
        if (auto* f = std::get_if<BeginFill>(&c)) return f;
    return nullptr;
}

// Every point the path names, control points included, widened by half the stroke in force.
// A line with no height keeps its zero height (unlike Rect::united, which would drop it).
Rect GraphicsData::bounds() const
{
    const double inf = std::numeric_limits<double>::infinity();
    // Inverted limits, so the first point sets all four sides.
    double l = inf, t = inf, r = -inf, b = -inf;
    double half = 0;
    auto add = [&](Point p) {
        l = std::min(l, p.x - half);
        t = std::min(t, p.y - half);
        r = std::max(r, p.x + half);
        b = std::max(b, p.y + half);
    };
    for (const auto& c : commands) {
        // Affects later points only: width 4, then (0,0) to (10,0), gives x -2, y -2, width 14,
        // height 4. A negative width counts as 0.
        if (auto* ls = std::get_if<LineStyle>(&c)) half = std::max(0.0, ls->width) / 2;
        else if (auto* mv = std::get_if<MoveTo>(&c)) add(mv->p);
        else if (auto* ln = std::get_if<LineTo>(&c)) add(ln->p);
        else if (auto* q = std::get_if<CurveTo>(&c)) add(q->control), add(q->p);
        else if (auto* cu = std::get_if<CubicTo>(&c)) add(cu->c1), add(cu->c2), add(cu->p);
    }
    // True only when no point was added; a single point has l == r and keeps its position.
    if (l > r) return {};
    return {l, t, r - l, b - t};
}

}  // namespace stage
