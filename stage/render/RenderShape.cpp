// Shapes: the drawing's command list replayed (stage/detail/PathBuilder.h, shared with hit
// testing) for painting and for mask geometry. Each BeginFill..EndFill run is one path filled
// with the non-zero rule; lines are stroked with the line style in force when they were given
// (round joins and caps, width in the shape's units, so it scales with the shape), on top of
// the fill they belong to. Bitmap fills repeat (or pad
// their edge pixels when not repeated), smoothed or not, mapped into shape space by their
// matrix, and take the colour transform per pixel.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "stage/Shape.h"
#include "stage/Surface.h"
#include "stage/detail/PathBuilder.h"
#include "stage/render/CairoGuards.h"
#include "stage/render/ColourPaint.h"
#include "stage/render/RenderContext.h"

namespace stage::render {

namespace {

using detail::PathSteps;
using detail::StrokeRun;

void paintBitmapFill(cairo_t* cr, const BitmapFill& bf, const Matrix& m, const ColorTransform& ct)
{
    if (!bf.bitmap) return;
    // Image pixels -> shape space; shown smaller than about its pixels, the image is
    // prepared at its shown size (per transform and size, cached) and mapped with the rest.
    Matrix toShape = bf.matrix;
    int width = 0, height = 0;
    if (bf.smoothing == Smoothing::On) {
        const Matrix shown = m * bf.matrix;
        const double sx = std::hypot(shown.a, shown.b), sy = std::hypot(shown.c, shown.d);
        if ((sx < kPrepareBelowScale || sy < kPrepareBelowScale) && sx > 0 && sy > 0) {
            width = std::clamp(int(std::lround(bf.bitmap->width() * std::min(sx, 1.0))), 1, bf.bitmap->width());
            height = std::clamp(int(std::lround(bf.bitmap->height() * std::min(sy, 1.0))), 1, bf.bitmap->height());
            toShape = bf.matrix * Matrix::scaling(double(bf.bitmap->width()) / width, double(bf.bitmap->height()) / height);
        }
    }
    auto inverse = toShape.inverted();
    if (!inverse) return;
    const bool alphaOnly = isAlphaOnly(ct);
    // A fade is Cairo's paint-with-alpha through the path; any other transform recolours
    // the image (cached per surface generation and transform).
    std::shared_ptr<const Surface> image = preparedImage(bf.bitmap, alphaOnly ? ColorTransform{} : ct, width, height, bf.repeat);
    CairoPatternPtr pattern(cairo_pattern_create_for_surface(image->cairoSurface()));
    cairo_matrix_t pm;
    cairo_matrix_init(&pm, inverse->a, inverse->b, inverse->c, inverse->d, inverse->tx, inverse->ty);
    cairo_pattern_set_matrix(pattern.get(), &pm);
    // Not repeated: the edge pixels pad outwards, as the art expects of a stretched image.
    cairo_pattern_set_extend(pattern.get(), bf.repeat == Repeat::Yes ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
    // BILINEAR rather than GOOD: GOOD turns into a slow convolution when the fill is scaled
    // down, and strong downscales were prepared above.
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
    detail::walkGraphics(
        shape.graphics(),
        [&](const BeginFill& fill, const PathSteps& steps) {
            cairo_new_path(cr);
            detail::appendPath(cr, steps);
            if (auto* solid = std::get_if<SolidFill>(&fill.fill)) {
                setSourceColour(cr, solid->color, ct);
                cairo_fill(cr);
            } else {
                paintBitmapFill(cr, std::get<BitmapFill>(fill.fill), m, ct);
            }
            cairo_new_path(cr);
        },
        [&](const StrokeRun& run) {
            cairo_new_path(cr);
            detail::appendPath(cr, run.steps);
            setSourceColour(cr, run.style.color, ct);
            detail::setStrokeStyle(cr, run.style);
            cairo_stroke(cr);
        });
}

void addShapeMask(cairo_t* cr, const Shape& shape, const Matrix& m)
{
    // Only fills cover: lines of a mask shape are not part of its coverage.
    CairoSave save(cr);
    setCairoMatrix(cr, m);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    detail::walkGraphics(
        shape.graphics(),
        [&](const BeginFill&, const PathSteps& steps) {
            cairo_new_path(cr);
            detail::appendPath(cr, steps);
            cairo_fill(cr);  // each fill painted opaque: overlapping fills unite
        },
        [](const StrokeRun&) {});
}

}  // namespace stage::render
