// Sparkles: four-point glints and round sequins. Each garment's variant lays them out for its
// shape: trails of glints running down the legs, sequinned bands around a skirt, a scattered
// starry sky for tops, a fine glitter for sleeves and gloves. The second layer, over any of
// them, is white twinkles with a soft glow.
#include "art/patterns/PatternTiles.h"

#include <cmath>
#include <vector>

#include "art/kit/Palette.h"
#include "art/patterns/Motifs.h"
#include "art/patterns/TileCanvas.h"

namespace art::patterns {

namespace {

const Rgba kGoldGlint = hex(0xf3d27c);

// One sparkle: a glint of `radius` (with a smaller cross glint for the larger ones), or a round
// sequin when `round`.
struct Glint {
    Point at;
    double radius;
    bool round = false;
    double alpha = 1;
};

Tile glinting(int width, int height, const std::vector<Glint>& glints, Rgba colour)
{
    TileCanvas canvas(width, height);
    for (const Glint& s : glints) {
        stage::GraphicsData g;
        if (s.round) {
            g.beginFill(hex(0)).drawCircle(s.at.x, s.at.y, s.radius).endFill();
        } else {
            fill(g, sparkle(s.at, s.radius), hex(0));
            if (s.radius > 4.5) fill(g, sparkle(s.at, s.radius * 0.45, M_PI / 4, 0.2), hex(0));
        }
        canvas.paint(Coverage::of(width, height, g), colour, s.alpha);
    }
    return canvas.surface();
}

// A scatter of glints and sequins whose sizes the dice pick between the bounds.
std::vector<Glint> scattered(int width, int height, int count, double gap, uint32_t seed, double small, double large,
                             double roundShare)
{
    Dice dice(seed + 1);
    std::vector<Glint> out;
    for (const Point& p : scatter(width, height, count, gap, seed)) {
        const bool round = dice.next() < roundShare;
        const double r = round ? dice.between(0.9, 1.6) : dice.between(small, large);
        out.push_back({p, r, round, dice.between(0.75, 1.0)});
    }
    return out;
}

}  // namespace

// Trails of glints running down the legs, one large and one small by turns, with sequins in a
// finer trail beside them.
Tile pantsSparkles()
{
    std::vector<Glint> glints;
    for (int k = 0; k < 4; ++k) {
        glints.push_back({{12, 10 + 20.0 * k}, k % 2 ? 3.2 : 5.5});
        glints.push_back({{31, 20 + 20.0 * k}, 1.3, true, 0.9});
    }
    return glinting(40, 80, glints, kGoldGlint);
}

// Sequinned bands around a skirt: a band of glints and a band of sequins.
Tile skirtSparkles()
{
    std::vector<Glint> glints;
    for (int k = 0; k < 4; ++k) {
        glints.push_back({{10 + 20.0 * k, 12}, k % 2 ? 3.5 : 6});
        glints.push_back({{20 + 20.0 * k, 12}, 1.2, true});
        glints.push_back({{20.0 * k, 31}, 1.5, true, 0.9});
        glints.push_back({{10 + 20.0 * k, 31}, 2.6});
    }
    return glinting(80, 40, glints, kGoldGlint);
}

// A starry scatter for tops: glints from small to bold, a few sequins.
Tile topSparkles()
{
    return glinting(80, 80, scattered(80, 80, 14, 15, 7, 2.5, 8, 0.3), kGoldGlint);
}

// Fine glitter for sleeves and gloves.
Tile sparkles()
{
    return glinting(48, 48, scattered(48, 48, 12, 9, 3, 2, 4.2, 0.5), kGoldGlint);
}

// White twinkles, each with a soft glow around it, over any of the above.
Tile sparkles2()
{
    constexpr int kSize = 64;
    const std::vector<Glint> twinkles = scattered(kSize, kSize, 7, 18, 11, 2.2, 4.8, 0);
    TileCanvas canvas(kSize, kSize);
    canvas.paint(Coverage::of(kSize, kSize,
                              [&](double x, double y) {
                                  double a = 0;
                                  for (const Glint& t : twinkles) {
                                      double dx = std::abs(x - t.at.x), dy = std::abs(y - t.at.y);
                                      dx = std::min(dx, kSize - dx);
                                      dy = std::min(dy, kSize - dy);
                                      const double glow = 0.3 * std::exp(-(dx * dx + dy * dy) / (t.radius * t.radius * 1.6));
                                      a = a + glow - a * glow;
                                  }
                                  return a;
                              }),
                 hex(0xffffff));
    for (const Glint& t : twinkles) {
        stage::GraphicsData g;
        fill(g, sparkle(t.at, t.radius, 0, 0.13), hex(0));
        canvas.paint(Coverage::of(kSize, kSize, g), hex(0xffffff));
    }
    return canvas.surface();
}

}  // namespace art::patterns
