// Colour transforms on paint: a solid colour, or every pixel of an image (unpremultiply,
// transform, clamp, premultiply; transparent pixels stay transparent). Transformed images are
// cached per (surface, generation, transform) so a tinted bitmap fill is computed once.
#pragma once

#include <cairo.h>

#include <memory>

#include "stage/ColorTransform.h"
#include "stage/Geometry.h"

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

}  // namespace stage::render
