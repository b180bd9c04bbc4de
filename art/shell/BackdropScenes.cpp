// The six places behind the characters, one drawing each, in backdrop units (origin at the top
// centre, y 0 to 600, drawn from x -480 to 480 so a wide tablet shows no edge, with the sky and
// the floor running on past the top and bottom). The characters'
// feet stand near y 596, so every place has its floor in the bottom third. Far things are paler
// (mixed towards the air colour), near things stronger, for depth.
#include "art/shell/Backdrops.h"

#include <cmath>

#include "art/shell/SceneDrawing.h"

namespace art::shell {

using namespace art::scene;

namespace {

// Daylight garden: sky, far hills, trees, hedge and picket fence, lawn and flowers.
GraphicsData garden()
{
    GraphicsData g;
    Rgba air = hex(0xe4f3f7);
    verticalGradient(g, {{0, hex(0x8ccbee)}, {170, hex(0xb3ddf2)}, {330, air}});
    glow(g, -110, 70, 100, hex(0xfff6c8), 0.65);
    circle(g, -110, 70, 30, hex(0xfff2b0));
    puff(g, -120, 110, 150, 60, hex(0xffffff, 235));
    puff(g, 230, 70, 190, 70, hex(0xffffff, 220));
    puff(g, 420, 150, 120, 45, hex(0xffffff, 210));
    ridge(g, {{-480, 300}, {-330, 250}, {-160, 285}, {20, 240}, {200, 280}, {360, 245}, {480, 270}}, 420,
          faded(hex(0x7fb98a), air, 0.62));
    ridge(g, {{-480, 345}, {-280, 310}, {-60, 340}, {140, 305}, {330, 335}, {480, 318}}, 430,
          faded(hex(0x6fae6c), air, 0.35));
    // Round far trees on the hills.
    for (double x : {-400.0, -210.0, 90.0, 300.0}) {
        rect(g, x - 4, 300, 8, 40, faded(hex(0x7a5a44), air, 0.4));
        puff(g, x, 312, 70, 80, faded(hex(0x5f9e5a), air, 0.3));
    }
    // The hedge and a white picket fence in front of it.
    ridge(g, {{-480, 392}, {-400, 380}, {-300, 392}, {-200, 378}, {-100, 390}, {0, 379}, {100, 391}, {200, 380},
              {300, 390}, {400, 379}, {480, 388}},
          470, hex(0x5c9f57));
    rect(g, -480, 438, 960, 8, hex(0xf7f4ee));
    rect(g, -480, 458, 960, 8, hex(0xf7f4ee));
    for (double x = -470; x <= 470; x += 34) polygon(g, {{x - 9, 482}, {x - 9, 424}, {x, 412}, {x + 9, 424}, {x + 9, 482}}, hex(0xfbf9f4));
    for (double x = -470; x <= 470; x += 34) rect(g, x + 5, 424, 4, 58, hex(0xdcd6cc));
    // The lawn with mown stripes, then flowers along the fence and in the front corners.
    verticalGradient(g, {{468, hex(0x9ccf72)}, {600, hex(0x84c060)}});
    for (int i = 0; i < 6; ++i) polygon(g, {{-480.0 + i * 180, 600}, {-400.0 + i * 170, 478}, {-350.0 + i * 170, 478}, {-390.0 + i * 180, 600}}, hex(0xb0da86, 120));
    scatter(g, -470, 470, 940, 16, 60, 5, hex(0xf49ab5), 3);
    scatter(g, -470, 472, 940, 14, 40, 4, hex(0xfff1a6), 5);
    scatter(g, -470, 474, 940, 12, 30, 4, hex(0xffffff), 7);
    for (double x : {-420.0, -165.0, -128.0, 140.0, 172.0, 440.0}) {
        rect(g, x - 2, 520, 4, 60, hex(0x4f8f45));
        for (int p = 0; p < 5; ++p) {
            double a = p * 2 * M_PI / 5;
            circle(g, x + 12 * std::cos(a), 516 + 12 * std::sin(a), 9, hex(0xf7a8c4));
        }
        circle(g, x, 516, 7, hex(0xffd66e));
    }
    return g;
}

// A city street at dusk: a violet-to-peach sky, a pale far skyline, lit windows, a street lamp.
GraphicsData cityDusk()
{
    GraphicsData g;
    Rgba air = hex(0xd9a2b4);
    verticalGradient(g, {{0, hex(0x3f3d7a)}, {200, hex(0x9a68a6)}, {470, hex(0xf4b48e)}});
    scatter(g, -470, 10, 940, 120, 26, 1.4, hex(0xfff4d8, 200), 11);
    // The far skyline: pale, flat blocks.
    for (int i = 0; i < 15; ++i) {
        double x = -480 + i * 62, h = 110 + std::fmod(i * 53.0, 130.0);
        rect(g, x, 420 - h, 56, h, faded(hex(0x5b4a82), air, 0.55));
    }
    // Mid blocks with warm windows.
    const double mid[][3] = {{-440, 150, 150}, {-280, 110, 210}, {-150, 130, 170}, {0, 120, 230}, {140, 130, 180}, {290, 150, 240}};
    for (const auto& b : mid) {
        double x = b[0], w = b[1], h = b[2];
        rect(g, x, 440 - h, w, h, faded(hex(0x46386a), air, 0.22));
        for (double wy = 440 - h + 18; wy < 420; wy += 30)
            for (double wx = x + 14; wx + 14 < x + w; wx += 28)
                rect(g, wx, wy, 12, 16, (int(wx + wy) % 3) ? hex(0xffd890, 220) : hex(0x6d5a8e));
    }
    // Near houses at the edges, their corners in a phone's view, with a shop awning and door.
    rect(g, -480, 190, 360, 300, hex(0x3a2d52));
    rect(g, 150, 160, 330, 330, hex(0x34284c));
    for (double wy = 220; wy < 380; wy += 62)
        for (double wx : {-450.0, -380.0, -310.0, -240.0, -172.0, 178.0, 250.0, 320.0, 390.0}) rect(g, wx, wy, 40, 38, hex(0xffcf7f));
    for (int i = 0; i < 10; ++i)
        polygon(g, {{-480.0 + i * 36, 396}, {-444.0 + i * 36, 396}, {-448.0 + i * 36, 424}, {-476.0 + i * 36, 424}},
                i % 2 ? hex(0xf2eee8) : hex(0xd9667f));
    rect(g, -470, 428, 340, 40, hex(0xffd890, 200));
    rect(g, 200, 404, 60, 84, hex(0x5e3b3f));
    circle(g, 250, 448, 3, hex(0xe4b75c));
    // The pavement, kerb and road.
    verticalGradient(g, {{470, hex(0x8a7b98)}, {600, hex(0x6f6180)}});
    for (double x = -480; x < 480; x += 80) rect(g, x, 470, 2, 130, hex(0x5e5170, 120));
    rect(g, -480, 520, 960, 3, hex(0x5e5170, 120));
    rect(g, -480, 466, 960, 8, hex(0xa597b0));
    // A street lamp with its warm pool of light.
    double lamp = 128;
    glow(g, lamp, 540, 135, 30, hex(0xffd9a0), 0.45);
    beam(g, lamp, 262, 9, 540, 100, hex(0xffe2b0), 0.16);
    rect(g, lamp - 4, 250, 8, 262, hex(0x2b2238));
    rect(g, lamp - 14, 506, 28, 8, hex(0x2b2238));
    glow(g, lamp, 250, 120, hex(0xffd9a0), 0.75);
    polygon(g, {{lamp - 16, 240}, {lamp + 16, 240}, {lamp + 10, 262}, {lamp - 10, 262}}, hex(0x2b2238));
    circle(g, lamp, 252, 9, hex(0xfff0c8));
    return g;
}

// A beach at sunset: a low sun on the sea, shimmer, a far island, sand, a palm and shells.
GraphicsData beachSunset()
{
    GraphicsData g;
    Rgba air = hex(0xf9d0a4);
    verticalGradient(g, {{0, hex(0x7c7fc4)}, {170, hex(0xe7a1bb)}, {335, hex(0xfde0a8)}});
    glow(g, 110, 322, 175, hex(0xffe3a0), 0.6);
    circle(g, 110, 322, 58, hex(0xffd37c));
    puff(g, -250, 150, 180, 40, hex(0xf6b7c4, 200));
    puff(g, 330, 110, 150, 34, hex(0xf2a9bd, 190));
    ridge(g, {{-380, 335}, {-330, 318}, {-270, 312}, {-210, 335}}, 335, faded(hex(0x6a5a8c), air, 0.5));
    // The sea: deeper towards the shore, with the sun's path in warm streaks.
    verticalGradient(g, {{335, hex(0x8a8fc0)}, {450, hex(0x4f86b5)}});
    for (int i = 0; i < 9; ++i) {
        double y = 344 + i * 11, w = 40 + i * 14;
        rect(g, 110 - w / 2 + std::sin(i * 1.7) * 10, y, w, 3, hex(0xffd9a0, 200));
    }
    scatter(g, -470, 350, 940, 90, 30, 1.6, hex(0xffffff, 120), 17);
    // Wet sand, foam, dry sand.
    verticalGradient(g, {{440, hex(0xe6c08f)}, {600, hex(0xf4d9ad)}});
    ridge(g, {{-480, 446}, {-300, 452}, {-120, 444}, {60, 454}, {240, 445}, {480, 452}}, 462, hex(0xfff7ea, 220));
    scatter(g, -470, 480, 940, 110, 70, 1.4, hex(0xc9a473, 140), 19);
    // A palm on the left, leaning out of the picture.
    Point top{-205, 250};
    Path trunk;
    trunk.moveTo({-120, 600}).cubicTo({-125, 480}, {-150, 350}, {top.x - 8, top.y}).lineTo({top.x + 8, top.y + 6})
        .cubicTo({-132, 360}, {-104, 480}, {-96, 600}).close();
    fill(g, trunk, hex(0x8a6444));
    for (int i = 0; i < 7; ++i) rect(g, -121 - i * 9.5, 560 - i * 46, 22, 4, hex(0x6e4e34));
    const double fronds[][2] = {{-330, 300}, {-300, 200}, {-220, 170}, {-120, 200}, {-80, 270}, {-190, 330}};
    for (const auto& f : fronds) {
        Path leaf;
        leaf.moveTo(top).curveTo({(f[0] + top.x) / 2, f[1] - 40}, {f[0], f[1]})
            .curveTo({(f[0] + top.x) / 2 + 10, f[1] - 5}, {top.x, top.y + 6}).close();
        fill(g, leaf, hex(0x3f7f56));
    }
    circle(g, top.x, top.y + 2, 10, hex(0x6a4a2e));
    // Shells and a starfish in the front.
    ellipse(g, 130, 570, 14, 9, hex(0xf6c9c0));
    ellipse(g, 160, 585, 9, 6, hex(0xfbe6dc));
    Path star;
    for (int i = 0; i < 10; ++i) {
        double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 7 : 17;
        Point p{-150 + r * std::cos(a), 578 + r * std::sin(a)};
        if (i == 0) star.moveTo(p); else star.lineTo(p);
    }
    star.close();
    fill(g, star, hex(0xf08f6e));
    return g;
}

// A forest by moonlight: a deep sky, the moon, layers of firs, a moonlit clearing, fireflies.
GraphicsData forestMoonlight()
{
    GraphicsData g;
    Rgba air = hex(0x7f93bb);
    verticalGradient(g, {{0, hex(0x202f55)}, {392, hex(0x53699c)}});
    scatter(g, -470, 8, 940, 200, 50, 1.3, hex(0xf6f3e0, 210), 23);
    glow(g, 220, 95, 125, hex(0xe9f0ff), 0.45);
    circle(g, 220, 95, 36, hex(0xf5f2dc));
    circle(g, 210, 86, 7, hex(0xe4e0c6));
    circle(g, 232, 104, 5, hex(0xe4e0c6));
    // Three rows of firs, paler far away.
    auto firs = [&g](double base, double h, double step, double phase, Rgba c) {
        for (double x = -500 + phase; x < 500; x += step) {
            double k = 0.8 + 0.4 * std::fabs(std::sin(x * 0.37));
            polygon(g, {{x - step * 0.45, base}, {x, base - h * k}, {x + step * 0.45, base}}, c);
        }
    };
    firs(350, 170, 44, 0, faded(hex(0x2a4266), air, 0.35));
    firs(372, 200, 58, 22, faded(hex(0x22395c), air, 0.18));
    firs(396, 240, 76, 50, hex(0x1b2d4a));
    // The clearing floor, lit by the moon in the middle.
    verticalGradient(g, {{390, hex(0x3b5873)}, {600, hex(0x2a4058)}});
    glow(g, 40, 522, 380, 92, hex(0x86a2bd), 0.72);
    // Near trunks and canopies at the edges.
    for (double x : {-420.0, -200.0, 215.0, 430.0}) {
        rect(g, x - 24, 120, 48, 480, hex(0x1f2a40));
        polygon(g, {{x - 130, 330}, {x, 40}, {x + 130, 330}}, hex(0x1a2b45));
        polygon(g, {{x - 110, 200}, {x, -20}, {x + 110, 200}}, hex(0x1d304b));
    }
    // Mushrooms and fireflies.
    for (double x : {-150.0, -128.0, 150.0}) {
        rect(g, x - 3, 560, 6, 16, hex(0xe8e2d2));
        ellipse(g, x, 560, 13, 8, hex(0xd9707a));
        circle(g, x - 4, 557, 2, hex(0xffffff));
    }
    const double flies[][2] = {{-150, 300}, {-110, 430}, {120, 250}, {160, 380}, {-330, 460}, {80, 330}, {330, 470}, {-40, 200}};
    for (const auto& f : flies) {
        glow(g, f[0], f[1], 20, hex(0xfff3a0), 0.6);
        circle(g, f[0], f[1], 2.6, hex(0xfffbd0));
    }
    return g;
}

// A bedroom with fairy lights: striped wall, night window with curtains, bed, shelf, rug.
GraphicsData bedroomFairyLights()
{
    GraphicsData g;
    rect(g, -480, 0, 960, 470, hex(0xf2d6df));
    for (double x = -480; x < 480; x += 48) rect(g, x, 0, 20, 470, hex(0xf6e2e8));
    // The window: night sky, a crescent moon, a cross bar, curtains.
    rect(g, -250, 90, 170, 220, hex(0xfaf4f0));
    rect(g, -240, 100, 150, 200, hex(0x3b4c82));
    scatter(g, -235, 105, 140, 120, 14, 1.4, hex(0xfff6d8), 29);
    circle(g, -125, 150, 20, hex(0xfff4c6));
    circle(g, -116, 143, 18, hex(0x3b4c82));
    rect(g, -169, 100, 8, 200, hex(0xfaf4f0));
    rect(g, -240, 196, 150, 8, hex(0xfaf4f0));
    Path curtainL, curtainR;
    curtainL.moveTo({-270, 80}).lineTo({-218, 80}).cubicTo({-228, 160}, {-250, 240}, {-236, 330}).lineTo({-280, 330}).close();
    curtainR.moveTo({-60, 80}).lineTo({-112, 80}).cubicTo({-102, 160}, {-80, 240}, {-94, 330}).lineTo({-50, 330}).close();
    fill(g, curtainL, hex(0xe49ab3));
    fill(g, curtainR, hex(0xe49ab3));
    rect(g, -285, 72, 250, 10, hex(0xc9869d));
    // A shelf with books and a plant above the bed on the right.
    rect(g, 100, 200, 200, 10, hex(0xc89b78));
    const unsigned books[] = {0x8fb3d9, 0xf2b8c6, 0xf6dc92, 0xa6d1b0, 0xc7a6e0};
    for (int i = 0; i < 5; ++i) rect(g, 112 + i * 18, 150 + (i % 2) * 10, 15, 50 - (i % 2) * 10, hex(books[i]));
    rect(g, 230, 170, 30, 30, hex(0xd98c6a));
    puff(g, 245, 172, 46, 40, hex(0x79b27a));
    // The bed: headboard, mattress, pillow and blanket.
    rect(g, 110, 300, 24, 200, hex(0xb88a66));
    circle(g, 122, 300, 14, hex(0xb88a66));
    rect(g, 130, 380, 350, 110, hex(0xfdf7f2));
    ellipse(g, 190, 378, 50, 22, hex(0xffffff));
    Path blanket;
    blanket.moveTo({150, 404}).cubicTo({250, 392}, {380, 398}, {480, 392}).lineTo({480, 500}).lineTo({160, 500}).close();
    fill(g, blanket, hex(0xb9a4dc));
    scatter(g, 170, 410, 300, 80, 24, 3, hex(0xe9e0f6), 31);
    rect(g, 130, 490, 350, 12, hex(0xb88a66));
    // Skirting, floorboards, a round rug under the characters' feet.
    rect(g, -480, 462, 960, 12, hex(0xfaf0ec));
    verticalGradient(g, {{474, hex(0xd8b08a)}, {600, hex(0xc59a74)}});
    for (double y = 490; y < 600; y += 22) rect(g, -480, y, 960, 2, hex(0xb58a66, 150));
    ellipse(g, 0, 566, 230, 40, hex(0xf0c0cf));
    ellipse(g, 0, 566, 200, 31, hex(0xf7d6e0));
    // The fairy lights: two swags across the top, warm bulbs with halos.
    for (int swag = 0; swag < 2; ++swag) {
        double x0 = swag == 0 ? -480 : 0, x1 = swag == 0 ? 0 : 480;
        std::vector<Point> wire;
        for (int i = 0; i <= 24; ++i) {
            double t = i / 24.0, x = x0 + (x1 - x0) * t;
            wire.push_back({x, 28 + 54 * 4 * t * (1 - t)});
        }
        for (size_t i = 0; i + 1 < wire.size(); ++i)
            polygon(g, {wire[i], wire[i + 1], {wire[i + 1].x, wire[i + 1].y + 1.6}, {wire[i].x, wire[i].y + 1.6}}, hex(0x6a5a52));
        for (size_t i = 1; i + 1 < wire.size(); i += 2) {
            glow(g, wire[i].x, wire[i].y + 7, 24, hex(0xffe39a), 0.5);
            circle(g, wire[i].x, wire[i].y + 7, 4.5, hex(0xfff1c2));
        }
    }
    return g;
}

// A theatre stage: red curtains with folds, a gold-trimmed valance, a spotlight on the boards.
GraphicsData stageSpotlight()
{
    GraphicsData g;
    rect(g, -480, 0, 960, 480, hex(0x5a1830));
    for (double x = -480; x < 480; x += 40) {
        rect(g, x, 0, 20, 480, hex(0x6d2040));
        rect(g, x + 8, 0, 6, 480, hex(0x7e2a4c));
    }
    // Side curtains, tied back.
    for (int side : {-1, 1}) {
        double edge = side * 480.0, inner = side * 150.0;
        Path c;
        c.moveTo({edge, 0}).lineTo({inner, 0}).cubicTo({side * 140.0, 150}, {side * 170.0, 260}, {side * 200.0, 300})
            .cubicTo({side * 175.0, 360}, {side * 190.0, 440}, {side * 210.0, 480}).lineTo({edge, 480}).close();
        fill(g, c, hex(0xa22a4c));
        rect(g, side > 0 ? 190 : -214, 292, 24, 14, hex(0xe4b75c));
    }
    // The valance with scallops and gold trim.
    rect(g, -480, 0, 960, 56, hex(0xb3345a));
    for (double x = -480; x < 480; x += 60) ellipse(g, x + 30, 56, 30, 18, hex(0xb3345a));
    rect(g, -480, 50, 960, 5, hex(0xe4b75c));
    for (double x = -480; x < 480; x += 60) circle(g, x + 30, 74, 4, hex(0xe4b75c));
    // The boards and the front edge.
    verticalGradient(g, {{470, hex(0x9a6443)}, {600, hex(0x7c4d33)}});
    for (double y = 488; y < 600; y += 24) rect(g, -480, y, 960, 2, hex(0x5e3824, 150));
    rect(g, -480, 468, 960, 6, hex(0xc58a5a));
    // The spotlight: a soft cone from above and its pool on the floor.
    beam(g, 0, 58, 55, 590, 195, hex(0xfff3c8), 0.3);  // from under the valance
    glow(g, 0, 575, 215, 36, hex(0xfff3cc), 0.55);
    // Hanging stars.
    const double stars[][2] = {{-110, 120}, {-60, 170}, {70, 150}, {120, 110}};
    for (const auto& s : stars) {
        rect(g, s[0] - 0.8, 56, 1.6, s[1] - 56, hex(0xe4b75c, 160));
        Path star;
        for (int i = 0; i < 10; ++i) {
            double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 5 : 12;
            Point p{s[0] + r * std::cos(a), s[1] + r * std::sin(a)};
            if (i == 0) star.moveTo(p); else star.lineTo(p);
        }
        star.close();
        fill(g, star, hex(0xf3cf6e));
    }
    return g;
}

// The sky continues above the frame and the floor below it: a tall phone shows the backdrop a
// little below its top edge and has room under it, and those bands should show the same place.
GraphicsData withMargins(const GraphicsData& place, Rgba sky, Rgba floor)
{
    GraphicsData g;
    rect(g, kLeft, -120, kRight - kLeft, 960, sky);  // also under the place: no gap shows through
    g.append(place);
    rect(g, kLeft, 599, kRight - kLeft, 241, floor);
    return g;
}

// How a place lights the doll: the light's colour cast over the whole doll (skin, eyes, lips,
// hair and garments alike, so it reads as one figure in that light, not a sticker on it), and
// the soft shadow the doll casts away from the light (drawn by the lit copy behind the doll). A
// rim of light along the doll's edges would cost an inner shadow over the whole doll on every
// render and every capture of the lit copies (about twice the capture's time), so the cast and
// the shadow carry the light alone.
struct Light {
    double red, green, blue;              // how much of each channel the place's light keeps
    double redLift, greenLift, blueLift;  // the light's own colour, added in
    double from;                          // where the light comes from, degrees (0 = right, 90 = below)
    uint32_t shadow;                      // the cast shadow's colour
    double shadowAlpha, shadowDistance;
};

// The doll's filter (`filter2`): the cast as a colour matrix.
stage::FilterList dollLighting(const Light& l)
{
    stage::ColorMatrixFilter cast;
    cast.matrix = {l.red, 0, 0, 0, l.redLift, 0, l.green, 0, 0, l.greenLift, 0, 0, l.blue, 0, l.blueLift, 0, 0, 0, 1, 0};
    return {cast};
}

// The copy's filter (`filter1`): only its soft shadow shows, beside the doll, away from the light.
stage::FilterList castShadow(const Light& l)
{
    stage::DropShadowFilter f;
    f.color = Rgba::fromHex(l.shadow);
    f.alpha = l.shadowAlpha;
    f.angle = l.from + 180;
    f.distance = l.shadowDistance;
    f.blurX = f.blurY = 18;
    f.strength = 1;
    f.quality = 2;
    // The copy itself lies under the doll, a little softer; only its shadow is to be seen.
    f.hideObject = true;
    return {f};
}

}  // namespace

const std::vector<BackdropRow>& backdrops()
{
    // Kept gentle: skin lit by a sunset or the moon should still read as skin.
    constexpr Light kDusk{0.92, 0.87, 0.93, 12, 4, 14, 0, 0x2b1d3a, 0.32, 12};
    constexpr Light kSunset{1.0, 0.91, 0.8, 14, 6, 0, -10, 0x5a3448, 0.3, 14};
    constexpr Light kMoonlight{0.9, 0.9, 0.86, 0, 4, 16, -45, 0x0c1428, 0.4, 10};
    constexpr Light kFairyLights{1.0, 0.95, 0.86, 8, 4, 0, -90, 0x6a3a4a, 0.22, 8};
    constexpr Light kSpotlight{1.03, 0.94, 0.97, 10, 2, 6, -90, 0x2a0818, 0.45, 12};
    static const std::vector<BackdropRow> rows = {
        {"garden", "Garden", withMargins(garden(), hex(0x8ccbee), hex(0x84c060)), {}, {}},
        {"cityDusk", "City at dusk", withMargins(cityDusk(), hex(0x3f3d7a), hex(0x6f6180)), castShadow(kDusk), dollLighting(kDusk)},
        {"beachSunset", "Beach at sunset", withMargins(beachSunset(), hex(0x7c7fc4), hex(0xf4d9ad)), castShadow(kSunset),
         dollLighting(kSunset)},
        {"forestMoonlight", "Moonlit forest", withMargins(forestMoonlight(), hex(0x202f55), hex(0x2a4058)),
         castShadow(kMoonlight), dollLighting(kMoonlight)},
        {"bedroomFairyLights", "Fairy lights", withMargins(bedroomFairyLights(), hex(0xf2d6df), hex(0xc59a74)),
         castShadow(kFairyLights), dollLighting(kFairyLights)},
        {"stageSpotlight", "On stage", withMargins(stageSpotlight(), hex(0xb3345a), hex(0x7c4d33)), castShadow(kSpotlight),
         dollLighting(kSpotlight)},
    };
    return rows;
}

}  // namespace art::shell
