// Colour transforms on paint. Per-pixel work is skipped for the identity and done once per
// (source surface, its generation, transform): a small cache of recent results, dropped
// oldest-first, and entries whose source has died are never returned.
#include "stage/render/ColourPaint.h"

#include <cstdint>
#include <list>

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
    std::shared_ptr<const Surface> result;
};

constexpr size_t kCacheEntries = 64;

std::list<Entry>& cache()
{
    static std::list<Entry> entries;
    return entries;
}

}  // namespace

std::shared_ptr<const Surface> transformedImage(const std::shared_ptr<const Surface>& source, const ColorTransform& ct)
{
    if (!source || ct.isIdentity()) return source;
    auto& entries = cache();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->source == source.get() && !it->alive.expired() && it->generation == source->generation() && it->ct == ct) {
            entries.splice(entries.begin(), entries, it);  // most recent first
            return entries.front().result;
        }
    }
    std::shared_ptr<Surface> out = source->copy();
    transformPixels(out->cairoSurface(), ct);
    entries.push_front(Entry{source.get(), source, source->generation(), ct, out});
    if (entries.size() > kCacheEntries) entries.pop_back();
    return out;
}

}  // namespace stage::render
