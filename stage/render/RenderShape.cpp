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
#include <optional>
#include <variant>
#include <vector>

#include "stage/Shape.h"
#include "stage/Surface.h"
#include "stage/detail/PathBuilder.h"
#include "stage/detail/RenderCache.h"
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
    const PreparedSize size = preparedSize(*bf.bitmap, m * bf.matrix, bf.smoothing);
    const Matrix toShape = bf.matrix * size.rescale;
    auto inverse = toShape.inverted();
    if (!inverse) return;
    const bool alphaOnly = isAlphaOnly(ct);
    // A fade is Cairo's paint-with-alpha through the path; any other transform recolours
    // the image (cached per surface generation and transform).
    std::shared_ptr<const Surface> image = preparedImage(bf.bitmap, alphaOnly ? ColorTransform{} : ct, size.width, size.height, bf.repeat);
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

// A shape's runs as Cairo paths in shape space, made once through the shared path builder and
// replayed each frame with cairo_append_path: walking the command list every frame costs far
// more than drawing it. Kept in the node's RenderCache; a new drawing version (Shape's setters
// and editGraphics) or another drawing object rebuilds it. Built on the render thread only:
// a frame's records measure every shape they draw, which builds its paths before any tile.
struct ShapePaths {
    struct Run {
        std::optional<BeginFill> fill;  // none: a stroke
        LineStyle line;
        cairo_path_t* path;
    };
    const GraphicsData* graphics = nullptr;
    uint64_t version = 0;  // the shape's drawing version they were made from
    std::vector<Run> runs;
    Rect bounds;  // the shape's local bounds, measured with the paths
    bool built = false;
    ShapePaths() = default;
    ShapePaths(const ShapePaths&) = delete;
    ShapePaths& operator=(const ShapePaths&) = delete;
    ~ShapePaths()
    {
        for (Run& r : runs) cairo_path_destroy(r.path);
    }
};

namespace {

cairo_t* pathContext()
{
    // Paths are recorded under the identity, so they are in shape space.
    static CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    static CairoContextPtr cr(cairo_create(surface.get()));
    return cr.get();
}

const ShapePaths& pathsOf(const Shape& shape)
{
    Node::RenderCache& slot = shape.renderSlot();
    if (slot.paths && slot.paths->built && slot.paths->graphics == &shape.graphics() &&
        slot.paths->version == shape.drawingVersion())
        return *slot.paths;
    auto paths = std::make_shared<ShapePaths>();
    paths->graphics = &shape.graphics();
    paths->version = shape.drawingVersion();
    cairo_t* cr = pathContext();
    cairo_identity_matrix(cr);
    auto record = [&](std::optional<BeginFill> fill, LineStyle line, const PathSteps& steps) {
        cairo_new_path(cr);
        detail::appendPath(cr, steps);
        paths->runs.push_back({std::move(fill), line, cairo_copy_path(cr)});
        cairo_new_path(cr);
    };
    detail::walkGraphics(
        shape.graphics(), [&](const BeginFill& fill, const PathSteps& steps) { record(fill, LineStyle{}, steps); },
        [&](const StrokeRun& run) { record(std::nullopt, run.style, run.steps); });
    paths->bounds = shape.localBounds();
    paths->built = true;
    slot.paths = paths;
    return *slot.paths;
}

}  // namespace

Rect shapeBounds(const Shape& shape) { return pathsOf(shape).bounds; }

void drawShape(cairo_t* cr, const Shape& shape, const Matrix& m, const ColorTransform& ct)
{
    const ShapePaths& paths = pathsOf(shape);
    CairoSave save(cr);
    setCairoMatrix(cr, m);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (const ShapePaths::Run& run : paths.runs) {
        cairo_new_path(cr);
        cairo_append_path(cr, run.path);
        if (!run.fill) {
            setSourceColour(cr, run.line.color, ct);
            detail::setStrokeStyle(cr, run.line);
            cairo_stroke(cr);
        } else if (auto* solid = std::get_if<SolidFill>(&run.fill->fill)) {
            setSourceColour(cr, solid->color, ct);
            cairo_fill(cr);
        } else {
            paintBitmapFill(cr, std::get<BitmapFill>(run.fill->fill), m, ct);
        }
    }
    cairo_new_path(cr);
}

void addShapeMask(cairo_t* cr, const Shape& shape, const Matrix& m)
{
    // Only fills cover: lines of a mask shape are not part of its coverage.
    const ShapePaths& paths = pathsOf(shape);
    CairoSave save(cr);
    setCairoMatrix(cr, m);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (const ShapePaths::Run& run : paths.runs) {
        if (!run.fill) continue;
        cairo_new_path(cr);
        cairo_append_path(cr, run.path);
        cairo_fill(cr);  // each fill painted opaque: overlapping fills unite
    }
    cairo_new_path(cr);
}

}  // namespace stage::render
