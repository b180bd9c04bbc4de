// The magical creatures of panel 16's third tab, a little larger than the pets (about 52 units
// wide and 64 high): a unicorn, a baby dragon, a winged kitten, a narwhal, a phoenix chick and a
// star fox. Horns and stars are `stuff`, so they stay gold and pearl whatever the colours.
// Peers: AnimalKit.h.
#include <cmath>

#include "art/draggies/AnimalKit.h"
#include "art/kit/Palette.h"

namespace art::draggies {

namespace {

using namespace animal;

// A spiral horn from its base to its tip, in pearl or gold.
void horn(GraphicsData& g, Point base, Point tip, double width, Rgba fill, Rgba line)
{
    // Base and tip must differ: with len at zero the division below yields values that are not
    // numbers.
    const double dx = tip.x - base.x, dy = tip.y - base.y, len = std::hypot(dx, dy);
    // The vector across the horn, half its width long. For the unicorn's horn, from {0, -25} to
    // {1, -41} and 6.5 wide, it is about {3.24, 0.20}; adding and subtracting it gives the two
    // base corners.
    const Point n{-dy / len * width / 2, dx / len * width / 2};
    Loop h = rounded({{base.x + n.x, base.y + n.y}, tip, {base.x - n.x, base.y - n.y}}, 1.2);
    fillLoop(g, h, fill);
    strokeLoop(g, h, 1.1, line);
    // The horn narrows in proportion to 1 - t, and the factor 0.9 keeps the bands just inside its
    // edges: at t = 0.25 a band spans 0.675 of the base width. Shifting one end by 6 per cent of
    // the horn's length slants the band, which gives the spiral look.
    for (double t : {0.25, 0.48, 0.68}) {
        Point c{base.x + dx * t, base.y + dy * t};
        double w = (1 - t) * 0.9;
        strokeLine(g, {{c.x + n.x * w, c.y + n.y * w}, {c.x - n.x * w + dx * 0.06, c.y - n.y * w + dy * 0.06}}, 0.8,
                   withAlpha(line, 0.8));
    }
}

void starAt(GraphicsData& g, Point at, double r)
{
    // Both radii follow r, so the star keeps its proportions at any size; the gold is fixed here,
    // not passed in.
    Loop s = star(at, r, r * 0.45, 5, 0, 0.2);
    fillLoop(g, s, hex(0xffe27a));
    strokeLoop(g, s, 0.8, colours::kGoldDark);
}

DraggieArt unicorn()
{
    Critter c;
    // This tail widens towards its end, from 5 to 7, as a brush of hair does; limb still narrows
    // the last stretch.
    c.parts.push_back({limb({{11, 26}, {22, 24}, {25, 12}, {20, 4}}, 5, 7), 1, 1.5});
    c.parts.push_back({smoothLoop({{0, 2}, {11, 5}, {15, 17}, {12, 30}, {0, 32}, {-12, 30}, {-15, 17}, {-11, 5}}), 0, 3});
    for (double s : {-1.0, 1.0}) c.parts.push_back({ear({s * 13, -20}, {s * 5, -24}, {s * 12, -33}, 2), 0, 1});
    c.parts.push_back({smoothLoop({{0, -26}, {13, -22}, {16, -9}, {12, 3}, {0, 6}, {-12, 3}, {-16, -9}, {-13, -22}}), 0, 3.5});
    // The mane: a forelock and a fall down one side; the tail behind.
    c.parts.push_back({smoothLoop({{-5, -29}, {5, -30}, {13, -23}, {9, -18}, {3, -22}, {-3, -18}, {-9, -20}, {-11, -25}}), 1, 1.5});
    c.parts.push_back({smoothLoop({{12, -22}, {20, -14}, {21, 0}, {17, 10}, {13, 2}, {14, -10}}), 1, 1.5});
    c.parts.push_back({ellipse({0, -0.5}, 7.5, 4.8), 0, 0});
    // The 4.2 is half the hoof's width of 8.4 and is subtracted for both signs, because the
    // rectangle is placed by its left edge: the hooves span 2.3 to 10.7 and -10.7 to -2.3.
    for (double s : {-1.0, 1.0}) c.parts.push_back({roundRect({s * 6.5 - 4.2, 27.5, 8.4, 5.5}, 2), 1, 0});
    // The horn's base lies at y = -25, one unit below the top of the head outline at -26, so it
    // appears rooted in the brow instead of floating above it.
    horn(c.stuff, {0, -25}, {1, -41}, 6.5, hex(0xfff1b8), colours::kGoldDark);
    eyes(c.stuff, {-6.5, -10}, {6.5, -10}, 3.3);
    for (double s : {-1.0, 1.0}) fillLoop(c.stuff, ellipse({s * 3, 0}, 1, 1.4), hex(0xc08a9a));
    mouth(c.stuff, {0, 3}, 4.5);
    cheeks(c.stuff, {-11, -3}, {11, -3}, 2.6);
    starAt(c.stuff, {-13, 16}, 2.6);
    return finish(c, fur(0xfdf8fb), fur(0xf0a8d8));
}

DraggieArt dragon()
{
    Critter c;
    // Wings and tail behind, then the body and head; belly, wings' webs and spines in the second
    // colour.
    c.parts.push_back({limb({{10, 26}, {22, 27}, {27, 18}}, 8, 3), 0, 1.5});
    // The wings are pushed before the body and head, which cover their inner ends at x = 8. They
    // carry the main colour; their webs follow later in the second.
    for (double s : {-1.0, 1.0})
        c.parts.push_back({smoothLoop({{s * 8, 2}, {s * 20, -12}, {s * 27, -10}, {s * 24, 0}, {s * 26, 8}, {s * 14, 10}}), 0, 2});
    c.parts.push_back({smoothLoop({{0, 0}, {11, 3}, {15, 16}, {12, 29}, {0, 31}, {-12, 29}, {-15, 16}, {-11, 3}}), 0, 3});
    for (double s : {-1.0, 1.0}) c.parts.push_back({ear({s * 13, -18}, {s * 6, -22}, {s * 15, -29}, 1.5), 0, 0});
    c.parts.push_back({ellipse({0, -11}, 16.5, 14), 0, 3.5});
    // The webs run from x = 16 to 24 and stay short of the wing's furthest point at 27, leaving a
    // border of the main colour outside. They have to be adjusted together with the wings.
    for (double s : {-1.0, 1.0})
        c.parts.push_back({smoothLoop({{s * 18, -8}, {s * 24, -7}, {s * 23, 0}, {s * 24, 6}, {s * 16, 7}}), 1, 1});
    c.parts.push_back({smoothLoop({{0, 4}, {8, 6}, {10, 16}, {7, 27}, {0, 29}, {-7, 27}, {-10, 16}, {-8, 6}}), 1, 1.5});
    // Three belly folds 6 units apart. They go into stuff, so their tone stays the same when the
    // belly's colour changes.
    for (double y : {11.0, 17.0, 23.0}) strokeLine(c.stuff, {{-8, y}, {8, y}}, 0.8, withAlpha(hex(0xc8a050), 0.6));
    // The tips lean outwards, 3 units further from the middle than the bases. Scaling both ends by
    // s mirrors the whole horn.
    for (double s : {-1.0, 1.0}) horn(c.stuff, {s * 6, -23}, {s * 9, -31}, 4, hex(0xfff1b8), colours::kGoldDark);
    eyes(c.stuff, {-6.5, -11}, {6.5, -11}, 3.5);
    for (double s : {-1.0, 1.0}) fillLoop(c.stuff, ellipse({s * 2.5, -4}, 0.9, 1.2), hex(0x3a5a4a));
    mouth(c.stuff, {0, -1.5}, 5);
    cheeks(c.stuff, {-11, -4}, {11, -4}, 2.8);
    return finish(c, fur(0x8fd8b0), fur(0xffe7a6));
}

DraggieArt wingedKitten()
{
    Critter c;
    // Tail, ears, head, eyes, nose, mouth and cheeks use the same numbers as the kitten in
    // AnimalPets.cpp, written out again here. A change to one animal does not reach the other, so
    // keep them in step if they should still look related.
    c.parts.push_back({limb({{9, 24}, {19, 20}, {22, 8}, {18, -2}}, 6, 4.5), 0, 1.5});
    c.parts.push_back({smoothLoop({{0, 0}, {10, 3}, {13, 14}, {11.5, 26}, {0, 28}, {-11.5, 26}, {-13, 14}, {-10, 3}}), 0, 3});
    // No rounding is given, so ear falls back on its default of 2.5; the smaller inner ears
    // further down ask for 1.5.
    for (double s : {-1.0, 1.0}) c.parts.push_back({ear({s * 16, -18}, {s * 4, -24}, {s * 15, -34}), 0, 1.5});
    c.parts.push_back({ellipse({0, -12}, 18, 14.5), 0, 3.5});
    // Feathered wings at the shoulders, inner ears, muzzle and paws.
    for (double s : {-1.0, 1.0})
        c.parts.push_back({smoothLoop({{s * 11, 4}, {s * 15, -6}, {s * 24, -14}, {s * 29, -12}, {s * 27, -5}, {s * 29, 0}, {s * 24, 5}, {s * 25, 10}, {s * 16, 11}}), 1, 2});
    for (double s : {-1.0, 1.0}) c.parts.push_back({ear({s * 13.5, -24}, {s * 8, -26}, {s * 14, -31}, 1.5), 1});
    c.parts.push_back({ellipse({0, -5}, 7.5, 4.8), 1, 0});
    for (double s : {-1.0, 1.0}) c.parts.push_back({ellipse({s * 6, 26.5}, 5, 3.6), 1, 1.2});
    // Two feather lines on each wing, starting at y = 0 and y = 6 and rising 4.5 units as they run
    // outwards from x = 16 to 25.
    for (double s : {-1.0, 1.0})
        for (double y : {0.0, 6.0}) strokeLine(c.stuff, smoothLine({{s * 16, y}, {s * 21, y - 2}, {s * 25, y - 4.5}}), 0.8, withAlpha(hex(0x9a8ab8), 0.6));
    eyes(c.stuff, {-7, -13}, {7, -13}, 3.6);
    nose(c.stuff, {0, -7.5}, 3.4);
    mouth(c.stuff, {0, -5.5}, 5);
    cheeks(c.stuff, {-12, -6}, {12, -6}, 3);
    whiskers(c.stuff, {-9, -5}, {9, -5}, 8);
    // The star's centre is 2.5 units above the top of the head, which lies at -26.5 (-12 - 14.5),
    // so it hovers between the ears.
    starAt(c.stuff, {0, -29}, 3);
    return finish(c, fur(0xcdb8f5), fur(0xffffff));
}

DraggieArt narwhal()
{
    Critter c;
    // A plump little whale, tail up, horn forward.
    c.parts.push_back({smoothLoop({{14, 4}, {22, -8}, {30, -12}, {26, -4}, {28, 2}, {20, 8}}), 0, 1.5});
    // The whale is drawn turned to the left with its tail at the right. The face is therefore
    // centred on x = -7: eyes at -12 and -2, cheeks at -16 and 2, mouth at -7.
    c.parts.push_back({smoothLoop({{-4, -16}, {10, -14}, {20, -4}, {20, 8}, {10, 16}, {-8, 17}, {-20, 10}, {-22, -2}, {-16, -12}}), 0, 4});
    c.parts.push_back({smoothLoop({{-17, 9}, {-6, 11}, {8, 11}, {15, 9}, {10, 15}, {-6, 16.5}, {-15, 13}}), 1, 1});
    c.parts.push_back({smoothLoop({{0, 6}, {8, 10}, {4, 16}, {-1, 11}}), 0, 1});
    // The base at {-16, -8} lies inside the body's outline and the tip points up and to the left,
    // about 20.5 units away.
    horn(c.stuff, {-16, -8}, {-31, -22}, 5, hex(0xfff6e0), hex(0xa89470));
    eyes(c.stuff, {-12, -2}, {-2, -2}, 2.8);
    mouth(c.stuff, {-7, 3.5}, 4);
    cheeks(c.stuff, {-16, 2}, {2, 2}, 2.4);
    for (Point p : {Point{4, -10}, Point{10, -7}, Point{7, -13}}) dot(c.stuff, p, 1.1, hex(0xffffff, 170));
    return finish(c, fur(0x8fb8f0), fur(0xe6f2ff));
}

DraggieArt phoenix()
{
    Critter c;
    // The flames (a fan of tail feathers and a crest) are the first colour, behind the round
    // little firebird and its wings, the second.
    for (int k = -2; k <= 2; ++k) {
        // The feathers are one shape turned about {0, 10} to -48, -24, 0, 24 and 48 degrees. The
        // tip is 24 units from that pivot, so the outermost tips end near y = 26 and about 17.8
        // units to the side, while the middle one reaches y = 34.
        const double a = k * 24.0;
        c.parts.push_back({rotated(smoothLoop({{-4.5, 8}, {-5, 20}, {0, 34}, {5, 20}, {4.5, 8}}), a, {0, 10}), 0, 1});
    }
    // The crest works in the same way with three plumes, but turns about their shared base at {0,
    // -16}, so the roots stay together and the tips spread by 26 degrees.
    for (int k = -1; k <= 1; ++k)
        c.parts.push_back({rotated(smoothLoop({{-3, -16}, {0, -30}, {3, -16}}), k * 26.0, {0, -16}), 0, 0});
    // The zones are swapped compared with the other creatures here: the body is zone 1 and the
    // flames zone 0. As the second zone lies over the first, the body, whose top is at y = -20,
    // hides the roots of tail and crest.
    c.parts.push_back({smoothLoop({{0, -20}, {14, -14}, {18, 2}, {14, 17}, {0, 22}, {-14, 17}, {-18, 2}, {-14, -14}}), 1, 4});
    for (double s : {-1.0, 1.0}) c.parts.push_back({smoothLoop({{s * 13, -2}, {s * 24, -6}, {s * 26, 4}, {s * 19, 12}, {s * 13, 10}}), 1, 1.5});
    eyes(c.stuff, {-6.5, -7}, {6.5, -7}, 3.2);
    beak(c.stuff, {0, -1.5}, 5.5, hex(0xffc84a));
    cheeks(c.stuff, {-11.5, 0}, {11.5, 0}, 2.8);
    for (double s : {-1.0, 1.0})
        for (double y : {0.0, 5.0}) strokeLine(c.stuff, smoothLine({{s * 16, y}, {s * 20, y - 1}, {s * 23, y - 0.5}}), 0.8, withAlpha(hex(0xb0402a), 0.5));
    return finish(c, fur(0xffc94a), fur(0xff8a6a));
}

DraggieArt starFox()
{
    Critter c;
    // A fox of the night sky: a great brush curled up behind it, starlight on its tips.
    c.parts.push_back({smoothLoop({{6, 26}, {20, 26}, {28, 14}, {27, -4}, {20, -14}, {17, -4}, {18, 12}, {9, 16}}), 0, 3});
    c.parts.push_back({smoothLoop({{0, 2}, {11, 5}, {14, 16}, {11.5, 28}, {0, 30}, {-11.5, 28}, {-14, 16}, {-11, 5}}), 0, 3});
    for (double s : {-1.0, 1.0}) c.parts.push_back({ear({s * 17, -14}, {s * 5, -21}, {s * 18, -32}, 2), 0, 1});
    c.parts.push_back({smoothLoop({{0, -22}, {14, -17}, {20, -6}, {11, 3}, {0, 6}, {-11, 3}, {-20, -6}, {-14, -17}}), 0, 3.5});
    for (double s : {-1.0, 1.0}) c.parts.push_back({ear({s * 14.5, -18}, {s * 8.5, -21}, {s * 15.5, -28}, 1.4), 1});
    c.parts.push_back({smoothLoop({{0, -6}, {8, -4}, {13, 0}, {6, 5}, {0, 6}, {-6, 5}, {-13, 0}, {-8, -4}}), 1, 0});
    c.parts.push_back({smoothLoop({{-6, 7}, {6, 7}, {7, 18}, {0, 23}, {-7, 18}}), 1, 1});
    // The light tip reuses three points of the brush outline, {20, -14}, {27, -4} and {17, -4}, so
    // its edge follows the brush. Change them in both places.
    c.parts.push_back({smoothLoop({{20, -14}, {27, -4}, {23, -1}, {17, -4}}), 1, 0});
    eyes(c.stuff, {-7, -8}, {7, -8}, 3.2);
    nose(c.stuff, {0, -1}, 3.2, hex(0x2e2436));
    mouth(c.stuff, {0, 1}, 4.2);
    cheeks(c.stuff, {-12, -2}, {12, -2}, 2.4);
    // Stars at hand-picked places, from the brush to the brow at {0, -15}. They are drawn after
    // the face, so a star moved onto an eye or cheek would cover it.
    for (auto [p, r] : {std::pair{Point{22, 8}, 2.6}, std::pair{Point{14, 22}, 2.0}, std::pair{Point{-8, 14}, 1.8},
                        std::pair{Point{0, -15}, 2.2}})
        starAt(c.stuff, p, r);
    return finish(c, fur(0x4c5aa0), fur(0xfff1b0));
}

}  // namespace

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. The entries name the drawing functions without calling them.
const std::vector<DraggieRow>& magicRows()
{
    static const std::vector<DraggieRow> rows = {
        {"animalUnicorn", unicorn}, {"animalDragon", dragon, 0.93},   {"animalWingedKitten", wingedKitten, 0.88},
        {"animalNarwhal", narwhal, 0.85}, {"animalPhoenix", phoenix, 0.96}, {"animalStarFox", starFox},
    };
    return rows;
}

}  // namespace art::draggies
