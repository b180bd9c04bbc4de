// Shapes: the drawing's command list replayed for painting and for mask geometry. Each
// BeginFill..EndFill run is one path filled with the non-zero rule; lines are stroked with the
// line style in force when they were given (round joins and caps, width in the shape's units,
// so it scales with the shape), on top of the fill they belong to. Bitmap fills repeat (or pad
// their edge pixels when not repeated), smoothed or not, mapped into shape space by their
// matrix, and take the colour transform per pixel.
#include <cairo.h>

#include <optional>
#include <variant>
#include <vector>

#include "stage/Shape.h"
#include "stage/Surface.h"
#include "stage/render/CairoGuards.h"
#include "stage/render/ColourPaint.h"
#include "stage/render/RenderContext.h"

namespace stage::render {

namespace {

using Step = GraphicsCommand;  // only the path kinds: MoveTo, LineTo, CurveTo, CubicTo, ClosePath

void appendSteps(cairo_t* cr, const std::vector<Step>& steps)
{
    Point current, start;
    bool hasPoint = false;
    auto moveTo = [&](Point p) { cairo_move_to(cr, p.x, p.y); current = start = p; hasPoint = true; };
    for (const Step& s : steps) {
        if (auto* mv = std::get_if<MoveTo>(&s)) {
            moveTo(mv->p);
        } else if (auto* ln = std::get_if<LineTo>(&s)) {
            if (!hasPoint) moveTo(Point{});
            cairo_line_to(cr, ln->p.x, ln->p.y);
            current = ln->p;
        } else if (auto* q = std::get_if<CurveTo>(&s)) {
            if (!hasPoint) moveTo(Point{});
            // A quadratic as the cubic with the same curve.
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

struct StrokeRun {
    LineStyle style;
    std::vector<Step> steps;
};

// Splits the command list into fills and the strokes drawn over each; calls
// onFill(fill, steps) then onStroke(run) for the strokes given with it.
template <class OnFill, class OnStroke>
void walkGraphics(const GraphicsData& g, OnFill onFill, OnStroke onStroke)
{
    std::optional<BeginFill> fill;
    std::vector<Step> fillSteps;
    LineStyle style;
    std::vector<Step> strokeSteps;
    std::vector<StrokeRun> pending;
    Point current;
    bool hasPoint = false;

    auto endStrokeRun = [&] {
        if (style.width > 0 && strokeSteps.size() > 1) pending.push_back({style, std::move(strokeSteps)});
        strokeSteps.clear();
        if (hasPoint) strokeSteps.push_back(MoveTo{current});
    };
    auto flush = [&] {
        endStrokeRun();
        if (fill && !fillSteps.empty()) onFill(*fill, fillSteps);
        for (const StrokeRun& run : pending) onStroke(run);
        pending.clear();
        fillSteps.clear();
    };
    for (const GraphicsCommand& cmd : g.commands) {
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
            if (auto* mv = std::get_if<MoveTo>(&cmd)) current = mv->p, hasPoint = true;
            else if (auto* ln = std::get_if<LineTo>(&cmd)) current = ln->p, hasPoint = true;
            else if (auto* q = std::get_if<CurveTo>(&cmd)) current = q->p, hasPoint = true;
            else if (auto* c = std::get_if<CubicTo>(&cmd)) current = c->p, hasPoint = true;
        }
    }
    flush();
}

void paintBitmapFill(cairo_t* cr, const BitmapFill& bf, const ColorTransform& ct)
{
    if (!bf.bitmap) return;
    auto inverse = bf.matrix.inverted();
    if (!inverse) return;
    const bool alphaOnly = isAlphaOnly(ct);
    // A fade is Cairo's paint-with-alpha through the path; any other transform recolours
    // the image (cached per surface generation and transform).
    std::shared_ptr<const Surface> image = alphaOnly ? bf.bitmap : transformedImage(bf.bitmap, ct);
    CairoPatternPtr pattern(cairo_pattern_create_for_surface(image->cairoSurface()));
    cairo_matrix_t pm;
    cairo_matrix_init(&pm, inverse->a, inverse->b, inverse->c, inverse->d, inverse->tx, inverse->ty);
    cairo_pattern_set_matrix(pattern.get(), &pm);
    // Not repeated: the edge pixels pad outwards, as the art expects of a stretched image.
    cairo_pattern_set_extend(pattern.get(), bf.repeat == Repeat::Yes ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
    // BILINEAR rather than GOOD: GOOD turns into a slow convolution when the fill is scaled down.
    cairo_pattern_set_filter(pattern.get(), bf.smoothing == Smoothing::On ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    cairo_set_source(cr, pattern.get());
    if (alphaOnly && ct.alphaMultiplier < 1) {
        CairoSave save(cr);
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, std::max(0.0, ct.alphaMultiplier));
    } else {
        cairo_fill(cr);
    }
}

}  // namespace

void drawShape(cairo_t* cr, const Shape& shape, const Matrix& m, const ColorTransform& ct)
{
    CairoSave save(cr);
    setCairoMatrix(cr, m);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    walkGraphics(
        shape.graphics(),
        [&](const BeginFill& fill, const std::vector<Step>& steps) {
            cairo_new_path(cr);
            appendSteps(cr, steps);
            if (auto* solid = std::get_if<SolidFill>(&fill.fill)) {
                setSourceColour(cr, solid->color, ct);
                cairo_fill(cr);
            } else {
                paintBitmapFill(cr, std::get<BitmapFill>(fill.fill), ct);
            }
            cairo_new_path(cr);
        },
        [&](const StrokeRun& run) {
            cairo_new_path(cr);
            appendSteps(cr, run.steps);
            setSourceColour(cr, run.style.color, ct);
            cairo_set_line_width(cr, run.style.width);
            cairo_stroke(cr);
        });
}

void addShapeMask(cairo_t* cr, const Shape& shape, const Matrix& m)
{
    // Only fills cover: lines of a mask shape are not part of its coverage.
    CairoSave save(cr);
    setCairoMatrix(cr, m);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    walkGraphics(
        shape.graphics(),
        [&](const BeginFill&, const std::vector<Step>& steps) {
            cairo_new_path(cr);
            appendSteps(cr, steps);
            cairo_fill(cr);  // each fill painted opaque: overlapping fills unite
        },
        [](const StrokeRun&) {});
}

}  // namespace stage::render
