// Smooth noise that repeats with the tile: gradient noise on a lattice of whole cells across
// the tile, so the value at one edge continues at the opposite edge. The fields of the marble's
// veins and the foil's crinkle are sums of it at finer and finer lattices (fractal noise).
// Peers: TileCanvas.h.
#pragma once

#include <cstdint>
#include <vector>

namespace art::patterns {

class PeriodicNoise {
public:
    // `cellsX` x `cellsY` lattice cells across the tile; the seed picks the field.
    PeriodicNoise(int cellsX, int cellsY, uint32_t seed);
    // u, v: the position across the tile, 0..1 (any value; it repeats every 1). About -1..1.
    double at(double u, double v) const;

private:
    double gradientDot(int ix, int iy, double dx, double dy) const;
    int m_cellsX, m_cellsY;
    std::vector<double> m_gradients;  // x, y per lattice corner
};

// Fractal noise: `octaves` layers of PeriodicNoise from `cells` x `cells` up, each at twice the
// lattice and half the weight; about -1..1.
class FractalNoise {
public:
    FractalNoise(int cells, int octaves, uint32_t seed);
    double at(double u, double v) const;

private:
    std::vector<PeriodicNoise> m_octaves;
};

}  // namespace art::patterns
