// Bitmaps: the surface at one unit per pixel under the node's matrix, smoothed or not, with
// the colour transform per pixel (a plain fade uses paint-with-alpha instead).
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "stage/Bitmap.h"
#include "stage/render/CairoGuards.h"
#include "stage/render/ColourPaint.h"
#include "stage/render/RenderContext.h"

namespace stage::render {

void drawBitmap(cairo_t* cr, const Bitmap& bitmap, const Matrix& m, const ColorTransform& ct)
{
    const auto& source = bitmap.surface();
    if (!source) return;
    const bool alphaOnly = isAlphaOnly(ct);
    // Shown much smaller than its pixels, a smoothed bitmap is prepared at its shown size.
    const PreparedSize size = preparedSize(*source, m, bitmap.smoothing());
    const Matrix toTarget = m * size.rescale;
    std::shared_ptr<const Surface> image =
        preparedImage(source, alphaOnly ? ColorTransform{} : ct, size.width, size.height, Repeat::No);
    CairoSave save(cr);
    setCairoMatrix(cr, toTarget);
    cairo_set_source_surface(cr, image->cairoSurface(), 0, 0);
    // Smoothing samples the edge pixels outwards half a pixel rather than fading them out.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr),
                             bitmap.smoothing() == Smoothing::On ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, image->width(), image->height());
    cairo_clip(cr);
    if (alphaOnly)
        cairo_paint_with_alpha(cr, std::max(0.0, ct.alphaMultiplier));
    else
        cairo_paint(cr);
}

void addBitmapMask(cairo_t* cr, const Bitmap& bitmap, const Matrix& m)
{
    // A bitmap as a vector mask covers its rectangle.
    if (!bitmap.surface()) return;
    CairoSave save(cr);
    setCairoMatrix(cr, m);
    cairo_rectangle(cr, 0, 0, bitmap.surface()->width(), bitmap.surface()->height());
    cairo_fill(cr);
}

}  // namespace stage::render
