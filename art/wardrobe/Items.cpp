// The fourteen items held in the hands (`item1`..`item14` of `shoes`): `shapes` the item's
// fill, `lines` its outline and details, and for items 1 to 7 a second outline `lines2` (the
// strap, handle or trim that the shoes' colour strip recolours). Each is drawn for the right
// hand (HeldItem.h keeps the fingers over its handle) and put in one hand or the other: the
// right hand holds what points up and out (bouquet, ice cream, balloon, wand, lollipop, cup,
// phone), the left what hangs down (bag, book, teddy, tote, camera, puppy purse) and the
// parasol held up beside her head, each at its own reach and angle so several worn together
// fan out rather than pile up.
// Peers: HeldItem.h, art/doll/GarmentLayers.h (itemHasLines2).
#include <cmath>
#include <functional>

#include "art/doll/GarmentLayers.h"
#include "art/wardrobe/Fitting.h"
#include "art/wardrobe/HeldItem.h"
#include "art/wardrobe/Wardrobe.h"
#include "assets/DollContract.h"

namespace art::wardrobe {

namespace {

namespace d = assets::doll;

Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

Path roundBox(double x0, double y0, double x1, double y1, double r)
{
    Path p;
    p.moveTo({x0 + r, y0}).lineTo({x1 - r, y0}).curveTo({x1, y0}, {x1, y0 + r}).lineTo({x1, y1 - r});
    p.curveTo({x1, y1}, {x1 - r, y1}).lineTo({x0 + r, y1}).curveTo({x0, y1}, {x0, y1 - r}).lineTo({x0, y0 + r});
    p.curveTo({x0, y0}, {x0 + r, y0});
    return p.close();
}

// A path turned by `degrees` about `c`.
Path turned(const Path& p, Point c, double degrees)
{
    const double a = degrees * M_PI / 180, cs = std::cos(a), sn = std::sin(a);
    return p.transformed(stage::Matrix{cs, sn, -sn, cs, c.x - cs * c.x + sn * c.y, c.y - sn * c.x - cs * c.y});
}

Path star(Point c, double outer, double inner, double turn = -90)
{
    Path p;
    for (int k = 0; k < 10; ++k) {
        const double a = (turn + k * 36) * M_PI / 180, r = k % 2 ? inner : outer;
        const Point q{c.x + r * std::cos(a), c.y + r * std::sin(a)};
        if (k == 0) p.moveTo(q);
        else p.lineTo(q);
    }
    return p.close();
}

Path segment(Point a, Point b)
{
    Path p;
    return p.moveTo(a).lineTo(b);
}

// A small four-pointed sparkle.
Path sparkle(Point c, double r)
{
    Path p;
    p.moveTo({c.x, c.y - r}).curveTo({c.x + r * 0.15, c.y - r * 0.15}, {c.x + r, c.y});
    p.curveTo({c.x + r * 0.15, c.y + r * 0.15}, {c.x, c.y + r}).curveTo({c.x - r * 0.15, c.y + r * 0.15}, {c.x - r, c.y});
    p.curveTo({c.x - r * 0.15, c.y - r * 0.15}, {c.x, c.y - r});
    return p.close();
}

struct ItemRow {
    Hand hand;
    std::function<void(HeldItem&)> draw;
};

// ---- Items with a second outline -----------------------------------------------------------

void bag(HeldItem& it)  // a handbag hanging from the fingers; handle and clasp in lines2
{
    const Ink ink{hex(0xdc8fa0), hex(0x8c4357)}, leather{hex(0x6e4230), hex(0x6e4230)};
    Path body;
    body.moveTo({80, 360}).lineTo({106, 360}).cubicTo({109, 372}, {111, 384}, {110, 392});
    body.cubicTo({100, 395}, {86, 395}, {76, 392}).cubicTo({75, 384}, {77, 372}, {80, 360}).close();
    it.part(body, ink.fill, ink.line);
    it.fillLine(band({{77.5, 372}, {77, 382}, {78, 390}}, 3, 0.4), ink.shade());
    Path flap;
    flap.moveTo({79.5, 361}).lineTo({106.5, 361}).cubicTo({107.5, 367}, {102, 374}, {93, 375}).cubicTo({84, 374}, {78.5, 367}, {79.5, 361});
    it.fillLine(flap, ink.soft(0.15)).stroke(flap, 1.2, ink.line);
    it.stroke(segment({80, 388}, {108, 388}), 0.7, ink.soft(0.45));
    Path handle;
    handle.moveTo({83, 360}).cubicTo({80, 332}, {106, 330}, {103, 360});
    it.stroke2(handle, 2.6, leather.line);
    it.fill2(roundBox(90.5, 372, 95.5, 377, 1), leather.line);
    for (double x : {83.0, 103.0}) it.fill2(roundBox(x - 2, 358.5, x + 2, 362.5, 0.8), leather.line);
}

void phone(HeldItem& it)  // held out to the side, screen to the front; case rim and charm in lines2
{
    const Ink ink{hex(0xb9a8de), hex(0x5c4a8c)}, rim{hex(0x4a3a70), hex(0x4a3a70)};
    const Point c{104, 357};
    const double tilt = -22;
    it.part(turned(roundBox(c.x - 8, c.y - 14, c.x + 8, c.y + 14, 3), c, tilt), ink.fill, ink.line);
    it.fillLine(turned(roundBox(c.x - 6, c.y - 11, c.x + 6, c.y + 10, 1.5), c, tilt), ink.soft(0.35));
    it.fillLine(turned(Path::ellipse({c.x, c.y - 2}, 2.6, 2.4), c, tilt), ink.soft(0.55));  // a round app icon
    it.stroke2(turned(roundBox(c.x - 8.9, c.y - 14.9, c.x + 8.9, c.y + 14.9, 3.6), c, tilt), 1.2, rim.line);
    Path strap;
    strap.moveTo({93, 349}).cubicTo({92, 360}, {94, 368}, {97.5, 371});
    it.stroke2(strap, 1, rim.line);
    it.fill2(Path::ellipse({92.6, 362}, 1.6, 1.6), rim.line);
}

void bouquet(HeldItem& it)  // roses in paper, stems through the fist; the ribbon in lines2
{
    const Ink ink{hex(0xf3a9ba), hex(0xa4506a)}, ribbon{hex(0x8a3c55), hex(0x8a3c55)};
    const Rgba leaf = hex(0x6f9a62), leafLine = hex(0x3f6138);
    // The stems come out below the fist and fan up and out to the flowers.
    Path stems;
    for (double k : {-1.5, 0.0, 1.5}) stems.moveTo({88 + k, 357}).lineTo({112 + k * 1.6, 312});
    it.stroke(stems, 1.2, leafLine);
    Path paper;  // a cone of paper from the fist to the flowers
    paper.moveTo({95, 342}).lineTo({101, 334}).lineTo({126, 316}).cubicTo({122, 308}, {116, 302}, {108, 298});
    paper.lineTo({95, 342}).close();
    it.part(paper, lighter(ink.fill, 0.55), ink.line, 1.3);
    it.stroke(segment({99, 336}, {114, 304}), 0.8, ink.soft(0.4));
    Path leaves;
    leaves.moveTo({106, 304}).cubicTo({98, 300}, {96, 294}, {99, 290}).cubicTo({103, 294}, {106, 298}, {106, 304}).close();
    leaves.moveTo({124, 314}).cubicTo({130, 318}, {134, 316}, {136, 312}).cubicTo({131, 309}, {127, 310}, {124, 314}).close();
    it.fillLine(leaves, leaf).stroke(leaves, 1, leafLine);
    for (Point r : {Point{108, 296}, Point{120, 300}, Point{114, 289}, Point{126, 294}, Point{120, 283}}) {
        it.part(Path::ellipse(r, 5.6, 5.2), ink.fill, ink.line, 1.3);
        Path swirl;
        swirl.moveTo({r.x - 2.6, r.y + 0.5}).cubicTo({r.x - 2, r.y - 3}, {r.x + 2.6, r.y - 2.6}, {r.x + 2.2, r.y + 0.6});
        swirl.cubicTo({r.x + 1.6, r.y + 2.4}, {r.x - 1, r.y + 2}, {r.x - 0.6, r.y});
        it.stroke(swirl, 0.8, ink.soft(0.7));
    }
    Path bow;
    bow.moveTo({101, 331}).cubicTo({97, 325}, {104, 323}, {101, 331}).cubicTo({108, 328}, {107, 335}, {101, 331});
    it.stroke2(bow, 1.3, ribbon.line);
    it.stroke2(segment({101, 331}, {99, 339}), 1.2, ribbon.line);
}

void parasol(HeldItem& it)  // an open parasol held up beside her; shaft, crook, finial and rib tips in lines2
{
    const Ink ink{hex(0xf4b6c8), hex(0xa64d6c)}, wood{hex(0x6b4a33), hex(0x6b4a33)};
    // The shaft runs from the fist up and out to the canopy's rim, clear of the arm, and the
    // canopy stands square to it beside her head, outside the hair's reach.
    const Point hub{122, 144};
    const double dx = hub.x - kGrip.x, dy = kGrip.y - hub.y, length = std::hypot(dx, dy);
    const Point up{dx / length, -dy / length};
    const double tilt = std::atan2(dx, dy) * 180 / M_PI;
    constexpr double r = 47, h = 40, dip = 8;
    constexpr int kScallops = 6;
    auto canopy = [&](const Path& p) { return turned(p, hub, tilt); };
    auto rim = [&](int k) { return Point{hub.x - r + 2 * r * k / kScallops, hub.y}; };
    // A meridian of the dome, from its top to the rim at x (an ellipse's quarter).
    auto meridian = [&](Path& p, double x) {
        p.cubicTo({hub.x + (x - hub.x) * 0.552, hub.y - h}, {x, hub.y - h * 0.552}, {x, hub.y});
    };
    // The dome's left half, from the rim at x up to its top.
    auto upTo = [&](Path& p, double x) {
        p.cubicTo({x, hub.y - h * 0.552}, {hub.x + (x - hub.x) * 0.552, hub.y - h}, {hub.x, hub.y - h});
    };
    // The scalloped edge from rim point `from` back to rim point `to`.
    auto scallops = [&](Path& p, int from, int to) {
        for (int k = from; k > to; --k) p.curveTo({(rim(k).x + rim(k - 1).x) / 2, hub.y + 2 * dip}, rim(k - 1));
    };
    Path dome;
    dome.moveTo({hub.x, hub.y - h});
    meridian(dome, hub.x + r);
    scallops(dome, kScallops, 0);
    upTo(dome, hub.x - r);
    it.part(canopy(dome.close()), ink.fill, ink.line);
    // The two panels away from the light, and the ribs between the panels.
    Path shade;
    shade.moveTo({hub.x, hub.y - h});
    meridian(shade, hub.x + r);
    scallops(shade, kScallops, kScallops - 2);
    upTo(shade, rim(kScallops - 2).x);
    it.fillLine(canopy(shade.close()), ink.shade());
    for (int k = 1; k < kScallops; ++k) {
        Path rib;
        rib.moveTo({hub.x, hub.y - h});
        meridian(rib, rim(k).x);
        it.stroke(canopy(rib), 1.1, ink.soft(0.7));
    }
    // The wooden parts: the finial, the rib tips, the shaft through the fist and its crook.
    it.fill2(canopy(Path::ellipse({hub.x, hub.y - h - 3.5}, 2.6, 3.6)), wood.line);
    for (int k = 0; k <= kScallops; ++k) it.fill2(canopy(Path::ellipse(rim(k), 1.5, 1.5)), wood.line);
    const Point foot{kGrip.x - up.x * 13, kGrip.y - up.y * 13};
    it.stroke2(segment(hub, foot), 2.2, wood.line);
    Path crook;
    crook.moveTo(foot).cubicTo({foot.x - 1, foot.y + 6}, {foot.x + 3, foot.y + 10}, {foot.x + 7, foot.y + 8});
    crook.cubicTo({foot.x + 10, foot.y + 6}, {foot.x + 10, foot.y + 2}, {foot.x + 8.5, foot.y});
    it.stroke2(crook, 3, wood.line);
}

void book(HeldItem& it)  // held by its top edge, hanging; spine and ribbon marker in lines2
{
    const Ink ink{hex(0x8cc2b4), hex(0x3b7063)}, spine{hex(0x2f5b50), hex(0x2f5b50)};
    const Point c{96, 362};
    const double tilt = 8;
    it.part(turned(roundBox(c.x - 12, c.y - 17, c.x + 12, c.y + 17, 1.5), c, tilt), ink.fill, ink.line);
    it.fillLine(turned(roundBox(c.x - 11, c.y + 13.5, c.x + 11.5, c.y + 16, 0.6), c, tilt), ink.soft(0.25));  // pages
    it.stroke(turned(roundBox(c.x - 5, c.y - 3, c.x + 8, c.y + 5, 1), c, tilt), 0.9, ink.line);                // label
    it.fillLine(turned(Path::ellipse({c.x + 1.5, c.y + 1}, 1.6, 1.4), c, tilt), ink.soft(0.6));
    it.fill2(turned(roundBox(c.x - 12, c.y - 17, c.x - 8.5, c.y + 17, 1.2), c, tilt), spine.line);
    Path marker;
    marker.moveTo({c.x + 4, c.y + 16}).lineTo({c.x + 3, c.y + 25}).lineTo({c.x + 5, c.y + 23}).lineTo({c.x + 6.5, c.y + 25}).lineTo({c.x + 6.5, c.y + 16});
    it.fill2(turned(marker, c, tilt), spine.line);
}

void iceCream(HeldItem& it)  // a cone tilted up and out of the fist; sprinkles and cherry in lines2
{
    const Ink ink{hex(0xf6b7c9), hex(0xb05d79)}, cone{hex(0xd9a766), hex(0x8c5e2a)};
    const Point apex{91, 349}, rim{106, 312};
    const Point axis{(rim.x - apex.x) / 40, (rim.y - apex.y) / 40}, across{-axis.y * 7.5, axis.x * 7.5};
    Path waffle;
    waffle.moveTo(apex).lineTo({rim.x + across.x, rim.y + across.y}).lineTo({rim.x - across.x, rim.y - across.y}).close();
    it.fillLine(waffle, withAlpha(cone.fill, 1)).stroke(waffle, 1.2, cone.line);
    for (double t : {0.3, 0.55, 0.8}) {
        const Point m = lerp(apex, rim, t);
        it.stroke(segment({m.x + across.x * t, m.y + across.y * t}, lerp(apex, rim, t + 0.25)), 0.7, withAlpha(cone.line, 0.6));
        it.stroke(segment({m.x - across.x * t, m.y - across.y * t}, lerp(apex, rim, t + 0.25)), 0.7, withAlpha(cone.line, 0.6));
    }
    Path scoops = Path::ellipse({rim.x + 1, rim.y - 4}, 8.6, 7.4);
    scoops.append(Path::ellipse({rim.x + 3.5, rim.y - 14}, 7.2, 6.4));
    it.part(scoops, ink.fill, ink.line);
    it.fillLine(band({{rim.x - 6, rim.y - 1}, {rim.x + 1, rim.y + 2}, {rim.x + 8, rim.y - 1}}, 2.4, 0.4), ink.shade());
    it.fill2(Path::ellipse({rim.x + 5, rim.y - 22}, 2.6, 2.6), hex(0xb33a4c));
    it.stroke2(segment({rim.x + 5.5, rim.y - 24}, {rim.x + 8, rim.y - 28}), 0.8, hex(0xb33a4c));
    for (Point s : {Point{-3, -7}, Point{3, -3}, Point{6, -10}, Point{0, -15}, Point{6, -17}, Point{-2, -2}})
        it.stroke2(segment({rim.x + s.x, rim.y + s.y}, {rim.x + s.x + 1.4, rim.y + s.y - 0.8}), 1, hex(0xb33a4c));
}

void teddy(HeldItem& it)  // a teddy bear dangling by its paw; its bow and nose in lines2
{
    const Ink ink{hex(0xd8a66c), hex(0x74491f)}, bow{hex(0xb8455c), hex(0xb8455c)};
    const Point head{92, 368}, belly{93, 390};
    Path arm;  // the paw held in the fist
    arm.moveTo({88, 348}).cubicTo({86, 356}, {86, 362}, {87, 369}).lineTo({93, 369}).cubicTo({94, 362}, {94.5, 354}, {95, 348}).close();
    it.part(arm, ink.fill, ink.line);
    Path limbs = Path::ellipse({84, 388}, 3.8, 6.2);
    limbs.append(Path::ellipse({102, 388}, 3.8, 6.2)).append(Path::ellipse({86.5, 401}, 4.6, 4)).append(Path::ellipse({99.5, 401}, 4.6, 4));
    it.part(limbs, ink.fill, ink.line);
    it.part(Path::ellipse(belly, 9.6, 11), ink.fill, ink.line);
    it.fillLine(Path::ellipse({belly.x, belly.y + 2}, 5.4, 6), ink.soft(0.18));
    Path ears = Path::ellipse({head.x - 7.6, head.y - 7.4}, 3.6, 3.6);
    ears.append(Path::ellipse({head.x + 7.6, head.y - 7.4}, 3.6, 3.6));
    it.part(ears, ink.fill, ink.line);
    it.part(Path::ellipse(head, 10, 9.2), ink.fill, ink.line);
    it.fillLine(Path::ellipse({head.x, head.y + 3.2}, 4.2, 3.2), ink.soft(0.2));
    it.fillLine(Path::ellipse({head.x - 3.6, head.y - 1.5}, 1.1, 1.3), ink.line).fillLine(Path::ellipse({head.x + 3.6, head.y - 1.5}, 1.1, 1.3), ink.line);
    it.fill2(Path::ellipse({head.x, head.y + 2.2}, 1.6, 1.1), bow.line);
    Path mouth;
    mouth.moveTo({head.x - 1.6, head.y + 4.4}).cubicTo({head.x - 0.6, head.y + 5.4}, {head.x + 0.6, head.y + 5.4}, {head.x + 1.6, head.y + 4.4});
    it.stroke(mouth, 0.7, ink.line);
    Path knot;
    knot.moveTo({head.x, head.y + 9.5}).cubicTo({head.x - 6, head.y + 5.5}, {head.x - 7, head.y + 12.5}, {head.x, head.y + 9.5});
    knot.cubicTo({head.x + 6, head.y + 5.5}, {head.x + 7, head.y + 12.5}, {head.x, head.y + 9.5}).close();
    it.fill2(knot, withAlpha(bow.line, 0.55)).stroke2(knot, 1, bow.line);
}

// ---- Items with one outline ----------------------------------------------------------------

void balloon(HeldItem& it)  // on a long string, high beside the arm
{
    const Ink ink{hex(0xf28d9e), hex(0xa63a53)};
    const Point c{138, 192};
    Path string;
    string.moveTo({94, 350}).cubicTo({102, 320}, {124, 270}, {126, 246}).cubicTo({128, 230}, {134, 222}, {136.5, 216});
    it.stroke(string, 0.8, ink.soft(0.9));
    Path knot;
    knot.moveTo({136.5, 216}).lineTo({133.8, 219.5}).lineTo({139.5, 219}).close();
    it.part(knot, ink.fill, ink.line, 1.1);
    Path shape;
    shape.moveTo({c.x, c.y + 23}).cubicTo({c.x - 14, c.y + 18}, {c.x - 19, c.y + 4}, {c.x - 18, c.y - 6});
    shape.cubicTo({c.x - 17, c.y - 17}, {c.x - 8, c.y - 23}, {c.x, c.y - 23}).cubicTo({c.x + 8, c.y - 23}, {c.x + 17, c.y - 17}, {c.x + 18, c.y - 6});
    shape.cubicTo({c.x + 19, c.y + 4}, {c.x + 14, c.y + 18}, {c.x, c.y + 23}).close();
    it.part(shape, ink.fill, ink.line);
    it.fillLine(band({{c.x + 6, c.y + 17}, {c.x + 14, c.y + 6}, {c.x + 15.5, c.y - 6}}, 4, 0.45), ink.shade());
    Path gleam;  // a soft gleam, drawn as a gap in the shading rather than a light stroke
    gleam.moveTo({c.x - 10, c.y - 8}).cubicTo({c.x - 9, c.y - 13}, {c.x - 5, c.y - 17}, {c.x - 1, c.y - 18});
    it.stroke(gleam, 2.2, ink.soft(0.25));
}

void wand(HeldItem& it)  // a star wand held up and out, with trailing ribbons and sparkles
{
    const Ink ink{hex(0xf5d87c), hex(0xa4852a)};
    const Rgba stick = hex(0xe9e2f4), stickLine = hex(0x7a6a9c);
    const Point tipOfStick{114, 301};
    Path shaft;
    shaft.moveTo({86.6, 355}).lineTo({tipOfStick.x - 1.3, tipOfStick.y - 0.6}).lineTo({tipOfStick.x + 1.3, tipOfStick.y + 0.6}).lineTo({89.4, 356.6}).close();
    it.part(shaft, stick, stickLine, 1);
    Path ribbons;
    ribbons.moveTo({tipOfStick.x, tipOfStick.y + 2}).cubicTo({122, 306}, {118, 316}, {126, 322});
    ribbons.moveTo({tipOfStick.x, tipOfStick.y + 2}).cubicTo({110, 312}, {116, 318}, {112, 328});
    it.stroke(ribbons, 1.2, hex(0xd27aa6));
    const Point c{tipOfStick.x + 1.5, tipOfStick.y - 8};
    it.part(star(c, 10.5, 4.6, -80), ink.fill, ink.line);
    it.fillLine(star({c.x + 0.6, c.y + 0.8}, 5.5, 2.4, -80), ink.soft(0.22));
    for (auto [p, r] : {std::pair{Point{130, 284}, 2.6}, {Point{104, 286}, 2.0}, {Point{131, 302}, 1.6}})
        it.part(sparkle(p, r), ink.fill, ink.line, 0.7);
}

void tote(HeldItem& it)  // a big canvas tote low on its long handles
{
    const Ink ink{hex(0xeee2c6), hex(0x8c774e)};
    Path body;
    body.moveTo({97, 366}).lineTo({133, 362}).lineTo({136, 412}).lineTo({100, 416}).close();
    it.part(body, ink.fill, ink.line);
    it.fillLine(band({{100, 372}, {101.5, 392}, {102.5, 412}}, 3, 0.4), ink.shade());
    Path handles;
    handles.moveTo({103, 366}).cubicTo({101, 352}, {96, 340}, {94, 332}).moveTo({126, 363}).cubicTo({120, 348}, {104, 336}, {96, 330});
    it.stroke(handles, 2.4, ink.line);
    it.stroke(handles, 0.9, withAlpha(ink.line, 0.3));
    Path heart;  // the print
    const Point h{117, 390};
    heart.moveTo({h.x, h.y + 7}).cubicTo({h.x - 10, h.y}, {h.x - 6, h.y - 8}, {h.x, h.y - 3}).cubicTo({h.x + 6, h.y - 8}, {h.x + 10, h.y}, {h.x, h.y + 7}).close();
    it.fillLine(heart, ink.soft(0.35)).stroke(heart, 1, ink.line);
}

void lollipop(HeldItem& it)  // a swirl lollipop held out level to the side
{
    const Ink ink{hex(0xf6a9d2), hex(0xa54b7c)};
    Path stick;
    stick.moveTo({87, 341}).lineTo({118, 333}).lineTo({118.5, 335.6}).lineTo({87.6, 343.6}).close();
    it.part(stick, hex(0xf8f4ee), hex(0x9b8f86), 0.9);
    const Point c{127, 331};
    it.part(Path::ellipse(c, 10.5, 10.5), ink.fill, ink.line);
    std::vector<Point> spiral;
    for (double a = 0; a < 4 * M_PI; a += 0.25) spiral.push_back({c.x + std::cos(a) * a * 0.78, c.y + std::sin(a) * a * 0.78});
    it.stroke(polyline(spiral, false), 1.6, ink.soft(0.75));
    Path bow;
    bow.moveTo({117, 334}).cubicTo({114, 328}, {110, 333}, {117, 334}).cubicTo({113, 339}, {118, 341}, {117, 334});
    it.stroke(bow, 1.1, ink.line);
}

void camera(HeldItem& it)  // hanging from the wrist on its strap
{
    const Ink ink{hex(0xa9d7c6), hex(0x3d7562)};
    const Point c{112, 384};
    Path strap;
    strap.moveTo({95, 348}).cubicTo({99, 360}, {104, 370}, {104, 376}).moveTo({93, 347}).cubicTo({106, 352}, {118, 366}, {120, 376});
    it.stroke(strap, 1.6, ink.line);
    it.part(roundBox(c.x - 14, c.y - 9, c.x + 14, c.y + 10, 3), ink.fill, ink.line);
    it.part(roundBox(c.x + 4, c.y - 12, c.x + 10, c.y - 9, 1), ink.fill, ink.line, 1.1);  // the shutter button
    it.fillLine(roundBox(c.x - 14, c.y - 1, c.x + 14, c.y + 3, 0.5), ink.soft(0.2));
    it.part(Path::ellipse({c.x, c.y + 0.5}, 7.2, 7.2), lighter(ink.fill, 0.3), ink.line);
    it.fillLine(Path::ellipse({c.x, c.y + 0.5}, 4.2, 4.2), ink.soft(0.6));
    it.fillLine(Path::ellipse({c.x - 1.4, c.y - 1}, 1.2, 1.2), withAlpha(ink.line, 0.15));
    it.stroke(roundBox(c.x - 11.5, c.y - 6.5, c.x - 7.5, c.y - 3.5, 0.6), 0.8, ink.line);  // the flash
}

void teaCup(HeldItem& it)  // a teacup held by its handle beside the fist, steam curling up
{
    const Ink ink{hex(0xeef2f8), hex(0x6a84a6)};
    const Point c{108, 350};
    Path cup;
    cup.moveTo({c.x - 10, c.y - 7}).lineTo({c.x + 10, c.y - 7}).cubicTo({c.x + 10, c.y + 2}, {c.x + 6, c.y + 7}, {c.x, c.y + 7.5});
    cup.cubicTo({c.x - 6, c.y + 7}, {c.x - 10, c.y + 2}, {c.x - 10, c.y - 7}).close();
    Path handle;
    handle.moveTo({c.x - 9.6, c.y - 4}).cubicTo({c.x - 17, c.y - 5}, {c.x - 17, c.y + 3}, {c.x - 8.5, c.y + 2});
    it.stroke(handle, 3.2, ink.line).stroke(handle, 1.3, ink.fill);
    it.part(cup, ink.fill, ink.line);
    it.fillLine(Path::ellipse({c.x, c.y - 7}, 10, 2.2), ink.soft(0.3));
    Path saucer = Path::ellipse({c.x, c.y + 8.5}, 13, 2.6);
    it.part(saucer, ink.fill, ink.line, 1.2);
    for (double dx : {-4.0, 3.5}) it.fillLine(Path::ellipse({c.x + dx, c.y + 1.5}, 1.6, 1.6), ink.soft(0.45));
    Path steam;
    steam.moveTo({c.x - 3, c.y - 11}).cubicTo({c.x - 6, c.y - 15}, {c.x, c.y - 18}, {c.x - 3, c.y - 23});
    steam.moveTo({c.x + 3.5, c.y - 11}).cubicTo({c.x + 0.5, c.y - 15}, {c.x + 6.5, c.y - 18}, {c.x + 3.5, c.y - 24});
    it.stroke(steam, 1, ink.soft(0.4));
}

void puppyPurse(HeldItem& it)  // a round purse with a puppy's face on a long chain
{
    const Ink ink{hex(0xf1dfcb), hex(0x8a6244)};
    const Point c{100, 398};
    Path chain;
    chain.moveTo({93, 350}).cubicTo({94, 364}, {92, 378}, {90, 390}).moveTo({95, 350}).cubicTo({102, 362}, {108, 376}, {110, 390});
    it.stroke(chain, 1.8, ink.line);
    it.stroke(chain, 0.8, withAlpha(ink.line, 0.25));
    Path ears;
    ears.moveTo({c.x - 11, c.y - 9}).cubicTo({c.x - 19, c.y - 8}, {c.x - 20, c.y + 5}, {c.x - 15, c.y + 9}).cubicTo({c.x - 12, c.y + 4}, {c.x - 10, c.y - 2}, {c.x - 11, c.y - 9}).close();
    ears.moveTo({c.x + 11, c.y - 9}).cubicTo({c.x + 19, c.y - 8}, {c.x + 20, c.y + 5}, {c.x + 15, c.y + 9}).cubicTo({c.x + 12, c.y + 4}, {c.x + 10, c.y - 2}, {c.x + 11, c.y - 9}).close();
    it.part(ears, ink.fill, ink.line);
    it.fillLine(ears, ink.soft(0.3));
    it.part(Path::ellipse(c, 13, 12), ink.fill, ink.line);
    it.fillLine(Path::ellipse({c.x + 5, c.y - 4}, 4, 3.6), ink.soft(0.22));  // a patch round one eye
    for (double dx : {-5.0, 5.0}) it.fillLine(Path::ellipse({c.x + dx, c.y - 2.5}, 1.5, 1.8), ink.line);
    it.fillLine(Path::ellipse({c.x, c.y + 3}, 2.4, 1.7), ink.line);
    Path mouth;
    mouth.moveTo({c.x - 3, c.y + 6}).cubicTo({c.x - 1.5, c.y + 7.5}, {c.x, c.y + 6.5}, {c.x, c.y + 4.6});
    mouth.cubicTo({c.x, c.y + 6.5}, {c.x + 1.5, c.y + 7.5}, {c.x + 3, c.y + 6});
    it.stroke(mouth, 0.8, ink.line);
    Path zip;
    zip.moveTo({c.x - 9, c.y - 8.5}).cubicTo({c.x - 4, c.y - 11.5}, {c.x + 4, c.y - 11.5}, {c.x + 9, c.y - 8.5});
    it.stroke(zip, 0.8, ink.soft(0.6));
}

// Items in piece order: item1..item7 carry `lines2`.
const std::vector<ItemRow>& rows()
{
    static const std::vector<ItemRow> r = {
        {Hand::Left, bag},      {Hand::Right, phone},    {Hand::Right, bouquet}, {Hand::Left, parasol},
        {Hand::Left, book},     {Hand::Right, iceCream}, {Hand::Left, teddy},    {Hand::Right, balloon},
        {Hand::Right, wand},    {Hand::Left, tote},      {Hand::Right, lollipop}, {Hand::Left, camera},
        {Hand::Right, teaCup},  {Hand::Left, puppyPurse},
    };
    return r;
}

}  // namespace

Hand itemHand(int item) { return item >= 1 && item <= int(rows().size()) ? rows()[size_t(item - 1)].hand : Hand::Right; }

std::optional<stage::Rect> previewFrame(int item)
{
    switch (item) {
        case 4: return stage::Rect{68, 90, 108, 94};   // the parasol's canopy and the top of its shaft
        case 8: return stage::Rect{110, 162, 56, 80};  // the balloon and the top of its string
        default: return std::nullopt;
    }
}

const Layer& items()
{
    static const Layer layer = [] {
        std::vector<stage::GraphicsData> shapes, lines, lines2;
        int n = 0;
        for (const ItemRow& row : rows()) {
            HeldItem it;
            row.draw(it);
            shapes.push_back(it.shapes(row.hand));
            lines.push_back(it.lines(row.hand));
            lines2.push_back(itemHasLines2(++n) ? it.lines2(row.hand) : stage::GraphicsData{});
        }
        Layer l;
        l.add(std::string(d::kShapes), std::move(shapes)).add(std::string(d::kLines), std::move(lines));
        l.add(std::string(d::kLines2), std::move(lines2));
        return l;
    }();
    return layer;
}

}  // namespace art::wardrobe
