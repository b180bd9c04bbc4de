// Surface: a Cairo ARGB32 image surface with unpremultiplied pixel access and a generation
// counter. Every write through this class bumps the generation, so renderer caches keyed by
// (surface, generation) never show stale pixels; direct Cairo drawing calls markChanged().
#include "stage/Surface.h"

#include <cairo.h>

#include "stage/Assert.h"

#include <algorithm>
#include <cstring>

namespace stage {

namespace {

// Each channel is scaled by alpha and rounded to nearest: 200 at alpha 128 gives (25600 + 127) /
// 255 = 100.
uint32_t premultiplied(Rgba c)
{
    auto pm = [&](uint8_t v) { return uint32_t((v * c.a + 127) / 255); };
    return (uint32_t(c.a) << 24) | (pm(c.r) << 16) | (pm(c.g) << 8) | pm(c.b);
}

// Rounding loses precision at partial alpha: a stored 100 at alpha 128 reads back as (25500 + 64)
// / 128 = 199, not the 200 that went in.
Rgba unpremultiplied(uint32_t p)
{
    uint8_t a = uint8_t(p >> 24);
    // Avoids dividing by zero; the colour of a fully transparent pixel is not kept.
    if (a == 0) return Rgba{0, 0, 0, 0};
    // The clamp matters when a channel exceeds its alpha, as outside drawing could leave it: 200
    // at alpha 100 would give 510 and wrap in a uint8_t.
    auto un = [&](uint32_t v) { return uint8_t(std::min<uint32_t>(255, (v * 255 + a / 2) / a)); };
    return Rgba{un((p >> 16) & 0xff), un((p >> 8) & 0xff), un(p & 0xff), a};
}

}  // namespace

Surface::Surface(cairo_surface_t* s) : m_surface(s)
{
    // Cairo reports a failed creation through an error surface, not a null pointer, so the status
    // is what tells.
    STAGE_ASSERT(cairo_surface_status(s) == CAIRO_STATUS_SUCCESS, "surface could not be made");
    // The pixel methods cast rows to uint32_t, which holds only for this format.
    STAGE_ASSERT(cairo_surface_get_type(s) == CAIRO_SURFACE_TYPE_IMAGE &&
                      cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32,
                  "a Surface holds an ARGB32 image surface");
}

Surface::~Surface() { cairo_surface_destroy(m_surface); }

std::shared_ptr<Surface> Surface::create(int width, int height)
{
    width = std::max(1, width);
    height = std::max(1, height);
    // New image surfaces are zeroed by Cairo: fully transparent.
    return std::shared_ptr<Surface>(new Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)));
}

std::shared_ptr<Surface> Surface::adopt(cairo_surface_t* surface)
{
    return std::shared_ptr<Surface>(new Surface(surface));
}

int Surface::width() const { return cairo_image_surface_get_width(m_surface); }
int Surface::height() const { return cairo_image_surface_get_height(m_surface); }

const unsigned char* Surface::data() const
{
    // Flushing completes pending Cairo drawing before the memory is read directly; after further
    // drawing, call data() again rather than keep the pointer.
    cairo_surface_flush(m_surface);
    return cairo_image_surface_get_data(m_surface);
}

int Surface::stride() const { return cairo_image_surface_get_stride(m_surface); }

void Surface::fill(Rgba c)
{
    cairo_surface_flush(m_surface);
    uint32_t p = premultiplied(c);
    unsigned char* data = cairo_image_surface_get_data(m_surface);
    int stride = cairo_image_surface_get_stride(m_surface);
    int w = width(), h = height();
    // Rows advance by stride in bytes, while fill_n counts pixels.
    for (int y = 0; y < h; ++y) std::fill_n(reinterpret_cast<uint32_t*>(data + y * stride), w, p);
    markChanged();
}

Rgba Surface::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height()) return Rgba{0, 0, 0, 0};
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    int stride = cairo_image_surface_get_stride(m_surface);
    return unpremultiplied(reinterpret_cast<const uint32_t*>(data + y * stride)[x]);
}

void Surface::setPixel(int x, int y, Rgba c)
{
    // A write outside is dropped without bumping the generation, so no cache is rebuilt for it.
    if (x < 0 || y < 0 || x >= width() || y >= height()) return;
    cairo_surface_flush(m_surface);
    unsigned char* data = cairo_image_surface_get_data(m_surface);
    int stride = cairo_image_surface_get_stride(m_surface);
    reinterpret_cast<uint32_t*>(data + y * stride)[x] = premultiplied(c);
    markChanged();
}

std::shared_ptr<Surface> Surface::copy() const
{
    auto out = create(width(), height());
    cairo_surface_flush(m_surface);
    const unsigned char* src = cairo_image_surface_get_data(m_surface);
    unsigned char* dst = cairo_image_surface_get_data(out->m_surface);
    int stride = cairo_image_surface_get_stride(m_surface);
    // Same format and width, so the strides match.
    std::memcpy(dst, src, size_t(stride) * height());
    // The copy counts its own generations, starting from this one, and nobody shows it yet, so the
    // shared counter stays put.
    out->markChanged();
    return out;
}

bool Surface::writePng(const std::string& path, std::string* error) const
{
    cairo_surface_flush(m_surface);
    cairo_status_t st = cairo_surface_write_to_png(m_surface, path.c_str());
    if (st == CAIRO_STATUS_SUCCESS) return true;
    // `error` is written only on failure and may be null.
    if (error) *error = "cannot write " + path + ": " + cairo_status_to_string(st);
    return false;
}

namespace {
// Shared by all surfaces: it tells that some shown surface changed, not which one.
uint64_t g_shownChanges = 0;  // one thread, like the rest of the runtime
}

uint64_t Surface::shownChanges() { return g_shownChanges; }

void Surface::markChanged()
{
    // Tells Cairo the pixels were altered behind its back, so it drops anything it derived from
    // them.
    cairo_surface_mark_dirty(m_surface);
    ++m_generation;
    // A surface that nobody shows still gets a new generation but asks for no frame.
    if (m_shownBy > 0) ++g_shownChanges;
}

}  // namespace stage
