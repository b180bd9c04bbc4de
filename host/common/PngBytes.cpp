/*
 * Writes a surface to PNG bytes in memory and reads one back through cairo's stream functions,
 * with append and take as the callbacks that move data into and out of a byte vector.
 */
#include "host/common/PngBytes.h"

#include <cairo.h>

#include <cstring>

#include "stage/Surface.h"

namespace host {

namespace {

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<Bytes*>(closure)->insert(static_cast<Bytes*>(closure)->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

struct Reader {
    const Bytes& bytes;
    size_t at = 0;
};

cairo_status_t take(void* closure, unsigned char* data, unsigned int length)
{
    auto& r = *static_cast<Reader*>(closure);
    // A read is filled whole or refused. `at` never passes the size, so the subtraction cannot
    // wrap below zero.
    if (r.bytes.size() - r.at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r.bytes.data() + r.at, length);
    r.at += length;
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Bytes encodePng(const stage::Surface& surface, std::string* error)
{
    Bytes png;
    // Pending drawing must reach the pixels before they are read.
    cairo_surface_flush(surface.cairoSurface());
    cairo_status_t st = cairo_surface_write_to_png_stream(surface.cairoSurface(), append, &png);
    if (st != CAIRO_STATUS_SUCCESS) {
        if (error) *error = cairo_status_to_string(st);
        return {};
    }
    return png;
}

std::shared_ptr<stage::Surface> decodePng(const Bytes& png, std::string* error)
{
    Reader reader{png};
    // Cairo returns a surface object even on failure, so the status tells the outcome, and a
    // failed one is destroyed too.
    cairo_surface_t* image = cairo_image_surface_create_from_png_stream(take, &reader);
    cairo_status_t st = cairo_surface_status(image);
    if (st == CAIRO_STATUS_SUCCESS && cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32) {
        // An opaque picture comes back as RGB24: copy it into the runtime's ARGB32.
        auto surface = stage::Surface::create(cairo_image_surface_get_width(image), cairo_image_surface_get_height(image));
        cairo_t* cr = cairo_create(surface->cairoSurface());
        cairo_set_source_surface(cr, image, 0, 0);
        // SOURCE replaces the target's pixels instead of blending with what they held.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(image);
        surface->markChanged();
        return surface;
    }
    if (st != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        if (error) *error = cairo_status_to_string(st);
        return nullptr;
    }
    // The image is not destroyed here, unlike on the two paths above, because the new surface goes
    // on using it.
    return stage::Surface::adopt(image);
}

}  // namespace host
