// The headbands: six styles arching over the top of the head (about y 20 at the crown) down to
// the temples, where the band goes round behind the hair; narrow enough that the hair shows
// above and below it. `shapes` and `lines` are the band and what is made of it (a bow, a tiara's
// crown, cat ears); `stuff` holds what keeps its own colours whatever the tint: flowers, pearls,
// gems, the inside of the ears, gold stars.
#include "art/wardrobe/Wardrobe.h"

#include <cmath>

#include "art/wardrobe/AccessoryKit.h"
#include "art/wardrobe/WardrobeKit.h"

namespace art::wardrobe {

namespace {

namespace j = jewels;

// The band's centre line, from the left temple over the crown to the right temple.
const std::vector<Point>& arch()
{
    static const std::vector<Point> points = {{-57, 82}, {-53, 54}, {-38, 31}, {0, 20}, {38, 31}, {53, 54}, {57, 82}};
    return points;
}

// A band of `width` whose ends narrow a little where it turns round behind the hair.
std::function<double(double)> bandWidth(double width)
{
    return [width](double t) {
        const double e = std::min(1.0, std::min(t, 1 - t) / 0.1);
        return width / 2 * (0.6 + 0.4 * std::sqrt(e));
    };
}

// The band, its outline broken over [gapFrom, gapTo] where something covers it.
void bandOver(const Zone& z, double width, double gapFrom = 2, double gapTo = 2)
{
    const auto w = bandWidth(width);
    z.fillOnly(bandAlong(arch(), w));
    z.shade(bandAlong(arch(), [&](double t) { return w(t) * 0.35; }).translated(0, width * 0.28), 0.16);
    Path outline = bandEdges(arch(), w, 0, std::min(gapFrom, 1.0));
    if (gapTo < 1) outline.append(bandEdges(arch(), w, gapTo, 1));
    outline.append(bandCap(arch(), w, 0)).append(bandCap(arch(), w, 1));
    z.stroke(outline);
}

AccessoryDesign flowerCrown()
{
    AccessoryDesign h;
    bandOver(Zone::first(h, Palette::from(hex(0xa3cf8e), hex(0x5a8b4a))), 4);
    const Rgba petals[] = {j::kPetalPink, j::kPetalWhite, j::kPetalPeach};
    for (int i = 0; i < 8; ++i) {
        const double t = 0.12 + 0.76 * i / 7;
        const Point dir = directionAlong(arch(), t);
        const Point at = pointAlong(arch(), t);
        if (i < 7) {
            const Point mid = pointAlong(arch(), t + 0.055);
            leaf(h.stuff, mid, {mid.x + dir.y * 7 + dir.x * 4, mid.y - dir.x * 7 + dir.y * 4}, 4, j::kLeaf);
        }
        flower(h.stuff, at, i % 2 == 0 ? 7.5 : 6.2, petals[i % 3], j::kHeart, 5, i * 0.6);
    }
    return h;
}

AccessoryDesign pearls()
{
    AccessoryDesign h;
    bandOver(Zone::first(h, Palette::from(hex(0xdccff2), hex(0x8370b2))), 6.5);
    for (int i = 0; i <= 22; ++i) pearl(h.stuff, pointAlong(arch(), 0.06 + 0.88 * i / 22), i % 2 ? 2.3 : 2.9);
    return h;
}

AccessoryDesign tiara()
{
    AccessoryDesign h;
    const Zone metal = Zone::first(h, Palette::from(hex(0xefd89c), hex(0xa4803a)));
    // The crown: five peaks over the front of the band, the middle one the tallest.
    Path crown;
    crown.moveTo({-30, 29});
    const Point peaks[] = {{-24, 15}, {-12, 10}, {0, 1.5}, {12, 10}, {24, 15}};
    const Point dips[] = {{-18, 22}, {-6, 17}, {6, 17}, {18, 22}};
    for (int i = 0; i < 5; ++i) {
        crown.curveTo({peaks[i].x - 2.5, peaks[i].y + 4}, peaks[i]);
        crown.curveTo({peaks[i].x + 2.5, peaks[i].y + 4}, i < 4 ? dips[i] : Point{30, 29});
    }
    crown.cubicTo({20, 25}, {-20, 25}, {-30, 29}).close();
    metal.fillOnly(crown);
    bandOver(metal, 3.6);
    metal.stroke(crown, kOutline);
    for (int i = 0; i < 5; ++i) {
        Path scroll;  // filigree curls inside each peak
        scroll.moveTo({peaks[i].x - 3, peaks[i].y + 9}).curveTo({peaks[i].x, peaks[i].y + 4}, {peaks[i].x + 3, peaks[i].y + 9});
        metal.stroke(scroll, 1, 0.6);
    }
    gem(h.stuff, {0, 14}, 4.2, j::kRose);
    for (double x : {-12.0, 12.0}) gem(h.stuff, {x, 19}, 2.8, j::kSky);
    for (double x : {-24.0, 24.0}) gem(h.stuff, {x, 22.5}, 2.2, j::kLilac);
    for (Point p : peaks) pearl(h.stuff, p, 1.6);
    return h;
}

AccessoryDesign bow()
{
    AccessoryDesign h;
    const Zone z = Zone::first(h, Palette::from(hex(0xf6a4a4), hex(0xb6525d)));
    // A wide band with a big bow over its left side, the band's outline broken under the bow.
    const double tBow = 0.3;
    bandOver(z, 9, tBow - 0.1, tBow + 0.1);
    const Point at = pointAlong(arch(), tBow);
    const Point dir = directionAlong(arch(), tBow);
    const double angle = std::atan2(dir.y, dir.x);
    const stage::Matrix place{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), at.x, at.y};
    Path loop;
    loop.moveTo({2, -1}).cubicTo({8, -16}, {24, -16}, {23, -3}).cubicTo({22, 8}, {9, 10}, {2, 2}).close();
    Path fold;
    fold.moveTo({5, -2}).cubicTo({10, -7}, {15, -8}, {19, -6});
    z.part(withMirror(loop).transformed(place)).stroke(withMirror(fold).transformed(place), 1, 0.5);
    z.shade(withMirror(Path::ellipse({15, 3}, 6, 2.5)).transformed(place), 0.2);
    const Path knot = Path::ellipse({0, 0}, 4.6, 5.2).transformed(place);
    z.part(knot);
    gem(h.stuff, at, 2.6, j::kPetalWhite);
    return h;
}

AccessoryDesign catEars()
{
    AccessoryDesign h;
    const Zone z = Zone::first(h, Palette::from(hex(0x6f5b72), hex(0x3a2d3e)));
    for (double t : {0.3, 0.7}) {
        // An ear rising from the band's top edge, its base tucked under the band.
        const Point base = pointAlong(arch(), t), dir = directionAlong(arch(), t);
        const Point up{dir.y, -dir.x};
        auto at = [&](double along, double out) { return Point{base.x + dir.x * along + up.x * out, base.y + dir.y * along + up.y * out}; };
        Path ear;
        ear.moveTo(at(-11, 1)).cubicTo(at(-9, 8), at(-5, 17), at(-1, 21)).cubicTo(at(1, 22), at(3, 21), at(4, 19));
        ear.cubicTo(at(7, 13), at(10, 6), at(11, 1));
        Path filled = ear;
        z.fillOnly(filled.lineTo(at(11, -2)).lineTo(at(-11, -2)).close());
        z.stroke(ear);
        Path inner;
        inner.moveTo(at(-6, 3)).cubicTo(at(-5, 9), at(-2, 14), at(0, 16)).cubicTo(at(3, 12), at(5, 8), at(6, 3)).close();
        fillAndStroke(h.stuff, inner, hex(0xf7b4c8), 0.8, hex(0xd47d98));
    }
    bandOver(z, 6);
    return h;
}

AccessoryDesign stars()
{
    AccessoryDesign h;
    const Zone z = Zone::first(h, Palette::from(hex(0xb9c6f3), hex(0x5767ad)));
    bandOver(z, 4.6);
    // Three stars on springy wires over the crown.
    const struct { double t; Point star; double r; } bobbles[] = {{0.36, {-20, 8}, 5.5}, {0.5, {0, 7}, 6.5}, {0.64, {20, 8}, 5.5}};
    for (const auto& b : bobbles) {
        const Point from = pointAlong(arch(), b.t);
        Path wire;
        wire.moveTo(from).cubicTo({from.x + 3, from.y - 4}, {b.star.x - 3, b.star.y + 8}, {b.star.x, b.star.y + b.r * 0.5});
        z.stroke(wire, 1.2, 1);
        goldStar(h.stuff, b.star, b.r, b.star.x * 0.01);
    }
    return h;
}

}  // namespace

const Layer& headbands()
{
    static const Layer layer = accessoryLayer(kStuffSubs, {flowerCrown(), pearls(), tiara(), bow(), catEars(), stars()});
    return layer;
}

}  // namespace art::wardrobe
