#include "host/web/FramePixels.h"

#include <cairo.h>

#include "stage/Surface.h"

namespace host::web {

void toCanvasPixels(const stage::Surface& frame, std::vector<uint8_t>& out)
{
    cairo_surface_t* s = frame.cairoSurface();
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const uint8_t* src = cairo_image_surface_get_data(s);
    out.resize(size_t(w) * h * 4);
    uint8_t* dst = out.data();
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(src + size_t(y) * stride);
        for (int x = 0; x < w; ++x, dst += 4) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            if (a == 255 || a == 0) {
                dst[0] = uint8_t(r), dst[1] = uint8_t(g), dst[2] = uint8_t(b);
            } else {  // unpremultiply, rounded to nearest
                dst[0] = uint8_t((r * 255 + a / 2) / a);
                dst[1] = uint8_t((g * 255 + a / 2) / a);
                dst[2] = uint8_t((b * 255 + a / 2) / a);
            }
            dst[3] = uint8_t(a);
        }
    }
}

}  // namespace host::web
