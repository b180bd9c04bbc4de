// The four filters over a group's premultiplied ARGB32 pixels, applied in list order.
// - Blur: every channel (premultiplied, so colour does not bleed from transparent pixels).
// - Glow and drop shadow: the content's alpha is blurred, multiplied by the strength
//   (clamped), coloured, and set under the content (outer) or over it inside its alpha
//   (inner: the blurred inverse alpha). Knockout keeps only the effect where the content is
//   not; a drop shadow's hideObject keeps only the shadow. The shadow is offset by distance
//   along angle (0 = right, 90 = down). See EffectKernel.cpp.
// - Colour matrix: on unpremultiplied 0..255 RGBA, offsets in the fifth column, clamped.
//   See ColourMatrixKernel.cpp.
// Each kernel visits only the box of pixels that can change (FilterPixels.h).
#include "stage/render/FilterPasses.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "stage/render/Blur.h"
#include "stage/render/FilterPixels.h"

namespace stage::render {

namespace {

Pixels pixelsOf(cairo_surface_t* image)
{
    cairo_surface_flush(image);
    return {cairo_image_surface_get_data(image), cairo_image_surface_get_width(image),
            cairo_image_surface_get_height(image), cairo_image_surface_get_stride(image)};
}

Plane channel(Pixels& px, const PixelBox& box, int shift)
{
    Plane p{box.width(), box.height(), std::vector<uint8_t>(size_t(box.width()) * box.height())};
    for (int y = box.y0; y < box.y1; ++y) {
        const uint32_t* row = px.row(y);
        uint8_t* to = &p.at(0, y - box.y0);
        for (int x = box.x0; x < box.x1; ++x) to[x - box.x0] = uint8_t(row[x] >> shift);
    }
    return p;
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

namespace {

constexpr uint32_t kAlpha = 0xff000000u;

// Whether pixels p .. p + n - 1 are all fully transparent: one OR over the run, which the
// compiler turns into wide loads, rather than a test per pixel.
bool clearRun(const uint32_t* p, int n)
{
    uint32_t any = 0;
    for (int i = 0; i < n; ++i) any |= p[i];
    return (any & kAlpha) == 0;
}

}  // namespace

PixelBox contentBox(Pixels& px)
{
    constexpr int kChunk = 16;
    PixelBox box{px.width, px.height, 0, 0};
    for (int y = 0; y < px.height; ++y) {
        const uint32_t* row = px.row(y);
        if (clearRun(row, px.width)) continue;
        // The row has content: walk in from each end, a chunk at a time while chunks are clear.
        int first = 0;
        while (first + kChunk <= px.width && clearRun(row + first, kChunk)) first += kChunk;
        while ((row[first] & kAlpha) == 0) ++first;
        int last = px.width;  // one past
        while (last - kChunk >= first && clearRun(row + last - kChunk, kChunk)) last -= kChunk;
        while ((row[last - 1] & kAlpha) == 0) --last;
        box = {std::min(box.x0, first), std::min(box.y0, y), std::max(box.x1, last), y + 1};
    }
    return box.empty() ? PixelBox{} : box;
}

// Every channel is zero outside the content, and stays so beyond the blur's spread of it,
// so only that box is blurred.
void blurAll(Pixels& px, const BlurFilter& f, double sx, double sy)
{
    const int bx = boxWidth(f.blurX, sx), by = boxWidth(f.blurY, sy);
    const int passes = std::clamp(f.quality, 1, 15);
    if (bx <= 1 && by <= 1) return;
    const PixelBox box = contentBox(px).grown(blurSpread(bx, passes), blurSpread(by, passes)).within(wholeImage(px));
    if (box.empty()) return;
    Plane planes[4] = {channel(px, box, 0), channel(px, box, 8), channel(px, box, 16), channel(px, box, 24)};
    for (Plane& p : planes) boxBlur(p, bx, by, passes);
    for (int y = box.y0; y < box.y1; ++y) {
        uint32_t* row = px.row(y);
        for (int x = box.x0; x < box.x1; ++x) {
            // Blurring premultiplied channels keeps each at or under alpha up to rounding.
            const int px0 = x - box.x0, py0 = y - box.y0;
            uint32_t a = planes[3].at(px0, py0);
            auto c = [&](int i) { return std::min<uint32_t>(planes[i].at(px0, py0), a); };
            row[x] = (a << 24) | (c(2) << 16) | (c(1) << 8) | c(0);
        }
    }
}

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
