// Bitmaps: the surface at one unit per pixel under the node's matrix, smoothed or not, with
// the colour transform per pixel (a plain fade uses paint-with-alpha instead).
#include <cairo.h>

#include "stage/Bitmap.h"
#include "stage/render/CairoGuards.h"
#include "stage/render/ColourPaint.h"
#include "stage/render/RenderContext.h"

namespace stage::render {

void drawBitmap(cairo_t* cr, const Bitmap& bitmap, const Matrix& m, const ColorTransform& ct)
{
    if (!bitmap.surface()) return;
    const bool alphaOnly = isAlphaOnly(ct);
    std::shared_ptr<const Surface> image = alphaOnly ? bitmap.surface() : transformedImage(bitmap.surface(), ct);
    CairoSave save(cr);
    setCairoMatrix(cr, m);
    cairo_set_source_surface(cr, image->cairoSurface(), 0, 0);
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
