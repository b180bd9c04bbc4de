// The foil is a field, not a drawing: a brightness made of broad sheens (diagonal bands of
// light, whole periods across the tile), the facets of crumpled leaf and a fine grain, mapped
// through a ramp from shadowed to glinting gold.
#include "art/patterns/GoldFoil.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/kit/Palette.h"
#include "art/patterns/Motifs.h"
#include "art/patterns/PeriodicNoise.h"
#include "art/patterns/TileCanvas.h"
#include "assets/PatternContract.h"

namespace art::patterns {

namespace {

constexpr int kSize = 128;  // 64 doll units

// Shadow to glint; t in 0..1.
Rgba foilRamp(double t)
{
    struct Stop {
        double at;
        Rgba colour;
    };
    static const Stop stops[] = {{0.0, hex(0x7a5a1c)}, {0.3, hex(0xb58a33)}, {0.55, hex(0xd9b45a)},
                                 {0.8, hex(0xf2dc98)}, {1.0, hex(0xfff6d8)}};
    t = std::clamp(t, 0.0, 1.0);
    for (size_t i = 1; i < std::size(stops); ++i)
        if (t <= stops[i].at) return mix(stops[i - 1].colour, stops[i].colour, (t - stops[i - 1].at) / (stops[i].at - stops[i - 1].at));
    return stops[std::size(stops) - 1].colour;
}

// Crumpled foil: facets around jittered points on a lattice that wraps with the tile, each
// turned a little to the light. Near the line between two facets their shades blend over about
// a pixel, so the creases are crisp but never stepped.
class Facets {
public:
    explicit Facets(int cells) : m_cells(cells)
    {
        Dice dice(29);
        for (int i = 0; i < cells * cells; ++i)
            m_points.push_back({(i % cells + dice.between(0.15, 0.85)) / cells, (i / cells + dice.between(0.15, 0.85)) / cells,
                                dice.between(-1, 1), dice.between(0, 2 * M_PI)});
    }

    // The shade of the facet at (u, v), -1..1, blended across creases `soft` wide (in tiles).
    double shade(double u, double v, double soft) const
    {
        double d1 = 1e9, d2 = 1e9, s1 = 0, s2 = 0;
        const int cx = int(std::floor(u * m_cells)), cy = int(std::floor(v * m_cells));
        for (int j = -2; j <= 2; ++j)
            for (int i = -2; i <= 2; ++i) {
                const int gx = cx + i, gy = cy + j;
                const int wx = ((gx % m_cells) + m_cells) % m_cells, wy = ((gy % m_cells) + m_cells) % m_cells;
                const Seed& p = m_points[size_t(wy * m_cells + wx)];
                const double px = p.u + double(gx - wx) / m_cells, py = p.v + double(gy - wy) / m_cells;
                const double d = std::hypot(u - px, v - py);
                // Each facet is tilted: its shade runs across it as well.
                const double s = p.shade + 0.6 * m_cells * ((u - px) * std::cos(p.tilt) + (v - py) * std::sin(p.tilt));
                if (d < d1) {
                    d2 = d1, s2 = s1;
                    d1 = d, s1 = s;
                } else if (d < d2) {
                    d2 = d, s2 = s;
                }
            }
        const double t = std::clamp((d2 - d1) / soft, 0.0, 1.0);
        return s1 * (0.5 + 0.5 * t) + s2 * (0.5 - 0.5 * t);
    }

private:
    struct Seed {
        double u, v, shade, tilt;
    };
    int m_cells;
    std::vector<Seed> m_points;
};

std::shared_ptr<const stage::Surface> drawFoil()
{
    const Facets facets(9);
    const FractalNoise grainNoise(16, 2, 91);
    TileCanvas canvas(kSize, kSize);
    canvas.paint([&](double x, double y) {
        const double u = x / kSize, v = y / kSize;
        // Broad sheens: a light band along the tile's diagonal and a fainter ripple across it.
        const double sheen = 0.46 + 0.36 * std::sin(2 * M_PI * (u + v)) + 0.08 * std::sin(2 * M_PI * (3 * u - 2 * v) + 1.3);
        const double facet = facets.shade(u, v, 1.2 / kSize);
        const double grain = grainNoise.at(u, v) * 0.05;
        return foilRamp(sheen + 0.16 * facet + grain);
    });
    return canvas.surface();
}

}  // namespace

const std::shared_ptr<const stage::Surface>& goldFoil()
{
    static const std::shared_ptr<const stage::Surface> foil = drawFoil();
    return foil;
}

stage::BitmapFill goldFoilFill()
{
    const double s = assets::patterns::kTileScale;
    return stage::BitmapFill{goldFoil(), std::string(kGoldFoilKey), stage::Matrix::scaling(s, s), stage::Repeat::Yes,
                             stage::Smoothing::On};
}

}  // namespace art::patterns
