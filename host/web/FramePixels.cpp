/*
 * Keeps a straight RGBA copy of the frame by comparing each row with the premultiplied pixels
 * saved at the last update and converting the rows that differ. The result is one band from the
 * first changed row to the last, so changes in rows 3 and 7 give [3, 8), with the unchanged rows
 * between included.
 */
#include "host/web/FramePixels.h"

#include <cairo.h>
#include <cstring>

#include "stage/Surface.h"

namespace host::web {

namespace {

void convertRow(const uint32_t* src, int width, uint8_t* dst)
{
    for (int x = 0; x < width; ++x, dst += 4) {
        const uint32_t p = src[x];
        const uint32_t a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
        // Opaque pixels need no division and alpha 0 must avoid it; otherwise alpha 128 with red
        // 64 gives (16320 + 64) / 128 = 128.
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

}  // namespace

RowBand CanvasPixels::update(const stage::Surface& frame)
{
    cairo_surface_t* s = frame.cairoSurface();
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const uint8_t* data = cairo_image_surface_get_data(s);
    const bool resized = w != m_width || h != m_height;
    if (resized) {
        m_width = w, m_height = h;
        m_rgba.assign(size_t(w) * h * 4, 0);
        m_last.assign(size_t(w) * h, 0);
    }
    // With no changed row this stays {h, 0}, which empty() accepts.
    RowBand band{h, 0};
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        uint32_t* last = m_last.data() + size_t(y) * w;
        // After a resize a fully transparent row could equal the zeroed m_last, so the comparison
        // is skipped and the whole frame is reported.
        if (!resized && std::memcmp(row, last, size_t(w) * 4) == 0) continue;
        std::memcpy(last, row, size_t(w) * 4);
        convertRow(row, w, m_rgba.data() + size_t(y) * w * 4);
        if (y < band.top) band.top = y;
        band.bottom = y + 1;
    }
    return band;
}

}  // namespace host::web
