// Replays GraphicsData runs into Cairo paths, and hit-tests them with Cairo's own geometry
// (cairo_in_fill / cairo_in_stroke), so a hit is exactly what would be painted.
#include "stage/detail/PathBuilder.h"

#include <cairo.h>

#include <memory>
#include <optional>
#include <variant>

namespace stage::detail {

namespace {

// The point a path step ends on, if it is a drawing step.
std::optional<Point> endPoint(const GraphicsCommand& cmd)
{
    if (auto* mv = std::get_if<MoveTo>(&cmd)) return mv->p;
    if (auto* ln = std::get_if<LineTo>(&cmd)) return ln->p;
    if (auto* q = std::get_if<CurveTo>(&cmd)) return q->p;
    if (auto* c = std::get_if<CubicTo>(&cmd)) return c->p;
    return std::nullopt;
}

// A context for geometry questions only: nothing is ever painted on its 1x1 surface.
cairo_t* scratchContext(int which)
{
    struct Scratch {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
        cairo_t* cr = cairo_create(surface);
        ~Scratch()
        {
            cairo_destroy(cr);
            cairo_surface_destroy(surface);
        }
    };
    thread_local Scratch scratch[2];
    return scratch[which].cr;
}

}  // namespace

void walkGraphics(const GraphicsData& graphics,
                  const std::function<void(const BeginFill&, const PathSteps&)>& onFill,
                  const std::function<void(const StrokeRun&)>& onStroke)
{
    std::optional<BeginFill> fill;
    PathSteps fillSteps;
    LineStyle style;
    PathSteps strokeSteps;
    std::vector<StrokeRun> pending;
    Point current, start;
    bool hasPoint = false;

    // A new stroke run starts where the pen is, so a line style change mid-path keeps the
    // line connected to what came before.
    auto endStrokeRun = [&] {
        if (style.width > 0 && strokeSteps.size() > 1) pending.push_back({style, std::move(strokeSteps)});
        strokeSteps.clear();
        if (hasPoint) strokeSteps.push_back(MoveTo{current});
    };
    auto flush = [&] {
        endStrokeRun();
        if (fill && !fillSteps.empty() && onFill) onFill(*fill, fillSteps);
        if (onStroke)
            for (const StrokeRun& run : pending) onStroke(run);
        pending.clear();
        fillSteps.clear();
    };
    for (const GraphicsCommand& cmd : graphics.commands) {
        if (auto* bf = std::get_if<BeginFill>(&cmd)) {
            flush();
            fill = *bf;
        } else if (std::holds_alternative<EndFill>(cmd)) {
            flush();
            fill.reset();
        } else if (auto* ls = std::get_if<LineStyle>(&cmd)) {
            endStrokeRun();
            style = *ls;
        } else {
            if (fill) fillSteps.push_back(cmd);
            strokeSteps.push_back(cmd);
            if (auto p = endPoint(cmd)) {
                if (std::holds_alternative<MoveTo>(cmd)) start = *p;
                current = *p;
                hasPoint = true;
            } else if (std::holds_alternative<ClosePath>(cmd)) {
                current = start;
            }
        }
    }
    flush();
}

void appendPath(cairo_t* cr, const PathSteps& steps)
{
    Point current, start;
    bool hasPoint = false;
    auto moveTo = [&](Point p) {
        cairo_move_to(cr, p.x, p.y);
        current = start = p;
        hasPoint = true;
    };
    for (const GraphicsCommand& s : steps) {
        if (auto* mv = std::get_if<MoveTo>(&s)) {
            moveTo(mv->p);
        } else if (auto* ln = std::get_if<LineTo>(&s)) {
            if (!hasPoint) moveTo(Point{});
            cairo_line_to(cr, ln->p.x, ln->p.y);
            current = ln->p;
        } else if (auto* q = std::get_if<CurveTo>(&s)) {
            if (!hasPoint) moveTo(Point{});
            // The quadratic as the cubic that traces the same curve.
            Point c1{current.x + 2.0 / 3.0 * (q->control.x - current.x), current.y + 2.0 / 3.0 * (q->control.y - current.y)};
            Point c2{q->p.x + 2.0 / 3.0 * (q->control.x - q->p.x), q->p.y + 2.0 / 3.0 * (q->control.y - q->p.y)};
            cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, q->p.x, q->p.y);
            current = q->p;
        } else if (auto* c = std::get_if<CubicTo>(&s)) {
            if (!hasPoint) moveTo(Point{});
            cairo_curve_to(cr, c->c1.x, c->c1.y, c->c2.x, c->c2.y, c->p.x, c->p.y);
            current = c->p;
        } else if (std::holds_alternative<ClosePath>(s)) {
            if (hasPoint) cairo_close_path(cr);
            current = start;
        }
    }
}

void setStrokeStyle(cairo_t* cr, const LineStyle& style)
{
    cairo_set_line_width(cr, style.width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

// A direct walk, feeding Cairo as it goes (no copies of the runs): hit testing asks this for
// every shape under every probe point, so it must stay cheap.
bool graphicsContains(const GraphicsData& graphics, Point p, Coverage coverage, const Rect* bounds)
{
    // Cheap rejection first; the bounds already hold half of every stroke's width.
    const Rect b = bounds ? *bounds : graphics.bounds();
    if (p.x < b.x - 1 || p.y < b.y - 1 || p.x > b.right() + 1 || p.y > b.bottom() + 1) return false;

    cairo_t* fillCr = scratchContext(0);
    cairo_t* strokeCr = scratchContext(1);
    for (cairo_t* cr : {fillCr, strokeCr}) {
        cairo_identity_matrix(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_new_path(cr);
    }
    const bool strokes = coverage == Coverage::FillsAndStrokes;
    bool fillOpen = false, fillHasPoint = false, hasPoint = false, strokeHasLine = false;
    LineStyle style;
    Point current, start;

    auto testFill = [&] {
        bool hit = fillOpen && cairo_in_fill(fillCr, p.x, p.y);
        cairo_new_path(fillCr);
        return hit;
    };
    // Ends the stroke run; the next one starts where the pen is.
    auto testStroke = [&] {
        bool hit = false;
        if (strokes && style.width > 0 && strokeHasLine) {
            setStrokeStyle(strokeCr, style);
            hit = cairo_in_stroke(strokeCr, p.x, p.y);
        }
        cairo_new_path(strokeCr);
        if (hasPoint) cairo_move_to(strokeCr, current.x, current.y);
        strokeHasLine = false;
        return hit;
    };
    auto each = [&](auto&& step) {
        if (fillOpen) step(fillCr);
        if (strokes) step(strokeCr);
    };
    // As appendPath: a run whose first step is not a MoveTo starts at 0, 0. A fill run starts
    // afresh; a stroke run goes on from the pen.
    auto ensurePoint = [&] {
        if (fillOpen && !fillHasPoint) cairo_move_to(fillCr, 0, 0);
        fillHasPoint = true;
        if (hasPoint) return;
        if (strokes) cairo_move_to(strokeCr, 0, 0);
        current = start = Point{};
        hasPoint = true;
    };

    bool hit = false;
    for (const GraphicsCommand& cmd : graphics.commands) {
        if (std::holds_alternative<BeginFill>(cmd) || std::holds_alternative<EndFill>(cmd)) {
            hit = testStroke() || testFill();
            if (hit) break;
            fillOpen = std::holds_alternative<BeginFill>(cmd);
            fillHasPoint = false;
        } else if (auto* ls = std::get_if<LineStyle>(&cmd)) {
            if ((hit = testStroke())) break;
            style = *ls;
        } else if (auto* mv = std::get_if<MoveTo>(&cmd)) {
            each([&](cairo_t* cr) { cairo_move_to(cr, mv->p.x, mv->p.y); });
            current = start = mv->p;
            hasPoint = fillHasPoint = true;
        } else if (auto* ln = std::get_if<LineTo>(&cmd)) {
            ensurePoint();
            each([&](cairo_t* cr) { cairo_line_to(cr, ln->p.x, ln->p.y); });
            current = ln->p;
            strokeHasLine = true;
        } else if (auto* q = std::get_if<CurveTo>(&cmd)) {
            ensurePoint();
            Point c1{current.x + 2.0 / 3.0 * (q->control.x - current.x), current.y + 2.0 / 3.0 * (q->control.y - current.y)};
            Point c2{q->p.x + 2.0 / 3.0 * (q->control.x - q->p.x), q->p.y + 2.0 / 3.0 * (q->control.y - q->p.y)};
            each([&](cairo_t* cr) { cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, q->p.x, q->p.y); });
            current = q->p;
            strokeHasLine = true;
        } else if (auto* c = std::get_if<CubicTo>(&cmd)) {
            ensurePoint();
            each([&](cairo_t* cr) { cairo_curve_to(cr, c->c1.x, c->c1.y, c->c2.x, c->c2.y, c->p.x, c->p.y); });
            current = c->p;
            strokeHasLine = true;
        } else if (std::holds_alternative<ClosePath>(cmd)) {
            if (hasPoint) each([&](cairo_t* cr) { cairo_close_path(cr); });
            current = start;
        }
    }
    if (!hit) hit = testStroke() || testFill();
    cairo_new_path(fillCr);
    cairo_new_path(strokeCr);
    return hit;
}

}  // namespace stage::detail
