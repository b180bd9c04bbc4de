// The pets of panel 16's first tab, sitting, about 44 units wide and 56 high: the size of a
// kitten on a shoulder or a puppy in the arms. Peers: AnimalKit.h.
#include <cmath>

#include "art/draggies/AnimalKit.h"
#include "art/kit/Palette.h"

namespace art::draggies {

namespace {

using namespace animal;

// A sitting body: a pear from the chin to the seat.
Loop body(double top, double bottom, double width)
{
    // The width is measured from the middle, so the body is twice as wide in all. Its widest point
    // lies 2 units below the midpoint, which gives the heavy seat: body(0, 28, 13) is 9.75 to
    // either side at y = 3, 13 at y = 16 and 11.7 at y = 26.
    const double mid = (top + bottom) / 2;
    return smoothLoop({{0, top}, {width * 0.75, top + 3}, {width, mid + 2}, {width * 0.9, bottom - 2}, {0, bottom},
                       {-width * 0.9, bottom - 2}, {-width, mid + 2}, {-width * 0.75, top + 3}});
}

// Two front paws at the seat.
void paws(std::vector<Part>& parts, double y, double x, int zone, double rx = 5, double ry = 3.6)
{
    // The zone is left to the caller, as some pets have paws in the main fur and others in the
    // second colour. The x given is the distance from the middle, mirrored by s.
    for (double s : {-1.0, 1.0}) parts.push_back({ellipse({s * x, y}, rx, ry), zone, 1.2});
}

DraggieArt kitten()
{
    Critter c;
    // The tail goes in first so that the body, pushed next, covers its root at {9, 24}. That end
    // keeps its full width, since limb narrows the other end.
    c.parts.push_back({limb({{9, 24}, {19, 20}, {22, 8}, {18, -2}}, 6, 4.5), 0, 1.5});
    c.parts.push_back({body(0, 28, 13), 0, 3});
    for (double s : {-1.0, 1.0}) c.parts.push_back({ear({s * 16, -18}, {s * 4, -24}, {s * 15, -34}), 0, 1.5});
    // The head spans y = -26.5 to 2.5 and so overlaps the body, which starts at 0; the ears pushed
    // before it have their bases hidden behind its edge.
    c.parts.push_back({ellipse({0, -12}, 18, 14.5), 0, 3.5});
    c.parts.push_back({ellipse({0, 15}, 7, 9), 1, 1.5});
    for (double s : {-1.0, 1.0}) c.parts.push_back({ear({s * 13.5, -24}, {s * 8, -26}, {s * 14, -31}, 1.5), 1});
    c.parts.push_back({ellipse({0, -5}, 7.5, 4.8), 1, 0});
    // Paws in zone 1, so they change colour together with the belly, muzzle and inner ears.
    paws(c.parts, 26.5, 6, 1);
    eyes(c.stuff, {-7, -13}, {7, -13}, 3.6);
    nose(c.stuff, {0, -7.5}, 3.4);
    mouth(c.stuff, {0, -5.5}, 5);
    cheeks(c.stuff, {-12, -6}, {12, -6}, 3);
    whiskers(c.stuff, {-9, -5}, {9, -5}, 9);
    return finish(c, fur(0xf5a861), fur(0xfff3e2));
}

DraggieArt puppy()
{
    Critter c;
    c.parts.push_back({limb({{10, 22}, {17, 16}, {19, 8}}, 5, 4), 0, 1.5});
    c.parts.push_back({body(0, 28, 13.5), 0, 3});
    c.parts.push_back({ellipse({0, -12}, 17.5, 15), 0, 3.5});
    // Floppy ears and a patch round one eye in the second colour.
    for (double s : {-1.0, 1.0})
        c.parts.push_back({smoothLoop({{s * 10, -25}, {s * 20, -24}, {s * 24, -12}, {s * 20, -2}, {s * 15, -4}, {s * 13, -16}}), 1, 2});
    // The patch is centred on x = 7.5, and the right eye is placed at 7.5 to match while the left
    // one is at -7. Move the patch and that eye together.
    c.parts.push_back({ellipse({7.5, -14}, 6, 6.5, 10), 1, 0});
    c.parts.push_back({ellipse({0, -4.5}, 8, 5.5), 0, 0});
    paws(c.parts, 26.5, 6.5, 0);
    eyes(c.stuff, {-7, -13}, {7.5, -13}, 3.5);
    nose(c.stuff, {0, -7}, 5, hex(0x3a2a2e));
    // The mouth is drawn before the tongue, which spans y = -3.1 to 2.1 and hangs just below the
    // mouth's line at -4.5.
    mouth(c.stuff, {0, -4.5}, 5.5);
    fillLoop(c.stuff, ellipse({0, -0.5}, 2, 2.6), hex(0xf27a90));  // the tongue
    cheeks(c.stuff, {-11, -5}, {11, -5}, 2.8);
    return finish(c, fur(0xf3d6a4), fur(0xb07a4a));
}

DraggieArt bunny()
{
    Critter c;
    // The ears come before the head, which covers their lower ends at y = -22.
    for (double s : {-1.0, 1.0})
        c.parts.push_back({smoothLoop({{s * 3, -22}, {s * 5, -31}, {s * 9, -36}, {s * 13, -31}, {s * 12, -22}}), 0, 1.5});
    c.parts.push_back({body(0, 28, 13), 0, 3});
    c.parts.push_back({ellipse({0, -12}, 16.5, 14), 0, 3.5});
    // The inner ears end at y = -26, just above the head's edge at that point (about -24 at x =
    // 8). The second zone lies over the first, so a longer shape would show on top of the
    // forehead.
    for (double s : {-1.0, 1.0})
        c.parts.push_back({smoothLoop({{s * 6, -26}, {s * 7.5, -31}, {s * 9, -33}, {s * 10.5, -31}, {s * 10, -26}}), 1});
    // The tail puff sits beside the seat, reaching x = 18 (13 + 5) where the body is about 13 wide
    // to either side.
    c.parts.push_back({circle({13, 22}, 5), 1, 1});
    paws(c.parts, 26.5, 6, 0, 5, 3.4);
    eyes(c.stuff, {-6.5, -12}, {6.5, -12}, 3.4);
    nose(c.stuff, {0, -7}, 3);
    mouth(c.stuff, {0, -5}, 4.5);
    cheeks(c.stuff, {-11, -6}, {11, -6}, 3);
    return finish(c, fur(0xe6dff0), fur(0xffc4d6));
}

DraggieArt hamster()
{
    Critter c;
    for (double s : {-1.0, 1.0}) c.parts.push_back({circle({s * 13, -18}, 5.5), 0, 1});
    // Head and body are one outline here, so there is no neck to hide and body() is not used. The
    // ears pushed before it are partly covered; their inner circles follow in the second zone.
    c.parts.push_back({smoothLoop({{0, -24}, {15, -19}, {20, -2}, {18, 16}, {0, 24}, {-18, 16}, {-20, -2}, {-15, -19}}), 0, 4});
    for (double s : {-1.0, 1.0}) c.parts.push_back({circle({s * 13, -18}, 2.8), 1});
    c.parts.push_back({smoothLoop({{0, -6}, {10, -4}, {13, 8}, {8, 19}, {0, 21}, {-8, 19}, {-13, 8}, {-10, -4}}), 1, 2});
    eyes(c.stuff, {-7.5, -10}, {7.5, -10}, 3.2);
    nose(c.stuff, {0, -5}, 2.8);
    mouth(c.stuff, {0, -3}, 4);
    cheeks(c.stuff, {-12, -3}, {12, -3}, 3.2);
    // A sunflower seed held in the paws.
    Loop seed = ellipse({0, 7}, 3, 5, 8);
    fillLoop(c.stuff, seed, hex(0x4a3a34));
    strokeLine(c.stuff, {{-1, 3}, {1, 11}}, 0.9, hex(0xe8e0d0));
    // These paws belong to the seed's picture and go into stuff after it, so they overlap it:
    // their inner edges are 1.4 from the middle (4 - 2.6), against the seed's half width of about
    // 3. Their pink stays fixed, unlike that of paws made by paws().
    for (double s : {-1.0, 1.0}) {
        Loop paw = ellipse({s * 4, 9}, 2.6, 2);
        fillLoop(c.stuff, paw, hex(0xffc9c9));
        strokeLoop(c.stuff, paw, 0.7, hex(0xc98a8a));
    }
    return finish(c, fur(0xf2b766), fur(0xfff6ea));
}

DraggieArt guineaPig()
{
    Critter c;
    // Again a single outline for head and body. Ears and feet are pushed after it and lie on top
    // instead of peeping out from behind.
    c.parts.push_back({smoothLoop({{-6, -18}, {10, -17}, {21, -6}, {22, 8}, {14, 17}, {-10, 18}, {-21, 10}, {-22, -4}}), 0, 4});
    for (double s : {-1.0, 1.0}) c.parts.push_back({ellipse({s * 12, -16}, 4.5, 3.2, s * 30), 0, 0});
    // The blaze between the eyes and the patch on the rump below share the second zone, so they
    // are recoloured together.
    c.parts.push_back({smoothLoop({{-4, -18}, {6, -18}, {9, -6}, {4, 4}, {-4, 4}, {-9, -6}}), 1, 1.5});
    c.parts.push_back({smoothLoop({{10, 2}, {20, 0}, {22, 9}, {15, 17}, {7, 14}}), 1, 1.5});
    for (double x : {-10.0, 8.0}) c.parts.push_back({ellipse({x, 17}, 4, 2.6), 0, 0});
    eyes(c.stuff, {-8, -8}, {8, -8}, 3);
    nose(c.stuff, {0, -3}, 3);
    mouth(c.stuff, {0, -1}, 4);
    cheeks(c.stuff, {-13, -2}, {13, -2}, 2.8);
    return finish(c, fur(0xc9864a), fur(0xfff6ea));
}

DraggieArt budgie()
{
    Critter c;
    // Tail feathers, the body, a wing; the head in the second colour.
    c.parts.push_back({rounded({{-4, 18}, {4, 18}, {6, 34}, {-2, 32}}, 2), 0, 1});
    c.parts.push_back({smoothLoop({{0, -22}, {12, -15}, {15, 2}, {10, 20}, {0, 24}, {-10, 20}, {-15, 2}, {-12, -15}}), 0, 4});
    c.parts.push_back({smoothLoop({{8, -4}, {16, 3}, {15, 16}, {9, 21}, {6, 8}}), 0, 2});
    // The coloured head lies over the top of the body: it starts at y = -24, two units above the
    // body's -22, and is narrower than the body lower down, so no green shows above the crown.
    c.parts.push_back({smoothLoop({{0, -24}, {11, -18}, {12, -6}, {0, -2}, {-12, -6}, {-11, -18}}), 1, 2});
    // Wing bars 5 units apart, each dipping in the middle: for y = 6 the line runs through {9.5,
    // 3}, {12, 5} and {14.5, 3.5}. They follow the wing at the right side and must move with it.
    for (double y : {6.0, 11.0, 16.0})
        strokeLine(c.stuff, smoothLine({{9.5, y - 3}, {12, y - 1}, {14.5, y - 2.5}}), 0.9, withAlpha(hex(0x2e5a30), 0.55));
    eyes(c.stuff, {-5.5, -13}, {5.5, -13}, 2.6);
    beak(c.stuff, {0, -8}, 5, hex(0xf5b25a));
    for (double s : {-1.0, 1.0}) dot(c.stuff, {s * 7, -5}, 1.6, hex(0x5a7ad8));
    // The legs start at y = 23, one unit inside the body's lower edge at 24, so they join it
    // without a gap.
    for (double s : {-1.0, 1.0}) strokeLine(c.stuff, {{s * 3, 23}, {s * 4, 27}}, 1.6, hex(0xd88a9a));
    return finish(c, fur(0x8fd06a), fur(0xfbe37a));
}

DraggieArt turtle()
{
    Critter c;
    for (Point p : {Point{-15, 12}, Point{15, 12}, Point{-12, -4}, Point{12, -4}}) c.parts.push_back({ellipse(p, 5.5, 4.5), 0, 1});
    c.parts.push_back({ellipse({0, -17}, 10.5, 9.5), 0, 2.5});
    // The tail is a circle centred on the shell's lower edge at y = 17; the shell lies over it, so
    // only the lower half shows.
    c.parts.push_back({circle({0, 17}, 3), 0, 0});
    // The shell over the body, with its plates.
    Loop shell = smoothLoop({{0, -9}, {12, -6}, {17, 4}, {15, 14}, {0, 17}, {-15, 14}, {-17, 4}, {-12, -6}});
    // The shell is in zone 1 and covers the inner ends of the feet. It also overlaps the head by
    // 1.5 units, from the shell's top at -9 to the head's bottom at -7.5, and the mouth at -13.5
    // stays above that.
    c.parts.push_back({shell, 1, 3.5});
    eyes(c.stuff, {-4.5, -19}, {4.5, -19}, 2.6);
    mouth(c.stuff, {0, -13.5}, 4);
    cheeks(c.stuff, {-7.5, -14}, {7.5, -14}, 2);
    const Rgba plateLine = withAlpha(hex(0x7a4a20), 0.7);
    Loop centre = rounded({{-5, -1}, {5, -1}, {7, 6}, {0, 11}, {-7, 6}}, 1.5);
    strokeLoop(c.stuff, centre, 1.0, plateLine);
    // Five seams, one from each corner of the centre plate, ending just inside the shell's edge:
    // the lowest runs from {0, 11} to y = 16.5 where the shell ends at 17. Moving a corner of the
    // plate means moving the start of its seam.
    for (auto [a, b] : {std::pair{Point{-5, -1}, Point{-9, -6}}, std::pair{Point{5, -1}, Point{9, -6}},
                        std::pair{Point{7, 6}, Point{15, 7}}, std::pair{Point{-7, 6}, Point{-15, 7}},
                        std::pair{Point{0, 11}, Point{0, 16.5}}})
        strokeLine(c.stuff, {a, b}, 1.0, plateLine);
    return finish(c, fur(0x9fd68a), fur(0xd99a55));
}

DraggieArt lamb()
{
    Critter c;
    // Woolly body and a tuft on the crown; the face, ears and legs in the second colour.
    c.parts.push_back({scalloped(ellipse({0, 8}, 16, 15), 12, 2.2), 0, 3});
    // Half of the 5.2 width is subtracted to centre each leg on x = 8 or -8. The woolly ellipse
    // ends near y = 23 (8 + 15), so about 4 units of leg stick out below it.
    for (double s : {-1.0, 1.0}) c.parts.push_back({roundRect({s * 8 - 2.6, 18, 5.2, 9}, 2.2), 1, 0});
    for (double s : {-1.0, 1.0}) c.parts.push_back({ellipse({s * 14, -16}, 6.5, 3.4, s * 25), 1, 1});
    c.parts.push_back({smoothLoop({{0, -26}, {10, -22}, {12, -10}, {7, -1}, {0, 1}, {-7, -1}, {-12, -10}, {-10, -22}}), 1, 2.5});
    c.parts.push_back({scalloped(ellipse({0, -25}, 9, 5), 7, 1.8), 0, 0});
    eyes(c.stuff, {-5, -13}, {5, -13}, 2.8);
    nose(c.stuff, {0, -7}, 3, hex(0xf2a0b0));
    mouth(c.stuff, {0, -5}, 4);
    cheeks(c.stuff, {-8.5, -7.5}, {8.5, -7.5}, 2.4);
    return finish(c, fur(0xfbf6ee), fur(0x8a7a72));
}

DraggieArt piglet()
{
    Critter c;
    c.parts.push_back({body(0, 27, 14), 0, 3});
    for (double s : {-1.0, 1.0}) c.parts.push_back({ear({s * 15, -17}, {s * 5, -24}, {s * 17, -31}, 3), 0, 1.5});
    c.parts.push_back({ellipse({0, -11}, 17.5, 14), 0, 3.5});
    for (double s : {-1.0, 1.0}) c.parts.push_back({ear({s * 13.5, -21}, {s * 8.5, -24}, {s * 14.5, -28}, 1.6), 1});
    c.parts.push_back({ellipse({0, -5.5}, 6.5, 4.6), 1, 1.2});
    paws(c.parts, 26, 6.5, 1, 4.4, 3);
    eyes(c.stuff, {-7.5, -13}, {7.5, -13}, 3.2);
    for (double s : {-1.0, 1.0}) fillLoop(c.stuff, ellipse({s * 2.2, -5.5}, 1.1, 1.7), hex(0xb84a64));
    // The mouth lies just under the snout, whose lower edge is at y = -0.9 (-5.5 + 4.6).
    mouth(c.stuff, {0, -0.5}, 4.5);
    cheeks(c.stuff, {-12.5, -6}, {12.5, -6}, 3);
    // The curly tail sweeps 320 degrees, from 200 to 520; the end angle runs past 360 so that the
    // arc goes on round and leaves a gap of 40. Its left side is at x = 14 (17 - 3), touching the
    // body's widest point.
    strokeLine(c.stuff, arc({17, 17}, 3, 3, 200, 520), 1.4, hex(0xd8707f));
    return finish(c, fur(0xffc6cf), fur(0xff9fb2));
}

DraggieArt pony()
{
    Critter c;
    // The body starts and ends 2 units lower than the kitten's, because this longer head comes
    // down to y = 7.
    c.parts.push_back({body(2, 30, 13), 0, 3});
    for (double s : {-1.0, 1.0}) c.parts.push_back({ear({s * 12, -22}, {s * 5, -25}, {s * 11, -34}, 2), 0, 1});
    c.parts.push_back({smoothLoop({{0, -27}, {12, -23}, {15, -10}, {11, 4}, {0, 7}, {-11, 4}, {-15, -10}, {-12, -23}}), 0, 3.5});
    // The mane over the brow and down the neck, the muzzle, the hooves.
    c.parts.push_back({smoothLoop({{-4, -30}, {6, -29}, {12, -22}, {7, -17}, {1, -21}, {-5, -15}, {-11, -18}, {-10, -26}}), 1, 1.5});
    c.parts.push_back({smoothLoop({{11, -20}, {18, -12}, {18, 6}, {14, 14}, {12, 4}, {13, -8}}), 1, 1.5});
    c.parts.push_back({ellipse({0, 0}, 9, 6), 0, 0});
    // The hooves are placed by their left edge, so half the width of 8 comes off for both sides.
    // They run from y = 26 to 31 and stand 1 unit below the body.
    for (double s : {-1.0, 1.0}) c.parts.push_back({roundRect({s * 6.5 - 4, 26, 8, 5}, 2), 1, 0});
    eyes(c.stuff, {-6, -10}, {6, -10}, 3.2);
    for (double s : {-1.0, 1.0}) fillLoop(c.stuff, ellipse({s * 3, 1}, 1.1, 1.5), hex(0x8a5a44));
    mouth(c.stuff, {0, 4}, 4.5);
    cheeks(c.stuff, {-10, -3}, {10, -3}, 2.4);
    return finish(c, fur(0xf3d2b3), fur(0xb48ae6));
}

DraggieArt mouse()
{
    Critter c;
    c.parts.push_back({limb({{8, 24}, {18, 26}, {23, 18}, {20, 10}}, 2.8, 1.6), 1, 0});
    c.parts.push_back({body(0, 27, 12), 0, 3});
    for (double s : {-1.0, 1.0}) c.parts.push_back({circle({s * 14, -22}, 9.5), 0, 2});
    c.parts.push_back({smoothLoop({{0, -24}, {12, -19}, {15, -8}, {8, 1}, {0, 3}, {-8, 1}, {-15, -8}, {-12, -19}}), 0, 3});
    // The inner ear is shifted 1 outwards and 1.5 up from the ear's centre, away from the head. It
    // still fits: the shift of about 1.8 plus the radius 5.5 is 7.3, within the ear's 9.5.
    for (double s : {-1.0, 1.0}) c.parts.push_back({circle({s * 15, -23.5}, 5.5), 1});
    paws(c.parts, 26, 5.5, 1, 4, 2.8);
    eyes(c.stuff, {-5.5, -10}, {5.5, -10}, 3);
    nose(c.stuff, {0, -3}, 3.2);
    mouth(c.stuff, {0, -1}, 4);
    cheeks(c.stuff, {-9.5, -4}, {9.5, -4}, 2.4);
    whiskers(c.stuff, {-6, -2}, {6, -2}, 8);
    return finish(c, fur(0xc9c4cc), fur(0xffc2cf));
}

DraggieArt chick()
{
    Critter c;
    // Two uneven spikes of down, made with ear(). They go in before the body, whose top at y = -22
    // covers their bases at -20 and -21.
    c.parts.push_back({ear({-4, -20}, {1, -21}, {-3, -28}, 1), 0, 0});
    c.parts.push_back({ear({0, -21}, {5, -20}, {5, -28}, 1), 0, 0});
    c.parts.push_back({smoothLoop({{0, -22}, {14, -16}, {18, 0}, {14, 16}, {0, 21}, {-14, 16}, {-18, 0}, {-14, -16}}), 0, 4.5});
    for (double s : {-1.0, 1.0}) c.parts.push_back({smoothLoop({{s * 13, -1}, {s * 20, 4}, {s * 19, 11}, {s * 13, 9}}), 0, 1.5});
    // Feet from ear() as well: the tip may point in any direction, here down to y = 27 from a base
    // at 20.
    for (double s : {-1.0, 1.0}) c.parts.push_back({ear({s * 2, 20}, {s * 8, 20}, {s * 5, 27}, 1), 1});
    // The beak is a part in zone 1 and not a call to beak(), so it takes its colour together with
    // the feet. It also stands in for a mouth.
    c.parts.push_back({rounded({{-4.5, -5}, {4.5, -5}, {0, 1}}, 1.3), 1});
    eyes(c.stuff, {-6.5, -9}, {6.5, -9}, 3);
    cheeks(c.stuff, {-11, -2}, {11, -2}, 2.8);
    return finish(c, fur(0xffe47a), fur(0xf7a04a));
}

DraggieArt sleepyCat()
{
    Critter c;
    // Curled up: the back, the head on the paws, the tail round the front.
    c.parts.push_back({smoothLoop({{-22, 14}, {-21, 0}, {-10, -10}, {8, -11}, {20, -3}, {23, 10}, {16, 17}, {-14, 18}}), 0, 3.5});
    // The head is centred on x = -8. For s = 1 the base runs from x = -3 to 6 with the tip at -3;
    // for s = -1 it runs from -13 to -22 with the tip at -15. The tips are mirrored about -9, so
    // both lean a unit to the left.
    for (double s : {-1.0, 1.0}) c.parts.push_back({ear({s * 5 - 8, -12}, {s * 5 - 8 + s * 9, -14}, {s * 6 - 9, -22}, 2), 0, 0});
    c.parts.push_back({ellipse({-8, -3}, 14, 11), 0, 3});
    // The tail is pushed after the body and head so that it lies in front of them. It starts at
    // the rump and tapers towards {-14, 15}.
    c.parts.push_back({limb({{21, 9}, {14, 16}, {-2, 18}, {-14, 15}}, 6.5, 4.5), 0, 1.5});
    for (double s : {-1.0, 1.0}) c.parts.push_back({ear({s * 5 - 8 + s * 0.5, -13.5}, {s * 5 - 8 + s * 6, -15}, {s * 5.5 - 8.5, -19.5}, 1.2), 1});
    c.parts.push_back({ellipse({-8, 3}, 6.5, 4), 1, 0});
    for (double x : {-15.0, -1.0}) c.parts.push_back({ellipse({x, 9}, 4.6, 3), 1, 1});
    sleepyEyes(c.stuff, {-13.5, -3}, {-2.5, -3}, 2.8);
    nose(c.stuff, {-8, 1.5}, 2.6);
    cheeks(c.stuff, {-17, 1}, {1, 1}, 2.4);
    // A little "z" of sleep.
    strokeLine(c.stuff, {{10, -20}, {15, -20}, {10, -15}, {15, -15}}, 1.1, hex(0x8a7ac0));
    // The second letter is smaller (3 units against 5), thinner, and set higher and further right,
    // so the two seem to drift away from the head.
    strokeLine(c.stuff, {{17, -25}, {20, -25}, {17, -22}, {20, -22}}, 0.9, hex(0x8a7ac0));
    return finish(c, fur(0xa9a3ad), fur(0xfbf7f4));
}

}  // namespace

// The table is made on the first call and then reused, so the reference stays valid for the rest
// of the run. The functions are stored here, not called.
const std::vector<DraggieRow>& petRows()
{
    static const std::vector<DraggieRow> rows = {
        {"animalKitten", kitten, 0.97}, {"animalPuppy", puppy},   {"animalBunny", bunny, 0.93},         {"animalHamster", hamster},
        {"animalGuineaPig", guineaPig}, {"animalBudgie", budgie}, {"animalTurtle", turtle}, {"animalLamb", lamb},
        {"animalPiglet", piglet}, {"animalPony", pony, 0.96},     {"animalMouse", mouse},         {"animalChick", chick},
        {"animalSleepyCat", sleepyCat},
    };
    return rows;
}

}  // namespace art::draggies
