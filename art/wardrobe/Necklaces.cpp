// The necklaces: six styles round the neck, each leaving the neck's sides (x +-14.5, y 160 to
// 168, where it goes round behind) and lying on the chest down to about 230. `shapes` holds the
// beads, pendants and bands, `lines` their outlines, shading and the fine chains, so a tint gives
// the chain the line colour and what hangs on it the fill colour.
#include "art/wardrobe/Wardrobe.h"

#include <cmath>

#include "art/wardrobe/AccessoryKit.h"
#include "art/wardrobe/WardrobeKit.h"

namespace art::wardrobe {

namespace {

// A symmetric drape through the right half's points, from the neck's side to the front (x 0
// last), as a list from the left side over the front to the right side.
std::vector<Point> drape(std::vector<Point> rightHalf)
{
    std::vector<Point> out;
    const size_t n = rightHalf.size();
    for (size_t i = 0; i < n; ++i) out.push_back({-rightHalf[i].x, rightHalf[i].y});
    for (size_t i = n - 1; i-- > 0;) out.push_back(rightHalf[i]);
    return out;
}

// The bead sitting at fraction t along a drape, shaded as a ball.
void bead(const Zone& z, Point c, double r)
{
    z.part(Path::ellipse(c, r, r), std::max(0.6, r * 0.24));
    Path crescent;
    crescent.moveTo({c.x - r * 0.8, c.y + r * 0.3}).cubicTo({c.x - r * 0.3, c.y + r * 1.05}, {c.x + r * 0.7, c.y + r * 0.8},
                                                            {c.x + r * 0.85, c.y});
    crescent.cubicTo({c.x + r * 0.5, c.y + r * 0.45}, {c.x - r * 0.2, c.y + r * 0.7}, {c.x - r * 0.8, c.y + r * 0.3}).close();
    z.shade(crescent, 0.3);
}

AccessoryDesign choker()
{
    AccessoryDesign n;
    const Zone z = Zone::first(n, Palette::from(hex(0x7d6190), hex(0x3f2d4d)));
    Path band;
    band.moveTo({-14.9, 157}).cubicTo({-8, 159.5}, {8, 159.5}, {14.9, 157});
    band.lineTo({14.9, 165}).cubicTo({8, 167.5}, {-8, 167.5}, {-14.9, 165}).close();
    z.part(band);
    Path sheen;
    sheen.moveTo({-13, 162.3}).cubicTo({-6, 164.5}, {6, 164.5}, {13, 162.3});
    z.stroke(sheen, 0.8, 0.35);
    z.part(ring({0, 169}, 1.8, 0.9), 0.8).part(heart({0, 175.5}, 9), 1.2);
    z.shade(heart({0.8, 176.5}, 5), 0.25);
    return n;
}

AccessoryDesign pearlStrand()
{
    AccessoryDesign n;
    const Zone z = Zone::first(n, Palette::from(hex(0xfbf5ee), hex(0xae9784)));
    const std::vector<Point> curve = drape({{14.6, 166}, {17.5, 180}, {12, 193}, {0, 197.5}});
    const int count = 23;
    for (int i = 0; i < count; ++i) bead(z, pointAlong(curve, (i + 0.5) / count), i == count / 2 ? 3.2 : 2.6);
    return n;
}

AccessoryDesign pendant()
{
    AccessoryDesign n;
    const Zone z = Zone::first(n, Palette::from(hex(0xa8dcd6), hex(0x3f8580)));
    z.stroke(smoothRun(drape({{14.6, 165}, {19, 185}, {10.5, 208}, {0, 214}})), 1.1, 1);
    z.part(ring({0, 215}, 1.9, 0.9), 0.8);
    const Path stone = drop({0, 216.5}, 11, 17);
    z.part(stone, 1.3);
    Path facet;
    facet.moveTo({0, 219}).lineTo({-2.6, 229}).moveTo({0, 219}).lineTo({2.6, 229}).moveTo({-4.4, 226}).lineTo({4.4, 226});
    z.stroke(facet, 0.7, 0.45);
    z.shade(drop({1.6, 222}, 5, 10), 0.2);
    return n;
}

AccessoryDesign layered()
{
    AccessoryDesign n;
    const Zone z = Zone::first(n, Palette::from(hex(0xf1d38e), hex(0x9c7a33)));
    const struct { std::vector<Point> half; double coin; } strands[] = {
        {{{14.6, 163}, {16, 174}, {9, 182}, {0, 184.5}}, 2.2},
        {{{14.6, 166}, {18.5, 184}, {11, 198}, {0, 201}}, 3},
        {{{14.6, 168}, {20.5, 192}, {12, 214}, {0, 219}}, 3.8},
    };
    for (const auto& s : strands) {
        z.stroke(smoothRun(drape(s.half)), 1, 1);
        const double y = s.half.back().y;
        z.part(Path::ellipse({0, y + s.coin + 0.6}, s.coin, s.coin), 1);
        z.shade(Path::ellipse({0.6, y + s.coin + 1.1}, s.coin * 0.55, s.coin * 0.55), 0.25);
    }
    return n;
}

AccessoryDesign bib()
{
    AccessoryDesign n;
    const Zone z = Zone::first(n, Palette::from(hex(0xf4b8a2), hex(0xa95e4d)));
    const std::vector<Point> upper = drape({{14.6, 165}, {17.5, 176}, {10, 185}, {0, 187}});
    const std::vector<Point> lower = drape({{17, 176}, {18.5, 190}, {10, 202}, {0, 205}});
    z.stroke(smoothRun(upper), 1.2, 1);
    // A fringe of petals hanging from the upper row, a row of beads over it.
    const int petals = 9;
    for (int i = 0; i < petals; ++i) {
        const double t = 0.16 + 0.68 * i / (petals - 1);
        const Point top = pointAlong(upper, t), bottom = pointAlong(lower, t);
        const double len = std::hypot(bottom.x - top.x, bottom.y - top.y) + 6;
        const double angle = std::atan2(bottom.y - top.y, bottom.x - top.x) - M_PI / 2;
        const Path petal = drop({0, 0}, 6.4, len).transformed(
            stage::Matrix{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), top.x, top.y});
        z.part(petal, 1.1);
    }
    const int beads = 10;
    for (int i = 0; i <= beads; ++i) bead(z, pointAlong(upper, 0.13 + 0.74 * i / beads), 2);
    return n;
}

AccessoryDesign lariat()
{
    AccessoryDesign n;
    const Zone z = Zone::first(n, Palette::from(hex(0xc7b6ee), hex(0x5e4c98)));
    z.stroke(smoothRun(drape({{14.6, 165}, {17, 182}, {7, 196}, {0, 198}})), 1.1, 1);
    Path drop1;
    drop1.moveTo({0, 202}).cubicTo({0.6, 208}, {-0.4, 214}, {0, 219});
    z.stroke(drop1, 1.1, 1);
    z.part(ring({0, 199.5}, 3.2, 1.7), 1);
    // A tassel at the end of the drop.
    Path tassel;
    tassel.moveTo({-1.8, 221}).cubicTo({-2.8, 226}, {-4.2, 230}, {-4, 234});
    for (int i = 1; i <= 5; ++i) tassel.lineTo({-4 + 8.0 * i / 5, i % 2 ? 232.8 : 234.5});
    tassel.cubicTo({4.2, 230}, {2.8, 226}, {1.8, 221}).close();
    z.part(tassel, 1);
    for (double x : {-1.6, 0.0, 1.6}) {
        Path thread;
        thread.moveTo({x * 0.6, 224}).lineTo({x * 1.5, 232.5});
        z.stroke(thread, 0.6, 0.5);
    }
    z.part(Path::ellipse({0, 220.5}, 2.4, 1.8), 0.9);
    return n;
}

}  // namespace

const Layer& necklaces()
{
    static const Layer layer = accessoryLayer(kPlainSubs, {choker(), pearlStrand(), pendant(), layered(), bib(), lariat()});
    return layer;
}

}  // namespace art::wardrobe
