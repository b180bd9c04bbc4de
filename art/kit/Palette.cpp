/*
 * Blends colours channel by channel on the 0..255 scale. Darker and lighter tones are mixes
 * towards black or white that keep the source's alpha, and the derived palette is built from them.
 */
#include "art/kit/Palette.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {
// Rounds before clamping, so a mix with t outside 0..1 saturates instead of wrapping: 300 becomes
// 255.
uint8_t channel(double v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); }
}  // namespace

Rgba mix(Rgba a, Rgba b, double t)
{
    return {channel(a.r + (b.r - a.r) * t), channel(a.g + (b.g - a.g) * t),
            channel(a.b + (b.b - a.b) * t), channel(a.a + (b.a - a.a) * t)};
}

Rgba darker(Rgba c, double amount) { return mix(c, Rgba{0, 0, 0, c.a}, amount); }
Rgba lighter(Rgba c, double amount) { return mix(c, Rgba{255, 255, 255, c.a}, amount); }
Rgba withAlpha(Rgba c, double alpha) { return {c.r, c.g, c.b, channel(alpha * 255)}; }

Palette Palette::from(Rgba fill, Rgba line)
{
    return {fill, line, darker(line, 0.1), lighter(fill, 0.45)};
}

}  // namespace art
