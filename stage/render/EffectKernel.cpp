// Glow and drop shadow: the content's alpha (its inverse for an inner effect) is blurred,
// scaled by the strength (clamped), faded by the effect's alpha, coloured, and blended with
// the content. Only the alpha plane is blurred, and only over the box that can matter:
// - an outer effect can only reach the content box grown by the blur's spread (and moved by
//   the offset); everything beyond stays transparent;
// - an inner effect only shows inside the content, so only the content box is blended, and
//   only the blurred values it reads (the box moved back by the offset) are made, from
//   inputs within the blur's spread of them.
// Within those boxes the arithmetic is the same as over the whole image, so the results are.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "stage/render/Blur.h"
#include "stage/render/FilterPixels.h"

namespace stage::render {

namespace {

enum class Blend { ContentOverEffect, EffectOverContent, EffectAlone, EffectWhereNoContent };

Blend blendOf(const Effect& e)
{
    if (e.hideObject || (e.knockout && e.inner)) return Blend::EffectAlone;
    if (e.knockout) return Blend::EffectWhereNoContent;
    return e.inner ? Blend::EffectOverContent : Blend::ContentOverEffect;
}

// The blurred alpha over `area` of the image; reads outside the image give `outside`, reads
// elsewhere beyond `area` give 0 (only made where that is the true value).
struct EffectPlane {
    Plane plane;
    PixelBox area, image;
    uint32_t outside;
    // Values x0 .. x0 + count - 1 of row y into `to`.
    void readRow(int x0, int y, int count, uint8_t* to) const
    {
        if (y < image.y0 || y >= image.y1) {
            std::fill(to, to + count, uint8_t(outside));
            return;
        }
        const int x1 = x0 + count;
        // Outside the image, then nothing, then the plane, then nothing, then outside again.
        auto fillSpan = [&](int from, int until, uint8_t v) {
            from = std::clamp(from, x0, x1);
            until = std::clamp(until, x0, x1);
            if (until > from) std::fill(to + (from - x0), to + (until - x0), v);
        };
        fillSpan(x0, image.x0, uint8_t(outside));
        fillSpan(image.x0, image.x1, 0);
        fillSpan(image.x1, x1, uint8_t(outside));
        if (y < area.y0 || y >= area.y1) return;
        const int from = std::clamp(area.x0, x0, x1), until = std::clamp(area.x1, x0, x1);
        if (until > from) std::copy_n(plane.values.data() + size_t(y - area.y0) * plane.width + (from - area.x0), until - from, to + (from - x0));
    }
};

EffectPlane blurredAlpha(Pixels& px, const PixelBox& area, const Effect& e, int boxX, int boxY, int passes)
{
    EffectPlane out{{area.width(), area.height(), {}}, area, wholeImage(px), e.inner ? 255u : 0u};
    if (area.empty()) return out;
    out.plane.values.resize(size_t(area.width()) * area.height());
    for (int y = area.y0; y < area.y1; ++y) {
        const uint32_t* row = px.row(y);
        uint8_t* to = &out.plane.at(0, y - area.y0);
        for (int x = area.x0; x < area.x1; ++x) {
            uint8_t a = uint8_t(row[x] >> 24);
            to[x - area.x0] = e.inner ? uint8_t(255 - a) : a;
        }
    }
    boxBlur(out.plane, boxX, boxY, passes);
    return out;
}

// The premultiplied effect colour for every effect alpha.
std::array<uint32_t, 256> colourTable(Rgba c)
{
    std::array<uint32_t, 256> t{};
    for (uint32_t ga = 0; ga < 256; ++ga)
        t[ga] = (ga << 24) | (mul255(c.r, ga) << 16) | (mul255(c.g, ga) << 8) | mul255(c.b, ga);
    return t;
}

// Channel i (0 = blue .. 3 = alpha) of a pixel.
uint32_t channel(uint32_t p, int i) { return (p >> (8 * i)) & 0xff; }

template <Blend blend>
void blendArea(Pixels& px, const PixelBox& area, const EffectPlane& effect, bool inner, int ox, int oy,
               const std::array<uint32_t, 256>& alphaOf, const std::array<uint32_t, 256>& colourOf)
{
    std::vector<uint8_t> effectRow(size_t(std::max(area.width(), 0)));
    for (int y = area.y0; y < area.y1; ++y) {
        uint32_t* row = px.row(y);
        effect.readRow(area.x0 - ox, y - oy, area.width(), effectRow.data());
        for (int x = area.x0; x < area.x1; ++x) {
            const uint32_t src = row[x], sa = src >> 24;
            uint32_t ga = alphaOf[effectRow[x - area.x0]];
            if (inner) ga = mul255(ga, sa);  // an inner effect stays inside the content
            // Where there is no effect, or the content covers it, the content shows unchanged.
            if constexpr (blend == Blend::ContentOverEffect)
                if (ga == 0 || sa == 255) continue;
            if constexpr (blend == Blend::EffectOverContent)
                if (ga == 0) continue;
            const uint32_t g = colourOf[ga];
            uint32_t out = 0;
            for (int i = 0; i < 4; ++i) {
                const uint32_t s = channel(src, i), gi = channel(g, i);
                uint32_t v;
                if constexpr (blend == Blend::EffectAlone) v = gi;
                else if constexpr (blend == Blend::EffectWhereNoContent) v = mul255(gi, 255 - sa);
                else if constexpr (blend == Blend::EffectOverContent) v = gi + mul255(s, 255 - ga);
                else v = s + mul255(gi, 255 - sa);
                out |= std::min<uint32_t>(v, 255) << (8 * i);
            }
            row[x] = out;
        }
    }
}

}  // namespace

void applyEffect(Pixels& px, const Effect& e, double sx, double sy)
{
    const PixelBox content = contentBox(px);
    if (content.empty()) return;  // no content, no effect: the image stays transparent
    const int boxX = boxWidth(e.blurX, sx), boxY = boxWidth(e.blurY, sy), passes = std::clamp(e.quality, 1, 15);
    const int spreadX = blurSpread(boxX, passes), spreadY = blurSpread(boxY, passes);
    const int ox = int(std::lround(e.dx)), oy = int(std::lround(e.dy));
    const PixelBox image = wholeImage(px);
    PixelBox blended, blurred;
    if (e.inner) {
        blended = content;
        blurred = content.moved(-ox, -oy).within(image).grown(spreadX, spreadY).within(image);
    } else {
        blurred = content.grown(spreadX, spreadY).within(image);
        blended = content.joined(blurred.moved(ox, oy).within(image));
    }
    const EffectPlane effect = blurredAlpha(px, blurred, e, boxX, boxY, passes);

    // Strength scales the blurred alpha and clamps; the effect's alpha then fades it.
    const double strength = std::max(0.0, e.strength);
    const double opacity = std::clamp(e.alpha, 0.0, 1.0) * (e.color.a / 255.0);
    std::array<uint32_t, 256> alphaOf{};
    for (int v = 0; v < 256; ++v) alphaOf[v] = uint32_t(std::lround(std::min(255.0, v * strength) * opacity));
    const auto colourOf = colourTable(e.color);

    switch (blendOf(e)) {
    case Blend::ContentOverEffect: blendArea<Blend::ContentOverEffect>(px, blended, effect, e.inner, ox, oy, alphaOf, colourOf); break;
    case Blend::EffectOverContent: blendArea<Blend::EffectOverContent>(px, blended, effect, e.inner, ox, oy, alphaOf, colourOf); break;
    case Blend::EffectAlone: blendArea<Blend::EffectAlone>(px, blended, effect, e.inner, ox, oy, alphaOf, colourOf); break;
    case Blend::EffectWhereNoContent: blendArea<Blend::EffectWhereNoContent>(px, blended, effect, e.inner, ox, oy, alphaOf, colourOf); break;
    }
}

}  // namespace stage::render
