// The critters of panel 16's second tab: wild little animals, squat so nine fit beside the two
// alpha rows this tab shows (about 46 units wide and 38 high). Each has its first zone in
// `shapes`, which the opacity rows fade with the second. Peers: AnimalKit.h.
#include <cmath>

#include "art/draggies/AnimalKit.h"
#include "art/kit/Palette.h"

namespace art::draggies {

namespace {

using namespace animal;


// Coordinates are centred on x = 0 with y growing downwards, so the head sits at negative y. Parts
// are pushed back to front (brush, body, ears, head, then the pale markings), and the number after
// a part's loop is its zone: 0 takes the first fur() given to finish, 1 the second. Moving a push
// changes what covers what.
DraggieArt fox()
{
    Critter c;
    // Sitting, its brush swept round to one side.
    c.parts.push_back({smoothLoop({{4, 16}, {14, 18}, {23, 12}, {25, 0}, {20, -9}, {16, -2}, {15, 8}, {8, 10}}), 0, 3});
    c.parts.push_back({smoothLoop({{0, 1}, {9, 3}, {12, 11}, {9, 18}, {0, 19}, {-9, 18}, {-12, 11}, {-9, 3}}), 0, 2.5});
    // Multiplying x by s draws a mirrored pair from one set of numbers: the ear with its tip at x
    // = 15 gets a twin at -15. The pair comes before the head so that the head's edge lies over
    // the ears' bases.
    for (double s : {-1.0, 1.0}) c.parts.push_back({ear({s * 15, -9}, {s * 4, -14}, {s * 15, -21}, 2), 0, 1});
    c.parts.push_back({smoothLoop({{0, -15}, {12, -11}, {17, -3}, {9, 4}, {0, 6}, {-9, 4}, {-17, -3}, {-12, -11}}), 0, 3});
    // The inner ear must stay within the outer one to leave a rim of the main fur: its base starts
    // at x = 12.5 against 15, and its tip stops at y = -18 against -21.
    for (double s : {-1.0, 1.0}) c.parts.push_back({ear({s * 12.5, -12}, {s * 7.5, -14}, {s * 13, -18}, 1.2), 1});
    c.parts.push_back({smoothLoop({{0, -3}, {6, -2}, {10, 1}, {5, 5}, {0, 6}, {-5, 5}, {-10, 1}, {-6, -2}}), 1, 0});
    c.parts.push_back({smoothLoop({{-5, 6}, {5, 6}, {6, 13}, {0, 17}, {-6, 13}}), 1, 1});
    // The pale tip of the brush starts from the brush's own top point {20, -9} and runs down close
    // to its edge at {25, 0}. If the brush is reshaped, these points have to follow.
    c.parts.push_back({smoothLoop({{20, -9}, {25, -1}, {22, 1}, {17, -3}}), 1, 0});
    eyes(c.stuff, {-6, -5}, {6, -5}, 2.5);
    nose(c.stuff, {0, 0.5}, 2.8, hex(0x3a2a2e));
    mouth(c.stuff, {0, 2.5}, 3.6);
    cheeks(c.stuff, {-10, 0}, {10, 0}, 2);
    return finish(c, fur(0xf08a3c), fur(0xfff6ec));
}

// The spines come from the radius 17 + 3.2 * |sin(8t)|^0.6, which swings between 17 and 20.2 and
// repeats every pi/8. The power below 1 makes it climb steeply from zero, giving broad crests with
// sharp notches between them. The abs is needed because pow of a negative base with a fractional
// exponent is not a number.
DraggieArt hedgehog()
{
    Critter c;
    // A ball of spines with the face and belly peeking out.
    c.parts.push_back({polar({3, 2}, [](double t) { return 17 + 3.2 * std::pow(std::abs(std::sin(t * 8)), 0.6); }, 240), 0, 3});
    // The face looks left, so its features are placed around x = -10 instead of 0: the eyes at -15
    // and -6 have their midpoint at -10.5.
    c.parts.push_back({smoothLoop({{-12, -8}, {-2, -7}, {4, 2}, {2, 12}, {-8, 16}, {-20, 12}, {-24, 4}, {-20, -4}}), 1, 2});
    for (double x : {-12.0, 0.0}) c.parts.push_back({ellipse({x, 17}, 4, 2.6), 1, 0});
    eyes(c.stuff, {-15, 1}, {-6, 1}, 2.4);
    // The nose sits on the left edge of the face: the outline's furthest point is {-24, 4} and
    // this circle reaches x = -24.5, so it just overhangs.
    fillLoop(c.stuff, circle({-22.5, 5}, 2), hex(0x3a2a2e));
    mouth(c.stuff, {-13, 8}, 3.4);
    cheeks(c.stuff, {-18, 7}, {-3, 7}, 2);
    // A little apple on its back.
    Loop apple = circle({10, -12}, 4.5);
    // Fill first, then stroke the same loop; the other way round the fill would cover the inner
    // half of the outline.
    fillLoop(c.stuff, apple, hex(0xe05050));
    strokeLoop(c.stuff, apple, 0.8, hex(0x9e2a2a));
    dot(c.stuff, {8.5, -13.5}, 1, hex(0xffffff, 200));
    // The stalk starts exactly at the top of the apple, since -12 - 4.5 = -16.5.
    strokeLine(c.stuff, {{10, -16.5}, {11, -19}}, 1.1, hex(0x6a4a2a));
    return finish(c, fur(0x9a6a44), fur(0xf6dcc0));
}

DraggieArt panda()
{
    Critter c;
    c.parts.push_back({smoothLoop({{0, 2}, {11, 4}, {14, 12}, {10, 19}, {0, 20}, {-10, 19}, {-14, 12}, {-11, 4}}), 0, 2.5});
    // The head reaches down to y = 7 (-6 + 13) while the body starts at y = 2, so the two overlap
    // by 5 units and no gap shows at the neck.
    c.parts.push_back({ellipse({0, -6}, 16.5, 13), 0, 3});
    // Ears, eye patches, arms and feet in the second colour.
    for (double s : {-1.0, 1.0}) c.parts.push_back({circle({s * 13, -17}, 5), 1, 1});
    // The tilt carries s as well as the x position, so the patches lean in opposite directions; a
    // plain 25 would tilt both the same way and break the symmetry.
    for (double s : {-1.0, 1.0}) c.parts.push_back({ellipse({s * 6.5, -5.5}, 4.6, 5.6, s * -25), 1, 0});
    for (double s : {-1.0, 1.0}) c.parts.push_back({limb({{s * 10, 7}, {s * 7, 13}, {s * 3, 15}}, 7, 6), 1, 1});
    for (double s : {-1.0, 1.0}) c.parts.push_back({ellipse({s * 8, 19}, 5, 3.2), 1, 0});
    eyes(c.stuff, {-6.2, -5.2}, {6.2, -5.2}, 2.3);
    nose(c.stuff, {0, 0.5}, 3.2, hex(0x3a2a2e));
    mouth(c.stuff, {0, 2.5}, 3.8);
    cheeks(c.stuff, {-11, 1}, {11, 1}, 2.2);
    // A bamboo sprig in its arms.
    strokeLine(c.stuff, {{-4, 18}, {6, 3}}, 2.4, hex(0x5e9a4a));
    // The same line again at half the width: 1.2 over 2.4 leaves a darker rim of 0.6 on either
    // side, which serves as the stem's outline.
    strokeLine(c.stuff, {{-4, 18}, {6, 3}}, 1.2, hex(0x9fd68a));
    Loop leafShape = smoothLoop({{6, 3}, {11, -1}, {15, 0}, {10, 3}});
    fillLoop(c.stuff, leafShape, hex(0x9fd68a));
    strokeLoop(c.stuff, leafShape, 0.8, hex(0x4e8a3a));
    return finish(c, fur(0xfbfbf8), fur(0x3a3540));
}

DraggieArt duckling()
{
    Critter c;
    c.parts.push_back({smoothLoop({{-4, 0}, {10, -2}, {20, 4}, {22, 12}, {14, 18}, {-6, 18}, {-12, 10}}), 0, 3});
    c.parts.push_back({smoothLoop({{16, 2}, {24, -2}, {22, 6}}), 0, 0});
    c.parts.push_back({circle({-6, -7}, 11), 0, 2.5});
    c.parts.push_back({smoothLoop({{2, 5}, {12, 4}, {16, 10}, {8, 13}}), 0, 1.2});
    // The bill begins inside the head and ends well outside it: the head circle's left edge is at
    // x = -17 (-6 - 11), and the bill reaches -24.
    c.parts.push_back({smoothLoop({{-14, -6}, {-22, -5}, {-24, -1}, {-20, 1}, {-13, -1}}), 1, 0.8});
    // A webbed foot, widening from 8 units where it meets the body's lower edge at y = 18 to 10
    // units at y = 21.
    for (double x : {-4.0, 7.0}) c.parts.push_back({smoothLoop({{x - 4, 18}, {x + 4, 18}, {x + 5, 21}, {x - 5, 21}}), 1});
    eyes(c.stuff, {-11, -9}, {-2, -9}, 2.5);
    cheeks(c.stuff, {-14, -3}, {1, -3}, 2);
    // A tuft on the crown.
    strokeLine(c.stuff, smoothLine({{-6, -18}, {-5, -21}, {-2, -22}}), 1.2, hex(0xc8a030));
    return finish(c, fur(0xffe27a), fur(0xf59a3a));
}

DraggieArt squirrel()
{
    Critter c;
    // The big brush behind, the body sitting up, an acorn held in front.
    c.parts.push_back({smoothLoop({{6, 16}, {18, 12}, {24, 0}, {22, -14}, {14, -20}, {8, -14}, {13, -6}, {10, 6}}), 0, 3});
    c.parts.push_back({smoothLoop({{-6, -2}, {4, -2}, {9, 8}, {6, 18}, {-6, 19}, {-11, 10}}), 0, 2.5});
    // The head is centred on x = -2, so the mirrored offsets are shifted by -2 after multiplying
    // by s: the tips land at 3 and -7, both 5 units from the centre. Adding the shift before the
    // multiplication would mirror it too.
    for (double s : {-1.0, 1.0}) c.parts.push_back({ear({s * 6 - 2, -17}, {s * 1 - 2, -19}, {s * 5 - 2, -25}, 1.5), 0, 0});
    c.parts.push_back({ellipse({-2, -10}, 10, 9), 0, 2.5});
    c.parts.push_back({smoothLoop({{-2, 2}, {4, 4}, {5, 12}, {-2, 16}, {-7, 11}, {-6, 4}}), 1, 1});
    c.parts.push_back({ellipse({-2, -5}, 5, 3.4), 1, 0});
    eyes(c.stuff, {-6, -11}, {2, -11}, 2.3);
    nose(c.stuff, {-2, -7}, 2.4, hex(0x4a2a2a));
    mouth(c.stuff, {-2, -5.5}, 3.2);
    cheeks(c.stuff, {-9, -6}, {5, -6}, 1.8);
    Loop nut = ellipse({-2, 9}, 3.4, 4);
    fillLoop(c.stuff, nut, hex(0xb9824a));
    strokeLoop(c.stuff, nut, 0.8, hex(0x6a4420));
    // The cap is drawn after the nut and hides its top: the nut begins at y = 5 (9 - 4), the cap
    // covers roughly 3.5 to 7.5.
    Loop cap = smoothLoop({{-6, 6}, {-2, 3.5}, {2, 6}, {-2, 7.5}});
    fillLoop(c.stuff, cap, hex(0x7a5030));
    strokeLoop(c.stuff, cap, 0.8, hex(0x4a2a14));
    return finish(c, fur(0xc8743c), fur(0xfbe6c8));
}

DraggieArt owl()
{
    Critter c;
    // The tufts are pushed before the body, which then covers their bases and leaves the points
    // showing.
    for (double s : {-1.0, 1.0}) c.parts.push_back({ear({s * 14, -12}, {s * 6, -16}, {s * 15, -21}, 1.5), 0, 0});
    c.parts.push_back({smoothLoop({{0, -17}, {14, -13}, {17, 2}, {13, 15}, {0, 19}, {-13, 15}, {-17, 2}, {-14, -13}}), 0, 3.5});
    for (double s : {-1.0, 1.0}) c.parts.push_back({smoothLoop({{s * 14, -3}, {s * 20, 4}, {s * 17, 14}, {s * 12, 12}}), 0, 1.5});
    // The face disc and the breast.
    for (double s : {-1.0, 1.0}) c.parts.push_back({circle({s * 6, -5}, 7), 1, 0});
    // The two face circles above have radius 7 at x = 6 and -6, so they overlap by 2 units in the
    // middle and read as one disc; the breast starts lower, at y = 4.
    c.parts.push_back({smoothLoop({{0, 4}, {8, 6}, {9, 14}, {0, 18}, {-9, 14}, {-8, 6}}), 1, 1});
    eyes(c.stuff, {-6, -5}, {6, -5}, 3.6);
    beak(c.stuff, {0, 0.5}, 3.6, hex(0xf5b25a));
    for (double x : {-4.0, 0.0, 4.0}) strokeLine(c.stuff, arc({x, 10}, 1.8, 1.4, 110, 250), 0.8, withAlpha(hex(0x8a6a4a), 0.7));
    // Three toes to a foot, fanned out by scaling d by 1.4 at the lower end: for s = 1 and d = 1.5
    // the toe runs from x = 6.5 to 7.1.
    for (double s : {-1.0, 1.0})
        for (double d : {-1.5, 0.0, 1.5}) strokeLine(c.stuff, {{s * 5 + d, 18}, {s * 5 + d * 1.4, 21}}, 1.1, hex(0xe8a040));
    return finish(c, fur(0xa8825a), fur(0xf6e7cc));
}

DraggieArt raccoon()
{
    Critter c;
    c.parts.push_back({limb({{8, 14}, {18, 10}, {22, 0}, {20, -8}}, 8, 6), 0, 1.5});
    c.parts.push_back({smoothLoop({{0, 2}, {10, 4}, {13, 12}, {9, 18}, {0, 19}, {-9, 18}, {-13, 12}, {-10, 4}}), 0, 2.5});
    for (double s : {-1.0, 1.0}) c.parts.push_back({ear({s * 14, -12}, {s * 5, -16}, {s * 13, -22}, 2.5), 0, 1});
    c.parts.push_back({smoothLoop({{0, -15}, {12, -12}, {17, -3}, {10, 4}, {0, 6}, {-10, 4}, {-17, -3}, {-12, -12}}), 0, 3});
    // The mask, the tail's rings, the ear tips.
    c.parts.push_back({smoothLoop({{0, -6}, {7, -9}, {14, -5}, {12, 0}, {6, -1}, {0, 1}, {-6, -1}, {-12, 0}, {-14, -5}, {-7, -9}}), 1, 0});
    // The rings lie on the straight line from {8, 14} to {22, -4}, not on the tail's own curve: t
    // = 0.35 gives {12.9, 7.7} turned by -48 degrees, t = 0.7 gives {17.8, 1.4} turned by -41.
    // Reshaping the tail means retuning this line and the angles.
    for (double t : {0.35, 0.7}) {
        Point p{8 + 14 * t, 14 - 18 * t};
        c.parts.push_back({ellipse(p, 4.2, 1.8, -55 + 20 * t), 1, 0});
    }
    c.parts.push_back({ellipse({0, 2.5}, 5.5, 3.4), 0, 0});
    eyes(c.stuff, {-6.5, -4.5}, {6.5, -4.5}, 2.4);
    nose(c.stuff, {0, 1.5}, 3, hex(0x2e2024));
    mouth(c.stuff, {0, 3.5}, 3.6);
    cheeks(c.stuff, {-11, 2}, {11, 2}, 2);
    return finish(c, fur(0xa9a3a7), fur(0x4a444d));
}

DraggieArt koala()
{
    Critter c;
    c.parts.push_back({smoothLoop({{0, 3}, {10, 4}, {13, 12}, {9, 19}, {0, 20}, {-9, 19}, {-13, 12}, {-10, 4}}), 0, 2.5});
    // The ears go in before the head, whose edge hides their inner part. The second-colour circles
    // below reach x = 20.6 (16 + 4.6), inside the ear's outer edge at 23.
    for (double s : {-1.0, 1.0}) c.parts.push_back({circle({s * 15, -11}, 8), 0, 2});
    c.parts.push_back({ellipse({0, -6}, 15, 12.5), 0, 3});
    for (double s : {-1.0, 1.0}) c.parts.push_back({circle({s * 16, -11}, 4.6), 1, 0});
    c.parts.push_back({ellipse({0, 13}, 6, 5.5), 1, 1});
    eyes(c.stuff, {-6.5, -7}, {6.5, -7}, 2.3);
    // A tall snout drawn by hand in place of nose(), ending at y = 3 so that the mouth at 4.5
    // stays clear of it.
    Loop snout = smoothLoop({{0, -6}, {3.6, -4}, {3.8, 1}, {0, 3}, {-3.8, 1}, {-3.6, -4}});
    fillLoop(c.stuff, snout, hex(0x3a3338));
    dot(c.stuff, {-1.2, -3}, 0.9, hex(0xffffff, 180));
    mouth(c.stuff, {0, 4.5}, 3.4);
    cheeks(c.stuff, {-10, 0}, {10, 0}, 2.2);
    return finish(c, fur(0xb7b3b8), fur(0xfbf8f4));
}

DraggieArt fawn()
{
    Critter c;
    // Lying with its legs tucked, head up.
    c.parts.push_back({smoothLoop({{-4, 4}, {12, 2}, {22, 8}, {21, 16}, {4, 18}, {-8, 16}}), 0, 2.5});
    // The head is centred on x = -8, hence the -8 after the mirrored offset: the ears land at 2
    // and -18. The inner ears below use the same centre and tilt and must move with these.
    for (double s : {-1.0, 1.0}) c.parts.push_back({ellipse({s * 10 - 8, -13}, 7, 3.4, s * 30), 0, 1});
    c.parts.push_back({smoothLoop({{-8, -17}, {2, -13}, {3, -3}, {-3, 4}, {-8, 6}, {-13, 4}, {-19, -3}, {-18, -13}}), 0, 3});
    c.parts.push_back({smoothLoop({{-8, -2}, {-2, 0}, {-3, 5}, {-8, 6.5}, {-13, 5}, {-14, 0}}), 1, 0});
    for (double s : {-1.0, 1.0}) c.parts.push_back({ellipse({s * 9 - 8, -13.5}, 4.2, 1.7, s * 30), 1});
    // Position and radius of each spot on the back. The list's type is deduced from its pairs, so
    // the radii must all be doubles: an integer 2 among them would not compile.
    for (auto [p, r] : {std::pair{Point{8, 6}, 1.8}, std::pair{Point{14, 8}, 1.6}, std::pair{Point{11, 12}, 1.4},
                        std::pair{Point{17, 12}, 1.3}, std::pair{Point{4, 11}, 1.4}})
        c.parts.push_back({circle(p, r), 1, 0});
    eyes(c.stuff, {-12, -7}, {-3.5, -7}, 2.4);
    nose(c.stuff, {-8, 0.5}, 2.8, hex(0x3a2a2e));
    mouth(c.stuff, {-8, 2.5}, 3.2);
    cheeks(c.stuff, {-15, -2}, {-1, -2}, 1.8);
    return finish(c, fur(0xd89a5e), fur(0xfff6ea));
}

}  // namespace

// The table is built once, on the first call, and lives until the program ends, so callers may
// keep the reference. It holds the drawing functions themselves and runs none of them here.
const std::vector<DraggieRow>& critterRows()
{
    static const std::vector<DraggieRow> rows = {
        {"animalFox", fox},           {"animalHedgehog", hedgehog, 0.97}, {"animalPanda", panda, 0.9},
        {"animalDuckling", duckling, 0.92}, {"animalSquirrel", squirrel, 0.9}, {"animalOwl", owl, 0.96},
        {"animalRaccoon", raccoon},   {"animalKoala", koala},       {"animalFawn", fawn},
    };
    return rows;
}

}  // namespace art::draggies
