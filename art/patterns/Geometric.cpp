// Geometric tiles: the tumbling-blocks cubes, polka dots, the plaid's broad bands and its fine
// overcheck, and a triangle lattice (the geometric layer under the marble). Lattices are sized
// so whole cells fill the tile; where the ideal cell is not a whole number of pixels the cell is
// stretched by under one percent rather than let the tile break at its edge.
#include "art/patterns/PatternTiles.h"

#include <cmath>

#include "art/kit/Palette.h"
#include "art/patterns/TileCanvas.h"

namespace art::patterns {

namespace {

stage::GraphicsData polygons(std::initializer_list<std::initializer_list<Point>> shapes)
{
    stage::GraphicsData g;
    for (const auto& points : shapes) {
        g.beginFill(hex(0xffffff));
        bool first = true;
        for (const Point& p : points) {
            if (first) g.moveTo(p.x, p.y);
            else g.lineTo(p.x, p.y);
            first = false;
        }
        g.closePath().endFill();
    }
    return g;
}

}  // namespace

// Tumbling blocks: pointy-topped hexagons 20 doll units from centre to corner, each split into
// a light top, a middle left and a dark right face. The faces differ in opacity as well as in
// colour, so a single tint still reads as lit from above and the left.
Tile biggerCube()
{
    constexpr int kWidth = 70, kHeight = 120;  // one hexagon across, two rows of hexagons down
    constexpr double kHalf = kWidth / 2.0, kCorner = 40;
    auto faces = [&](auto face) {
        stage::GraphicsData g;
        for (Point c : {Point{0, 0}, Point{kHalf, kHeight / 2.0}}) g.append(face(c));
        return Coverage::of(kWidth, kHeight, g);
    };
    const Coverage top = faces([&](Point c) {
        return polygons({{c, {c.x - kHalf, c.y - kCorner / 2}, {c.x, c.y - kCorner}, {c.x + kHalf, c.y - kCorner / 2}}});
    });
    const Coverage left = faces([&](Point c) {
        return polygons({{c, {c.x, c.y + kCorner}, {c.x - kHalf, c.y + kCorner / 2}, {c.x - kHalf, c.y - kCorner / 2}}});
    });
    // The right faces are what the others leave, so the three meet without a hairline.
    Coverage right(kWidth, kHeight, 1);
    right.cut(top).cut(left);
    TileCanvas canvas(kWidth, kHeight);
    canvas.add(top, hex(0xfff1da), 0.35);
    canvas.add(left, hex(0xe39a5b), 0.7);
    canvas.add(right, hex(0x96522f), 1);
    return canvas.surface();
}

// Polka dots of three doll units' radius in a staggered grid nine doll units apart.
Tile dots()
{
    constexpr int kSize = 36;
    stage::GraphicsData g;
    g.beginFill(hex(0xffffff)).drawCircle(9, 9, 5.5).drawCircle(27, 27, 5.5).endFill();
    TileCanvas canvas(kSize, kSize);
    canvas.paint(Coverage::of(kSize, kSize, g), hex(0xd25c7c));
    return canvas.surface();
}

namespace {

// The plaid's sett: 48 doll units, the same across and down, so the checks are square.
constexpr int kSett = 96;

struct SettBand {
    double centre, width, alpha;
};

// The alpha of bands that cross: the horizontal and the vertical runs of the sett laid over
// each other, so a crossing is denser than either.
Coverage crossing(std::initializer_list<SettBand> bands, double twill)
{
    auto run = [&](double t) {
        double a = 0;
        for (const SettBand& b : bands) {
            const double c = b.alpha * bandCoverage(periodicDistance(t, b.centre, kSett), b.width / 2);
            a = a + c - a * c;
        }
        return a;
    };
    return Coverage::of(kSett, kSett, [&](double x, double y) {
        const double across = run(x), down = run(y);
        // A woven twill: a faint diagonal rib, one in four pixels, over the bands.
        const double rib = 1 + twill * std::sin((x - y) * M_PI / 2);
        return (across + down - across * down) * rib;
    });
}

}  // namespace

// The plaid's second layer: the fine overcheck over the bands, navy lines and a golden pin.
Tile plaid1()
{
    TileCanvas canvas(kSett, kSett);
    canvas.paint(crossing({{0, 3.5, 1}, {48, 2.4, 1}}, 0), hex(0x24365e), 0.9);
    canvas.paint(crossing({{24, 1.4, 1}, {72, 1.4, 1}}, 0), hex(0xf2c94c), 0.95);
    return canvas.surface();
}

// The plaid's first layer: the broad bands, a wide one and a narrow one, denser where they cross.
Tile plaid2()
{
    TileCanvas canvas(kSett, kSett);
    canvas.paint(crossing({{0, 34, 0.5}, {48, 12, 0.38}}, 0.1), hex(0xb03a48));
    return canvas.surface();
}

// A lattice of triangles 20 doll units a side in fine gold lines, some triangles veiled in gold.
Tile geom()
{
    constexpr int kWidth = 80, kHeight = 70;  // two triangles across, two rows down
    constexpr double kSide = 40, kRow = kHeight / 2.0;
    const double slope = std::hypot(kSide / 2, kRow);
    // Signed distances to the two diagonal families, which repeat every `spacing` pixels.
    const double spacing = kSide * kRow / slope;
    const Coverage lines = Coverage::of(kWidth, kHeight, [&](double x, double y) {
        const double rising = (x * kRow - y * kSide / 2) / slope, falling = (x * kRow + y * kSide / 2) / slope;
        double a = bandCoverage(periodicDistance(y, 0, kRow), 0.65);
        for (double d : {periodicDistance(rising, 0, spacing), periodicDistance(falling, 0, spacing)}) {
            const double c = bandCoverage(d, 0.65);
            a = a + c - a * c;
        }
        return a;
    });
    TileCanvas canvas(kWidth, kHeight);
    canvas.paint(Coverage::of(kWidth, kHeight, polygons({{{0, 0}, {kSide, 0}, {kSide / 2, kRow}}})), hex(0xc8a050), 0.22);
    canvas.paint(Coverage::of(kWidth, kHeight, polygons({{{60, kRow}, {80, kHeight}, {40, kHeight}}})), hex(0xc8a050), 0.5);
    canvas.paint(lines, hex(0xb8903e));
    stage::GraphicsData knots;
    knots.beginFill(hex(0xffffff)).drawCircle(0, 0, 2.2).drawCircle(40, 0, 2.2).drawCircle(20, kRow, 2.2).drawCircle(60, kRow, 2.2).endFill();
    canvas.paint(Coverage::of(kWidth, kHeight, knots), hex(0xb8903e));
    return canvas.surface();
}

}  // namespace art::patterns
