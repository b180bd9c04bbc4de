// Stripes computed per pixel: the diagonal candy stripe, the stripes by garment (pinstripes that
// run down the legs, bands around a skirt, a Breton stripe for tops and a finer one for sleeves
// and gloves), the chevron's zigzag and the soft repeating gradient. Every stripe's period
// divides its tile, so the tile repeats without a seam.
#include "art/patterns/PatternTiles.h"

#include <cmath>

#include "art/kit/Palette.h"
#include "art/patterns/TileCanvas.h"

namespace art::patterns {

namespace {

// One stripe family: a centre line every `period` pixels along the distance that `along` gives
// (x for vertical stripes, y for horizontal ones), `width` wide.
struct Stripe {
    double centre, width;
    Rgba colour;
    double alpha = 1;
};

Tile striped(int width, int height, double period, bool vertical, std::initializer_list<Stripe> stripes)
{
    TileCanvas canvas(width, height);
    for (const Stripe& s : stripes)
        canvas.paint(Coverage::of(width, height,
                                  [&](double x, double y) {
                                      return bandCoverage(periodicDistance(vertical ? x : y, s.centre, period), s.width / 2);
                                  }),
                     s.colour, s.alpha);
    return canvas.surface();
}

}  // namespace

// A candy stripe at 45 degrees, a broad white stripe and a thin rose one, for the pink swatch.
Tile stripes()
{
    constexpr int kSize = 48;  // x + y repeats every 48 pixels, so the diagonal meets itself
    TileCanvas canvas(kSize, kSize);
    auto diagonal = [](double centre, double width) {
        return Coverage::of(kSize, kSize, [=](double x, double y) {
            return bandCoverage(periodicDistance(x + y, centre, kSize) / std::sqrt(2.0), width / 2);
        });
    };
    canvas.paint(diagonal(12, 10), hex(0xfffcf8));
    canvas.paint(diagonal(36, 2.6), hex(0xe0718f));
    return canvas.surface();
}

// Pinstripes running down the legs: a fine charcoal line every four doll units with a fainter
// chalk line between.
Tile pantStripes()
{
    return striped(16, 8, 16, true, {{8, 1.4, hex(0x3d4460)}, {0, 0.9, hex(0x3d4460), 0.4}});
}

// Bands around a skirt: a broad cornflower band and two thin rose ones.
Tile skirtStripes()
{
    return striped(8, 56, 56, false, {{11, 14, hex(0x6c8cc7)}, {30, 3, hex(0xe6899f)}, {38, 3, hex(0xe6899f)}});
}

// The Breton stripe of a top.
Tile topStripes()
{
    return striped(8, 22, 22, false, {{5.5, 8, hex(0x2e3d6e)}});
}

// A finer sailor stripe for sleeves and gloves, with a red pin between the navy stripes.
Tile strip()
{
    return striped(8, 14, 14, false, {{3.5, 5, hex(0x2e3d6e)}, {10, 1.3, hex(0xc8474f)}});
}

// A zigzag band, its arms sloping one in two.
Tile chevron()
{
    constexpr int kWidth = 48, kHeight = 24;
    constexpr double kRise = 12, kBand = 10;
    const double across = std::cos(std::atan(kRise / (kWidth / 2.0)));  // vertical -> perpendicular distance
    TileCanvas canvas(kWidth, kHeight);
    canvas.paint(Coverage::of(kWidth, kHeight,
                              [&](double x, double y) {
                                  const double fold = std::abs(std::fmod(x, kWidth) - kWidth / 2.0) / (kWidth / 2.0);
                                  return bandCoverage(periodicDistance(y + kRise * fold, kHeight / 2.0, kHeight) * across, kBand / 2);
                              }),
                 hex(0x3e8a8f));
    return canvas.surface();
}

// A soft ombre that repeats every 100 doll units: lilac, pink and peach, fading from a veil to
// three quarters.
Tile catGradient()
{
    constexpr int kWidth = 8, kHeight = 200;
    const Rgba hues[3] = {hex(0xb8a2e8), hex(0xf49ac1), hex(0xffc3a0)};
    TileCanvas canvas(kWidth, kHeight);
    canvas.paint([&](double, double y) {
        const double t = y / kHeight;
        Rgba c{0, 0, 0, 0};
        double r = 0, g = 0, b = 0;
        for (int i = 0; i < 3; ++i) {
            // Each hue peaks at its third of the period and fades out smoothly at the next.
            const double d = periodicDistance(t, i / 3.0, 1.0) * 3;
            const double w = d < 1 ? 0.5 + 0.5 * std::cos(d * M_PI) : 0;
            r += w * hues[i].r;
            g += w * hues[i].g;
            b += w * hues[i].b;
        }
        const double alpha = 0.12 + 0.63 * (0.5 - 0.5 * std::cos(2 * M_PI * t));
        c = {uint8_t(std::lround(r)), uint8_t(std::lround(g)), uint8_t(std::lround(b)), uint8_t(std::lround(alpha * 255))};
        return c;
    });
    return canvas.surface();
}

}  // namespace art::patterns
