// Colour transforms on paint: a solid colour, or every pixel of an image (unpremultiply,
// transform, clamp, premultiply; transparent pixels stay transparent). Transformed images are
// cached per (surface, generation, transform, size) so a tinted bitmap fill is computed once.
#pragma once

#include <cairo.h>

#include <memory>

#include "stage/ColorTransform.h"
#include "stage/Geometry.h"
#include "stage/Graphics.h"

namespace stage {
class Surface;
}

namespace stage::render {

// Only the alpha multiplier differs from identity: Cairo's paint-with-alpha does it.
bool isAlphaOnly(const ColorTransform& ct);
void setSourceColour(cairo_t* cr, Rgba c, const ColorTransform& ct);
// Transforms every pixel of a premultiplied ARGB32 image surface in place.
void transformPixels(cairo_surface_t* image, const ColorTransform& ct);
// `source` itself when ct is the identity, else a transformed copy from the cache.
std::shared_ptr<const Surface> transformedImage(const std::shared_ptr<const Surface>& source, const ColorTransform& ct);
// `source` recoloured by ct and resampled to width x height (0: its own size), from the
// cache. Images shown much smaller than their pixels are prepared at the size they show:
// Cairo's smooth downscaling per frame is slow, and bilinear alone shimmers.
std::shared_ptr<const Surface> preparedImage(const std::shared_ptr<const Surface>& source, const ColorTransform& ct,
                                             int width, int height, Repeat wrap);
// Below this device scale a smoothed image is prepared at its shown size.
constexpr double kPrepareBelowScale = 0.8;

// The size to prepare a smoothed image at when `shown` maps its pixels onto the target:
// width and height 0 (its own size) unless it shows smaller than kPrepareBelowScale on an
// axis. `rescale` maps the prepared pixels onto the image's own (the identity at 0).
struct PreparedSize {
    int width = 0, height = 0;
    Matrix rescale;
};
PreparedSize preparedSize(const Surface& image, const Matrix& shown, Smoothing smoothing);

}  // namespace stage::render
