/*
 * Stores one unit gradient per lattice corner, then blends the four corners around a queried
 * position. Corner indices wrap, so the field repeats with the tile. The fractal sum repeats too,
 * since each octave has a whole number of cells.
 */
#include "art/patterns/PeriodicNoise.h"

#include <algorithm>
#include <cmath>

namespace art::patterns {

namespace {

uint32_t hash(uint32_t x, uint32_t y, uint32_t seed)
{
    uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// Slope and curvature are zero at 0 and 1, so neighbouring cells join without creases.
double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

// At least one cell each way, since gradientDot() takes remainders by these counts.
PeriodicNoise::PeriodicNoise(int cellsX, int cellsY, uint32_t seed)
    : m_cellsX(std::max(1, cellsX)), m_cellsY(std::max(1, cellsY))
{
    m_gradients.reserve(size_t(m_cellsX) * size_t(m_cellsY) * 2);
    for (int y = 0; y < m_cellsY; ++y)
        for (int x = 0; x < m_cellsX; ++x) {
            const double angle = double(hash(uint32_t(x), uint32_t(y), seed) % 4096u) / 4096.0 * 2 * M_PI;
            m_gradients.push_back(std::cos(angle));
            m_gradients.push_back(std::sin(angle));
        }
}

// The remainder of a negative index is negative, hence the second step: with 5 cells, -1 becomes
// 4.
double PeriodicNoise::gradientDot(int ix, int iy, double dx, double dy) const
{
    // The lattice wraps, so the corners one tile apart share their gradients.
    const int wx = ((ix % m_cellsX) + m_cellsX) % m_cellsX, wy = ((iy % m_cellsY) + m_cellsY) % m_cellsY;
    const double* g = &m_gradients[(size_t(wy) * size_t(m_cellsX) + size_t(wx)) * 2];
    return g[0] * dx + g[1] * dy;
}

double PeriodicNoise::at(double u, double v) const
{
    const double x = u * m_cellsX, y = v * m_cellsY;
    // Floor, not truncation, keeps fx and fy in 0..1 for negative positions.
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const double fx = x - ix, fy = y - iy;
    const double n00 = gradientDot(ix, iy, fx, fy), n10 = gradientDot(ix + 1, iy, fx - 1, fy);
    const double n01 = gradientDot(ix, iy + 1, fx, fy - 1), n11 = gradientDot(ix + 1, iy + 1, fx - 1, fy - 1);
    const double sx = fade(fx), sy = fade(fy);
    const double top = n00 + (n10 - n00) * sx, bottom = n01 + (n11 - n01) * sx;
    // Unit gradients peak at sqrt(1/2) in a cell's middle; this scales that to 1.
    return std::sqrt(2.0) * (top + (bottom - top) * sy);
}

FractalNoise::FractalNoise(int cells, int octaves, uint32_t seed)
{
    // Each octave gets its own seed, so the layers don't share a gradient pattern.
    for (int o = 0; o < octaves; ++o) m_octaves.emplace_back(cells << o, cells << o, seed + uint32_t(o) * 7919u);
}

double FractalNoise::at(double u, double v) const
{
    double sum = 0, weight = 1, total = 0;
    for (const PeriodicNoise& octave : m_octaves) {
        sum += weight * octave.at(u, v);
        total += weight;
        weight *= 0.5;
    }
    // Dividing by the total weight (1.75 for three octaves) keeps the range of a single layer; it
    // needs at least one octave.
    return sum / total;
}

}  // namespace art::patterns
