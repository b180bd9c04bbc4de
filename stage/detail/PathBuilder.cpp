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
cairo_t* scratchContext()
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
    thread_local Scratch scratch;
    return scratch.cr;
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

bool graphicsContains(const GraphicsData& graphics, Point p)
{
    cairo_t* cr = scratchContext();
    cairo_identity_matrix(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    bool hit = false;
    walkGraphics(
        graphics,
        [&](const BeginFill&, const PathSteps& steps) {
            if (hit) return;
            cairo_new_path(cr);
            appendPath(cr, steps);
            hit = cairo_in_fill(cr, p.x, p.y);
        },
        [&](const StrokeRun& run) {
            if (hit) return;
            cairo_new_path(cr);
            appendPath(cr, run.steps);
            setStrokeStyle(cr, run.style);
            hit = cairo_in_stroke(cr, p.x, p.y);
        });
    cairo_new_path(cr);
    return hit;
}

}  // namespace stage::detail
