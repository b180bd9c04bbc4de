// Colour transforms on paint. Per-pixel work is skipped for the identity and done once per
// (source surface, its generation, transform): a small cache of recent results, dropped
// oldest-first, and entries whose source has died are never returned. Tiles drawn on several
// threads share it under a mutex.
#include "stage/render/ColourPaint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <list>
#include <mutex>

#include "stage/Surface.h"

namespace stage::render {

bool isAlphaOnly(const ColorTransform& ct)
{
    ColorTransform rest = ct;
    rest.alphaMultiplier = 1;
    return rest.isIdentity() && ct.alphaMultiplier <= 1;
}

void setSourceColour(cairo_t* cr, Rgba c, const ColorTransform& ct)
{
    Rgba t = ct.apply(c);
    cairo_set_source_rgba(cr, t.r / 255.0, t.g / 255.0, t.b / 255.0, t.a / 255.0);
}

void transformPixels(cairo_surface_t* image, const ColorTransform& ct)
{
    if (ct.isIdentity()) return;
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            if (a == 0) continue;  // transparent stays transparent, whatever the offsets
            auto un = [&](uint32_t v) { return uint8_t(std::min<uint32_t>(255, (v * 255 + a / 2) / a)); };
            Rgba t = ct.apply(Rgba{un((p >> 16) & 0xff), un((p >> 8) & 0xff), un(p & 0xff), uint8_t(a)});
            auto pm = [&](uint8_t v) { return uint32_t((v * t.a + 127) / 255); };
            row[x] = (uint32_t(t.a) << 24) | (pm(t.r) << 16) | (pm(t.g) << 8) | pm(t.b);
        }
    }
    cairo_surface_mark_dirty(image);
}

namespace {

struct Entry {
    const Surface* source;
    std::weak_ptr<const Surface> alive;
    uint64_t generation;
    ColorTransform ct;
    int width, height;
    Repeat wrap;
    std::shared_ptr<const Surface> result;
};

constexpr size_t kCacheEntries = 96;

std::list<Entry>& cache()
{
    static std::list<Entry> entries;
    return entries;
}

// Tiles on several threads prepare images at once; one at a time makes each image once.
std::mutex& cacheMutex()
{
    static std::mutex m;
    return m;
}

// Resampled with Cairo's GOOD filter once, reading across the edges as the fill will
// (wrapping for a repeated tile, so it stays seamless).
std::shared_ptr<Surface> resized(const Surface& source, int width, int height, Repeat wrap)
{
    auto out = Surface::create(width, height);
    cairo_t* cr = cairo_create(out->cairoSurface());
    cairo_scale(cr, double(width) / source.width(), double(height) / source.height());
    cairo_set_source_surface(cr, source.cairoSurface(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), wrap == Repeat::Yes ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    out->markChanged();
    return out;
}

}  // namespace

std::shared_ptr<const Surface> preparedImage(const std::shared_ptr<const Surface>& source, const ColorTransform& ct,
                                             int width, int height, Repeat wrap)
{
    if (!source) return source;
    if (width == source->width() && height == source->height()) width = height = 0;
    if (ct.isIdentity() && width <= 0) return source;
    std::lock_guard lock(cacheMutex());
    auto& entries = cache();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->source == source.get() && !it->alive.expired() && it->generation == source->generation() &&
            it->ct == ct && it->width == width && it->height == height && (width <= 0 || it->wrap == wrap)) {
            entries.splice(entries.begin(), entries, it);  // most recent first
            return entries.front().result;
        }
    }
    std::shared_ptr<Surface> out = width > 0 ? resized(*source, width, height, wrap) : source->copy();
    transformPixels(out->cairoSurface(), ct);
    entries.push_front(Entry{source.get(), source, source->generation(), ct, width, height, wrap, out});
    if (entries.size() > kCacheEntries) entries.pop_back();
    return out;
}

PreparedSize preparedSize(const Surface& image, const Matrix& shown, Smoothing smoothing)
{
    const double sx = std::hypot(shown.a, shown.b), sy = std::hypot(shown.c, shown.d);
    if (smoothing != Smoothing::On || !(sx < kPrepareBelowScale || sy < kPrepareBelowScale) || !(sx > 0 && sy > 0))
        return {};
    PreparedSize out;
    out.width = std::clamp(int(std::lround(image.width() * std::min(sx, 1.0))), 1, image.width());
    out.height = std::clamp(int(std::lround(image.height() * std::min(sy, 1.0))), 1, image.height());
    out.rescale = Matrix::scaling(double(image.width()) / out.width, double(image.height()) / out.height);
    return out;
}

std::shared_ptr<const Surface> transformedImage(const std::shared_ptr<const Surface>& source, const ColorTransform& ct)
{
    return preparedImage(source, ct, 0, 0, Repeat::No);
}

}  // namespace stage::render
