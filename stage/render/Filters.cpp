// The four filters over a group's premultiplied ARGB32 pixels, applied in list order.
// - Blur: every channel (premultiplied, so colour does not bleed from transparent pixels).
// - Glow and drop shadow: the content's alpha is blurred, multiplied by the strength
//   (clamped), coloured, and set under the content (outer) or over it inside its alpha
//   (inner: the blurred inverse alpha). Knockout keeps only the effect where the content is
//   not; a drop shadow's hideObject keeps only the shadow. The shadow is offset by distance
//   along angle (0 = right, 90 = down).
// - Colour matrix: on unpremultiplied 0..255 RGBA, offsets in the fifth column, clamped.
#include "stage/render/FilterPasses.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "stage/render/Blur.h"

namespace stage::render {

namespace {

struct Pixels {
    unsigned char* data;
    int width, height, stride;
    uint32_t& at(int x, int y) { return reinterpret_cast<uint32_t*>(data + size_t(y) * stride)[x]; }
};

Pixels pixelsOf(cairo_surface_t* image)
{
    cairo_surface_flush(image);
    return {cairo_image_surface_get_data(image), cairo_image_surface_get_width(image),
            cairo_image_surface_get_height(image), cairo_image_surface_get_stride(image)};
}

Plane channel(Pixels& px, int shift)
{
    Plane p{px.width, px.height, std::vector<uint8_t>(size_t(px.width) * px.height)};
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) p.at(x, y) = uint8_t(px.at(x, y) >> shift);
    return p;
}

uint32_t mul255(uint32_t a, uint32_t b) { return (a * b + 127) / 255; }

void blurAll(Pixels& px, const BlurFilter& f, double sx, double sy)
{
    const int bx = boxWidth(f.blurX, sx), by = boxWidth(f.blurY, sy);
    const int passes = std::clamp(f.quality, 1, 15);
    if (bx <= 1 && by <= 1) return;
    Plane planes[4] = {channel(px, 0), channel(px, 8), channel(px, 16), channel(px, 24)};
    for (Plane& p : planes) boxBlur(p, bx, by, passes);
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) {
            // Blurring premultiplied channels keeps each at or under alpha up to rounding.
            uint32_t a = planes[3].at(x, y);
            auto c = [&](int i) { return std::min<uint32_t>(planes[i].at(x, y), a); };
            px.at(x, y) = (a << 24) | (c(2) << 16) | (c(1) << 8) | c(0);
        }
}

// What glow and drop shadow share.
struct Effect {
    Rgba color;
    double alpha, blurX, blurY, strength;
    int quality;
    bool inner, knockout, hideObject;
    double dx = 0, dy = 0;  // offset in pixels
};

void applyEffect(Pixels& px, const Effect& e, double sx, double sy)
{
    Plane source = channel(px, 24);
    Plane effect = source;
    if (e.inner)
        for (auto& v : effect.values) v = uint8_t(255 - v);
    boxBlur(effect, boxWidth(e.blurX, sx), boxWidth(e.blurY, sy), std::clamp(e.quality, 1, 15));
    const int ox = int(std::lround(e.dx)), oy = int(std::lround(e.dy));
    // The effect's own outside reads as nothing for an outer effect and as full for an
    // inner one (beyond the image there is no content).
    auto effectAt = [&](int x, int y) -> uint32_t {
        x -= ox;
        y -= oy;
        if (x < 0 || y < 0 || x >= effect.width || y >= effect.height) return e.inner ? 255 : 0;
        return effect.at(x, y);
    };
    const double strength = std::max(0.0, e.strength);
    const double opacity = std::clamp(e.alpha, 0.0, 1.0) * (e.color.a / 255.0);
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) {
            uint32_t src = px.at(x, y);
            uint32_t sa = src >> 24;
            // Strength scales the blurred alpha and clamps; the effect's alpha then fades it.
            double strong = std::min(255.0, effectAt(x, y) * strength);
            uint32_t ga = uint32_t(std::lround(strong * opacity));
            if (e.inner) ga = mul255(ga, sa);  // an inner effect stays inside the content
            uint32_t g[4] = {mul255(e.color.b, ga), mul255(e.color.g, ga), mul255(e.color.r, ga), ga};
            uint32_t out[4];
            for (int i = 0; i < 4; ++i) {
                uint32_t s = (src >> (8 * i)) & 0xff;
                if (e.hideObject || (e.knockout && e.inner)) {
                    out[i] = g[i];                         // the effect alone
                } else if (e.knockout) {
                    out[i] = mul255(g[i], 255 - sa);       // the outer effect where the content is not
                } else if (e.inner) {
                    out[i] = g[i] + mul255(s, 255 - ga);   // the effect over the content
                } else {
                    out[i] = s + mul255(g[i], 255 - sa);   // the content over the effect
                }
                out[i] = std::min<uint32_t>(out[i], 255);
            }
            px.at(x, y) = (out[3] << 24) | (out[2] << 16) | (out[1] << 8) | out[0];
        }
}

void colorMatrix(Pixels& px, const ColorMatrixFilter& f)
{
    const auto& m = f.matrix;
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) {
            uint32_t p = px.at(x, y);
            double a = p >> 24;
            double r = 0, g = 0, b = 0;
            if (a > 0) {
                r = std::min(255.0, ((p >> 16) & 0xff) * 255.0 / a);
                g = std::min(255.0, ((p >> 8) & 0xff) * 255.0 / a);
                b = std::min(255.0, (p & 0xff) * 255.0 / a);
            }
            auto row = [&](int i) {
                double v = m[i * 5] * r + m[i * 5 + 1] * g + m[i * 5 + 2] * b + m[i * 5 + 3] * a + m[i * 5 + 4];
                return uint32_t(std::clamp(std::lround(v), 0L, 255L));
            };
            uint32_t nr = row(0), ng = row(1), nb = row(2), na = row(3);
            px.at(x, y) = (na << 24) | (mul255(nr, na) << 16) | (mul255(ng, na) << 8) | mul255(nb, na);
        }
}

Effect effectOf(const GlowFilter& f)
{
    return {f.color, f.alpha, f.blurX, f.blurY, f.strength, f.quality, f.inner == Inner::Yes,
            f.knockout == Knockout::Yes, false};
}

Effect effectOf(const DropShadowFilter& f, double sx, double sy)
{
    Effect e{f.color, f.alpha, f.blurX, f.blurY, f.strength, f.quality, f.inner == Inner::Yes,
             f.knockout == Knockout::Yes, f.hideObject};
    double r = f.angle * M_PI / 180.0;
    e.dx = std::cos(r) * f.distance * sx;
    e.dy = std::sin(r) * f.distance * sy;
    return e;
}

}  // namespace

Margin filterMargin(const FilterList& filters, double sx, double sy)
{
    Margin m;
    auto addBlur = [&](double bx, double by, int quality, double dx, double dy) {
        int q = std::clamp(quality, 1, 15);
        m.x += blurSpread(boxWidth(bx, sx), q) + int(std::ceil(std::abs(dx)));
        m.y += blurSpread(boxWidth(by, sy), q) + int(std::ceil(std::abs(dy)));
    };
    for (const Filter& f : filters) {
        if (auto* b = std::get_if<BlurFilter>(&f)) addBlur(b->blurX, b->blurY, b->quality, 0, 0);
        else if (auto* g = std::get_if<GlowFilter>(&f)) addBlur(g->blurX, g->blurY, g->quality, 0, 0);
        else if (auto* d = std::get_if<DropShadowFilter>(&f)) {
            Effect e = effectOf(*d, sx, sy);
            addBlur(d->blurX, d->blurY, d->quality, e.dx, e.dy);
        }
    }
    return m;
}

void applyFilters(cairo_surface_t* image, const FilterList& filters, double sx, double sy)
{
    if (filters.empty()) return;
    Pixels px = pixelsOf(image);
    for (const Filter& f : filters) {
        if (auto* b = std::get_if<BlurFilter>(&f)) blurAll(px, *b, sx, sy);
        else if (auto* g = std::get_if<GlowFilter>(&f)) applyEffect(px, effectOf(*g), sx, sy);
        else if (auto* d = std::get_if<DropShadowFilter>(&f)) applyEffect(px, effectOf(*d, sx, sy), sx, sy);
        else if (auto* c = std::get_if<ColorMatrixFilter>(&f)) colorMatrix(px, *c);
    }
    cairo_surface_mark_dirty(image);
}

}  // namespace stage::render
