// What the filter kernels share: a view of a group's premultiplied ARGB32 pixels, pixel
// rectangles, and the box around the pixels that are not fully transparent. Most of a
// filtered group (a lit copy can be 800 x 1200 around one figure) is transparent, and every kernel
// leaves such pixels alone or knows what they become, so the kernels work on that box only.
// Peers: Filters.cpp, ColourMatrixKernel.cpp, EffectKernel.cpp.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "stage/Filters.h"

namespace stage::render {

struct Pixels {
    unsigned char* data;
    int width, height, stride;
    uint32_t* row(int y) { return reinterpret_cast<uint32_t*>(data + size_t(y) * stride); }
    uint32_t& at(int x, int y) { return row(y)[x]; }
};

// Pixels x0 .. x1 - 1 by y0 .. y1 - 1.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    PixelBox grown(int dx, int dy) const { return empty() ? *this : PixelBox{x0 - dx, y0 - dy, x1 + dx, y1 + dy}; }
    PixelBox moved(int dx, int dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
    PixelBox within(const PixelBox& o) const
    {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    PixelBox joined(const PixelBox& o) const
    {
        if (empty()) return o;
        if (o.empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    bool contains(int x, int y) const { return x >= x0 && y >= y0 && x < x1 && y < y1; }
};

inline PixelBox wholeImage(const Pixels& px) { return {0, 0, px.width, px.height}; }

// The smallest box holding every pixel with alpha above 0; empty when there is none.
PixelBox contentBox(Pixels& px);

inline uint32_t mul255(uint32_t a, uint32_t b) { return (a * b + 127) / 255; }

// The kernels, one filter each, in place.
void blurAll(Pixels& px, const BlurFilter& f, double sx, double sy);
void colorMatrix(Pixels& px, const ColorMatrixFilter& f);

// What glow and drop shadow share.
struct Effect {
    Rgba color;
    double alpha, blurX, blurY, strength;
    int quality;
    bool inner, knockout, hideObject;
    double dx = 0, dy = 0;  // offset in pixels
};
void applyEffect(Pixels& px, const Effect& e, double sx, double sy);

}  // namespace stage::render
