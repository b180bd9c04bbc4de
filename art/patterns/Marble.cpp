// Marble: fine veins in a soft grey cloud, the layer over the geometric lattice. The veins are
// the zero lines of noise that repeats with the tile, so they wander and branch like veins in
// stone yet meet themselves at the edges.
#include "art/patterns/PatternTiles.h"

#include <algorithm>
#include <cmath>

#include "art/kit/Palette.h"
#include "art/patterns/PeriodicNoise.h"
#include "art/patterns/TileCanvas.h"

namespace art::patterns {

Tile marble()
{
    constexpr int kSize = 160;  // 80 doll units
    const Rgba vein = hex(0x76737f), cloud = hex(0xb8b5be);
    const FractalNoise main(2, 5, 5), fine(3, 4, 23), fading(3, 2, 47), clouds(4, 3, 61);
    TileCanvas canvas(kSize, kSize);
    canvas.paint([&](double x, double y) {
        const double u = x / kSize, v = y / kSize;
        // Veins follow the zero lines of fractal noise: wandering, branching, never straight.
        const double n1 = main.at(u, v), n2 = fine.at(u, v);
        const double weight = 0.6 + 0.4 * fading.at(u, v);  // veins fade in and out
        const double veins = weight * (0.8 * std::exp(-std::pow(n1 / 0.026, 2)) + 0.18 * std::exp(-std::pow(n1 / 0.09, 2))) +
                             0.25 * std::exp(-std::pow(n2 / 0.014, 2));
        const double haze = 0.06 + 0.05 * clouds.at(u, v);
        const double alpha = std::clamp(haze + veins, 0.0, 1.0);
        Rgba c = mix(cloud, vein, std::clamp(veins / std::max(alpha, 1e-6), 0.0, 1.0));
        c.a = uint8_t(std::lround(alpha * 255));
        return c;
    });
    return canvas.surface();
}

}  // namespace art::patterns
