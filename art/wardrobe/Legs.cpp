// The eight pants, one worn at a time over the underwear and under the shoes, skirts and tops:
// jeans, leggings, denim shorts, capris, wide-leg palazzo, cargo pants, flares and joggers. Each
// is one cut (how far each leg stands off the skin, or the looser line it hangs along) and its own
// details; one routine turns a cut into the silhouette, the shading and the outline. Both legs
// are the right leg and its mirror image. Shorts end below the underwear's shorts (hem 356-361)
// so those never peek out beneath them. Peers: LegShapes.h, Skirts.cpp.
#include "art/wardrobe/Wardrobe.h"

#include <cmath>
#include <functional>
#include <vector>

#include "art/doll/SkinEdge.h"
#include "art/kit/Band.h"
#include "art/wardrobe/LegShapes.h"
#include "art/wardrobe/WardrobeKit.h"

namespace art::wardrobe {

namespace {

// How one pair of pants is cut, on the right leg.
struct LegCut {
    double waistSide, waistCentre;  // the top of the waistband at the side and at the centre front
    double band;                    // the waistband's depth
    double crotch;                  // where the inseams meet
    double hemOuter, hemInner;      // hem heights at the leg's outer and inner edge
    Profile outerEase, innerEase;   // how far the fabric stands off the skin, by height
    // Looser lines the outer and the inner edge hang along (x by height); by default none, and
    // the edges follow the skin and its ease.
    Profile outerHang{{0, -kFar}};
    Profile innerHang{{0, kFar}};

    double outer(double y) const { return softMax(skinOuterX(y) + outerEase(y), outerHang(y)); }
    double inner(double y) const
    {
        return std::max(0.0, softMin(skinInnerX(y) - innerEase(y), innerHang(y)));
    }
};

// The waist's top edge from the centre front to the side, `dy` lower (a waistband's seam).
Path waistLine(const LegCut& c, double dy)
{
    const double yc = c.waistCentre + dy, ys = c.waistSide + dy;
    const double xs = c.outer(ys);
    Path p;
    p.moveTo({0, yc}).cubicTo({xs * 0.45, yc}, {xs * 0.8, ys + (yc - ys) * 0.2}, {xs, ys});
    return p;
}

// The hem across the leg from the outer edge to the inner one, bowing down a little, `dy`
// higher (a cuff's fold).
Path hemLine(const LegCut& c, double dy = 0, double bow = 1.5)
{
    const Point a{c.outer(c.hemOuter - dy), c.hemOuter - dy}, b{c.inner(c.hemInner - dy), c.hemInner - dy};
    Path p;
    p.moveTo(a).cubicTo({a.x + (b.x - a.x) / 3, a.y + (b.y - a.y) / 3 + bow},
                        {a.x + (b.x - a.x) * 2 / 3, a.y + (b.y - a.y) * 2 / 3 + bow}, b);
    return p;
}

// The right half of the pants from the centre of the waist: down the outer edge, across the
// hem, up the inseam to the crotch.
Path legsHalf(const LegCut& c)
{
    Path p = waistLine(c, 0);
    followEdge(p, [&c](double y) { return c.outer(y); }, c.waistSide, c.hemOuter);
    const Path hem = hemLine(c);
    const auto& s = hem.segments().back();
    p.cubicTo(s.c1, s.c2, s.p);
    followEdge(p, [&c](double y) { return c.inner(y); }, c.hemInner, c.crotch + 1, 4);
    p.lineTo({0, c.crotch});
    return p;
}

// A smooth line `inset` inside the outer edge.
Path alongOuter(const LegCut& c, double inset, double y0, double y1)
{
    const auto pts = edgePoints([&](double y) { return c.outer(y) - inset; }, y0, y1, 6);
    Path p;
    p.moveTo(pts.front());
    return p.smoothTo(std::vector<Point>(pts.begin() + 1, pts.end()));
}

// The shading every pair shares: down the outer side, along the inseam, and the drag lines at
// the crotch, all inside the silhouette.
void legShade(stage::GraphicsData& g, const LegCut& c, const Cloth& cloth)
{
    const double top = c.waistSide + c.band + 4;
    const auto side = edgePoints([&](double y) { return c.outer(y) - 2.6; }, top, c.hemOuter - 3, 8);
    fill(g, withMirror(band(side, 3.2, 0.25)), cloth.shade());
    const auto inseam = edgePoints([&](double y) { return c.inner(y) + 2.4; }, c.crotch + 6, c.hemInner - 3, 8);
    fill(g, withMirror(band(inseam, 3, 0.25)), cloth.shade());
    // A drag line each side, where the fabric pulls from the crotch towards the hips.
    const auto drag = sampleSmooth({{c.inner(c.crotch + 3) + 1, c.crotch + 1.5}, {6.5, c.crotch - 3}, {15, c.crotch - 8}}, 8);
    fill(g, withMirror(ribbon(drag, [](double t) { return 0.55 * std::sin(t * M_PI); })), cloth.seam(0.28));
}

// A row of stitches along a smooth line and its mirror image.
void stitchedPair(stage::GraphicsData& g, const Path& right, const Cloth& cloth, double alpha = 0.6)
{
    std::vector<Point> row = flattened(right), mirror;
    for (const Point& q : row) mirror.push_back({-q.x, q.y});
    stitches(g, row, 0.6, cloth.seam(alpha));
    stitches(g, mirror, 0.6, cloth.seam(alpha));
}

enum class Stitched { No, Yes };

// The waistband: its lower seam, with a row of stitches under it where stitched.
void waistband(stage::GraphicsData& g, const LegCut& c, const Cloth& cloth, Stitched stitched)
{
    stroke(g, withMirror(waistLine(c, c.band)), 1.1, cloth.seam(0.75));
    if (stitched == Stitched::Yes) stitchedPair(g, waistLine(c, c.band - 1.6), cloth);
}

// The front fly: a J of stitches right of the centre seam, and the centre seam to the crotch.
void fly(stage::GraphicsData& g, const LegCut& c, const Cloth& cloth, double depth)
{
    const double top = c.waistCentre + c.band;
    Path seam;
    seam.moveTo({0, top}).lineTo({0, c.crotch - 1});
    stroke(g, seam, 1, cloth.seam(0.7));
    Path j;
    j.moveTo({6, top + 0.5}).lineTo({6, top + depth - 5}).cubicTo({6, top + depth - 1}, {3, top + depth}, {0.3, top + depth + 1});
    stitches(g, flattened(j), 0.65, cloth.seam(0.7));
}

// Belt loops: short straps over the waistband.
void beltLoops(stage::GraphicsData& g, const LegCut& c, const Cloth& cloth, std::initializer_list<double> xs)
{
    for (double x : xs) {
        const double t = x / c.outer(c.waistSide);
        const double y = c.waistCentre + (c.waistSide - c.waistCentre) * t * t;
        Path loop;
        loop.moveTo({x - 1.3, y - 0.5}).lineTo({x + 1.3, y - 0.5}).lineTo({x + 1.3, y + c.band + 1.5})
            .lineTo({x - 1.3, y + c.band + 1.5}).close();
        fillAndStroke(g, withMirror(loop), withAlpha(cloth.line, 0.18), 0.8, cloth.seam(0.85));
    }
}

// A front scoop pocket: the opening from the waistband curving to the side seam.
void scoopPockets(stage::GraphicsData& g, const LegCut& c, const Cloth& cloth, double x0, double depth)
{
    const double top = c.waistCentre + c.band * 0.9;
    const double yEnd = c.waistSide + depth;
    const Point end{c.outer(yEnd) - 0.3, yEnd};
    Path opening;
    opening.moveTo({x0, top}).cubicTo({x0 + 2, top + depth * 0.55}, {end.x - 9, end.y - 2}, end);
    fill(g, withMirror(band(sampleSmooth({{x0 + 1, top + 2}, {x0 + 5, top + depth * 0.6}, {end.x - 3, end.y - 0.5}}, 6),
                            2.4, 0.3)),
         cloth.shade());
    stroke(g, withMirror(opening), 1.1, cloth.seam(0.85));
    Path inner = opening.translated(1.6, -1.4);
    stitchedPair(g, inner, cloth);
}

// The outline last, over everything.
void outline(stage::GraphicsData& g, const Path& silhouette, const Cloth& cloth)
{
    stroke(g, silhouette, kOutline, cloth.line);
}

struct PantsStyle {
    const char* name;  // what the design is (for reading the table)
    LegCut cut;
    Cloth cloth;
    std::function<void(stage::GraphicsData&, const LegCut&, const Cloth&)> details;
};

void jeansDetails(stage::GraphicsData& g, const LegCut& c, const Cloth& cloth)
{
    legShade(g, c, cloth);
    waistband(g, c, cloth, Stitched::Yes);
    scoopPockets(g, c, cloth, 19, 24);
    // Coin pocket inside the right pocket.
    Path coin;
    coin.moveTo({27, c.waistSide + c.band + 1.5}).lineTo({27.5, c.waistSide + c.band + 8}).lineTo({35, c.waistSide + c.band + 9});
    stitches(g, flattened(coin), 0.6, cloth.seam(0.6));
    fly(g, c, cloth, 26);
    beltLoops(g, c, cloth, {11, 28});
    button(g, {0, c.waistCentre + c.band / 2}, 2, cloth);
    // Whiskers at the top of the thighs and a soft crease at the knees.
    for (double i = 0; i < 3; ++i) {
        Path w;
        const double y = c.crotch - 8 + i * 4.5;
        w.moveTo({7 + i, y + 4}).cubicTo({12 + i, y + 1}, {17, y - 0.5}, {22 - i * 1.5, y - 1.5});
        stroke(g, withMirror(w), 0.8, cloth.seam(0.35));
    }
    stitchedPair(g, alongOuter(c, 1.3, c.waistSide + c.band + 22, c.hemOuter - 4), cloth, 0.45);
    Path knee;
    knee.moveTo({17, 452}).cubicTo({21, 455}, {28, 455}, {33, 451});
    stroke(g, withMirror(knee), 0.9, cloth.seam(0.35));
    stroke(g, withMirror(hemLine(c, 3.5, 1.2)), 0.9, cloth.seam(0.55));
}

void leggingsDetails(stage::GraphicsData& g, const LegCut& c, const Cloth& cloth)
{
    legShade(g, c, cloth);
    waistband(g, c, cloth, Stitched::No);
    // A seam down the front of each leg and a sheen of shade at the knees.
    Path seam;
    seam.moveTo({24, c.waistSide + c.band + 14}).smoothTo({{28, 360}, {25, 445}, {17, c.hemInner - 1}});
    stroke(g, withMirror(seam), 0.8, cloth.seam(0.3));
    fill(g, withMirror(band({{17, 438}, {23, 447}, {30, 446}}, 2.2, 0.45)), cloth.shade());
    stroke(g, withMirror(hemLine(c, 3, 1)), 0.8, cloth.seam(0.5));
}

void shortsDetails(stage::GraphicsData& g, const LegCut& c, const Cloth& cloth)
{
    legShade(g, c, cloth);
    waistband(g, c, cloth, Stitched::Yes);
    scoopPockets(g, c, cloth, 18, 20);
    fly(g, c, cloth, 22);
    beltLoops(g, c, cloth, {11, 28});
    button(g, {0, c.waistCentre + c.band / 2}, 2, cloth);
    // A rolled cuff: its fold, its shade, and the frayed edge under it.
    stroke(g, withMirror(hemLine(c, 6.5, 1.2)), 1.1, cloth.seam(0.85));
    const auto cuffTop = flattened(hemLine(c, 5.2, 1.2));
    fill(g, withMirror(band(cuffTop, 2.2, 0.2)), cloth.shade());
    for (const Point& q : flattened(hemLine(c, 0, 1.5))) {
        if (std::fmod(std::abs(q.x) * 7.3, 3) > 1.2) continue;
        Path fray;
        fray.moveTo({q.x, q.y - 2.2}).lineTo({q.x + 0.3, q.y - 0.3});
        stroke(g, withMirror(fray), 0.6, cloth.seam(0.55));
    }
}

void caprisDetails(stage::GraphicsData& g, const LegCut& c, const Cloth& cloth)
{
    legShade(g, c, cloth);
    waistband(g, c, cloth, Stitched::No);
    // Slanted pockets, a pressed crease down each leg and a button tab at the hem.
    Path slant;
    slant.moveTo({24, c.waistCentre + c.band}).lineTo({c.outer(c.waistSide + 22) - 0.4, c.waistSide + 22});
    stroke(g, withMirror(slant), 1, cloth.seam(0.8));
    Path crease;
    crease.moveTo({26, c.waistSide + 34}).smoothTo({{27, 380}, {24, 445}, {21, c.hemInner - 2}});
    stroke(g, withMirror(crease), 0.8, cloth.seam(0.35));
    const Point tabTop{c.outer(c.hemOuter - 14) - 2.5, c.hemOuter - 14};
    Path slit;
    slit.moveTo(tabTop).lineTo({c.outer(c.hemOuter) - 0.8, c.hemOuter});
    stroke(g, withMirror(slit), 1, cloth.seam(0.8));
    button(g, {tabTop.x - 2.3, tabTop.y + 4}, 1.6, cloth);
    stroke(g, withMirror(hemLine(c, 3, 1.2)), 0.9, cloth.seam(0.55));
}

void palazzoDetails(stage::GraphicsData& g, const LegCut& c, const Cloth& cloth)
{
    legShade(g, c, cloth);
    waistband(g, c, cloth, Stitched::No);
    // A sash bow at the waist and long soft folds that fall from pleats below the band.
    const double by = c.waistCentre + c.band / 2;
    Path loop;
    loop.moveTo({0, by}).cubicTo({4, by - 7}, {12, by - 6}, {12, by - 1}).cubicTo({12, by + 4}, {5, by + 3}, {0, by}).close();
    fillAndStroke(g, withMirror(loop), withAlpha(cloth.line, 0.2), 1, cloth.seam(0.9));
    Path tail;
    tail.moveTo({1, by + 1}).cubicTo({3, by + 9}, {5, by + 15}, {8, by + 21}).lineTo({4.5, by + 22})
        .cubicTo({2.5, by + 15}, {1, by + 9}, {0, by + 1.5}).close();
    fillAndStroke(g, withMirror(tail), withAlpha(cloth.line, 0.2), 1, cloth.seam(0.9));
    fillAndStroke(g, Path::ellipse({0, by}, 2.6, 2.6), withAlpha(cloth.line, 0.3), 1, cloth.seam(0.9));
    struct Fold {
        double topX, topY, hemT;  // hemT: where across the hem it lands (0 inner, 1 outer)
    };
    for (const Fold& f : {Fold{16, c.waistSide + c.band + 2, 0.3}, Fold{30, c.waistSide + c.band + 3, 0.62},
                          Fold{44, 330, 0.86}}) {
        const Point hem{c.inner(c.hemInner) + (c.outer(c.hemOuter) - c.inner(c.hemInner)) * f.hemT, c.hemOuter - 2};
        Path fold;
        fold.moveTo({f.topX, f.topY}).cubicTo({f.topX + 1, 400}, {hem.x - 1, 500}, hem);
        stroke(g, withMirror(fold), 0.9, cloth.seam(0.35));
        fill(g, withMirror(band(sampleSmooth({{f.topX + 1.5, f.topY + 40}, {(f.topX + hem.x) / 2 + 2, 470}, {hem.x + 1.8, hem.y - 4}}, 8), 3, 0.45)),
             cloth.shade());
    }
    stroke(g, withMirror(hemLine(c, 4, 1.5)), 0.9, cloth.seam(0.5));
}

void cargoDetails(stage::GraphicsData& g, const LegCut& c, const Cloth& cloth)
{
    legShade(g, c, cloth);
    waistband(g, c, cloth, Stitched::Yes);
    fly(g, c, cloth, 24);
    beltLoops(g, c, cloth, {12, 29});
    button(g, {0, c.waistCentre + c.band / 2}, 2, cloth);
    Path slant;
    slant.moveTo({25, c.waistCentre + c.band}).cubicTo({28, 285}, {33, 292}, {c.outer(296) - 0.4, 296});
    stroke(g, withMirror(slant), 1.1, cloth.seam(0.8));
    // The big thigh pockets with their flaps and buttons, on the outside of each leg.
    const double top = 372, bottom = 418;
    auto xOut = [&](double y) { return c.outer(y) - 3; };
    Path pocket;
    pocket.moveTo({30, top}).lineTo({xOut(top), top}).lineTo({xOut(bottom), bottom - 1}).cubicTo({xOut(bottom) - 3, bottom + 1}, {33, bottom + 1}, {31, bottom - 1}).close();
    fillAndStroke(g, withMirror(pocket), withAlpha(cloth.line, 0.1), 1.1, cloth.seam(0.85));
    stitchedPair(g, pocket, cloth, 0.3);
    Path flap;
    flap.moveTo({29, top - 3}).lineTo({xOut(top - 3) + 0.5, top - 3}).lineTo({xOut(top + 9), top + 9})
        .cubicTo({xOut(top + 9) - 6, top + 12}, {35, top + 12}, {30, top + 9}).close();
    fillAndStroke(g, withMirror(flap), withAlpha(cloth.line, 0.16), 1.1, cloth.seam(0.9));
    button(g, {(29 + xOut(top)) / 2, top + 7.5}, 1.6, cloth);
    // Knee seams and the elastic gathers at the hem.
    Path knee;
    knee.moveTo({c.inner(450) + 1, 452}).cubicTo({20, 455}, {30, 455}, {c.outer(449) - 0.5, 449});
    stroke(g, withMirror(knee), 0.9, cloth.seam(0.5));
    stroke(g, withMirror(hemLine(c, 5, 1.2)), 1, cloth.seam(0.7));
    for (double t : {0.2, 0.4, 0.6, 0.8}) {
        const double x = c.inner(c.hemInner) + (c.outer(c.hemOuter) - c.inner(c.hemInner)) * t;
        Path gather;
        gather.moveTo({x, c.hemOuter - 11}).lineTo({x + 0.5, c.hemOuter - 6.5});
        stroke(g, withMirror(gather), 0.7, cloth.seam(0.45));
    }
}

void flaresDetails(stage::GraphicsData& g, const LegCut& c, const Cloth& cloth)
{
    legShade(g, c, cloth);
    waistband(g, c, cloth, Stitched::Yes);
    scoopPockets(g, c, cloth, 21, 20);
    fly(g, c, cloth, 22);
    beltLoops(g, c, cloth, {12, 29});
    button(g, {0, c.waistCentre + c.band / 2}, 2, cloth);
    stitchedPair(g, alongOuter(c, 1.3, c.waistSide + c.band + 20, c.hemOuter - 4), cloth, 0.45);
    // The flare: folds opening out from the knee to the hem.
    for (const auto& [x0, x1] : {std::pair{22.0, 14.0}, std::pair{28.0, 32.0}}) {
        Path fold;
        fold.moveTo({x0, 470}).cubicTo({x0, 510}, {x1, 540}, {x1, c.hemOuter - 3});
        stroke(g, withMirror(fold), 0.8, cloth.seam(0.35));
    }
    fill(g, withMirror(band({{26, 490}, {30, 530}, {35, c.hemOuter - 5}}, 3.5, 0.5)), cloth.shade());
    stroke(g, withMirror(hemLine(c, 3.5, 1.5)), 0.9, cloth.seam(0.55));
}

void joggersDetails(stage::GraphicsData& g, const LegCut& c, const Cloth& cloth)
{
    legShade(g, c, cloth);
    // An elastic waistband gathered in soft ruches, with a drawstring tied in a bow.
    waistband(g, c, cloth, Stitched::No);
    for (double x = 4; x < c.outer(c.waistSide) - 3; x += 4.5) {
        const double t = x / c.outer(c.waistSide);
        const double y = c.waistCentre + (c.waistSide - c.waistCentre) * t * t;
        Path ruche;
        ruche.moveTo({x, y + 1.5}).lineTo({x + 0.4, y + c.band - 1.5});
        stroke(g, withMirror(ruche), 0.7, cloth.seam(0.4));
    }
    const double by = c.waistCentre + c.band * 0.55;
    Path cord;
    cord.moveTo({2.5, by}).cubicTo({3.5, by + 8}, {2, by + 14}, {4.5, by + 20});
    stroke(g, withMirror(cord), 1.3, cloth.seam(0.9));
    fillAndStroke(g, withMirror(Path::ellipse({4.6, by + 21.5}, 1.2, 1.8)), withAlpha(cloth.line, 0.5), 0.7, cloth.line);
    Path knot;
    knot.moveTo({-2.5, by}).cubicTo({-4, by - 4}, {4, by - 4}, {2.5, by});
    stroke(g, knot, 1.3, cloth.seam(0.9));
    // A sporty double stripe down the outer side, and the ribbed cuffs.
    stroke(g, withMirror(alongOuter(c, 2.2, c.waistSide + c.band + 2, c.hemOuter - 14)), 0.9, cloth.seam(0.75));
    stroke(g, withMirror(alongOuter(c, 4.4, c.waistSide + c.band + 2, c.hemOuter - 14)), 0.9, cloth.seam(0.75));
    const double cuffTop = c.hemOuter - 13;
    stroke(g, withMirror(hemLine(c, 13, 1.2)), 1.1, cloth.seam(0.85));
    fill(g, withMirror(band(flattened(hemLine(c, 15, 1.2)), 3, 0.2)), cloth.shade());
    for (double t = 0.12; t < 0.95; t += 0.16) {
        const Point a{c.inner(c.hemInner - 12) + (c.outer(cuffTop) - c.inner(c.hemInner - 12)) * t, cuffTop + 1.5};
        const Point b{c.inner(c.hemInner) + (c.outer(c.hemOuter) - c.inner(c.hemInner)) * t, c.hemOuter - 1.5};
        Path rib;
        rib.moveTo(a).lineTo(b);
        stroke(g, withMirror(rib), 0.7, cloth.seam(0.45));
    }
}

const std::vector<PantsStyle>& pantsStyles()
{
    static const std::vector<PantsStyle> styles = {
        {"jeans",
         {270, 272.5, 6, 340, 562, 563, {{265, 2.2}, {330, 2.6}, {445, 4}}, {{340, 1.6}, {445, 3}}, {{400, 30}, {445, 37}, {562, 29}}},
         {hex(0x8ea7cc), hex(0x4f6690)},
         jeansDetails},
        {"leggings",
         {267, 269, 7, 339, 556, 556, {{265, 1.6}, {560, 1.4}}, {{340, 1.3}, {370, 2}, {500, 2}, {556, 1.4}}},
         {hex(0xb99bb8), hex(0x76557a)},
         leggingsDetails},
        {"denim shorts",
         {270, 273, 6, 341, 364, 369, {{265, 2.2}, {330, 2.6}, {365, 3}}, {{340, 1.6}, {365, 2.2}}},
         {hex(0xaec5df), hex(0x5a7aa3)},
         shortsDetails},
        {"capris",
         {269, 271.5, 6, 340, 498, 501, {{265, 2}, {330, 2.4}, {445, 3}, {500, 3.2}}, {{340, 1.5}, {500, 2.4}}},
         {hex(0xb9cdaa), hex(0x6c8560)},
         caprisDetails},
        {"palazzo",
         {266, 267, 9, 350, 578, 579, {{265, 2.2}, {325, 3}}, {{340, 2}}, {{295, 30}, {330, 55}, {400, 57.5}, {578, 63}},
          {{350, 1}, {440, 2.5}, {578, 3}}},
         {hex(0xebbfa6), hex(0xa86d55)},
         palazzoDetails},
        {"cargo pants",
         {271, 273.5, 6, 342, 558, 559, {{265, 2.3}, {330, 3}, {560, 3}}, {{340, 2}, {560, 2.5}},
          {{300, 30}, {335, 55}, {445, 44.5}, {558, 33}}, {{355, 2.5}, {445, 8.5}, {558, 8}}},
         {hex(0xbcb18c), hex(0x746a47)},
         cargoDetails},
        {"flares",
         {273, 277, 5.5, 340, 576, 577, {{265, 1.8}, {560, 1.8}}, {{340, 1.5}, {370, 2}}, {{440, 31}, {576, 44}},
          {{440, 15}, {576, 2.5}}},
         {hex(0xc8b6e0), hex(0x7b67a3)},
         flaresDetails},
        {"joggers",
         {270, 271, 9, 344, 556, 557, {{265, 2.4}, {330, 3}, {530, 2.4}}, {{340, 2}, {530, 2}},
          {{300, 30}, {335, 55.5}, {430, 44}, {515, 34}, {538, 25}}, {{358, 3}, {445, 8}, {515, 10}, {538, 12}}},
         {hex(0xd9c7cf), hex(0x8d7280)},
         joggersDetails},
    };
    return styles;
}

}  // namespace

const Layer& pants()
{
    static const Layer layer = [] {
        std::vector<PieceDesign> designs;
        for (const PantsStyle& s : pantsStyles()) {
            const Path silhouette = symmetric(legsHalf(s.cut));
            PieceDesign piece;
            fill(piece.silhouette, silhouette, s.cloth.fill);
            s.details(piece.lines, s.cut, s.cloth);
            outline(piece.lines, silhouette, s.cloth);
            piece.fill = s.cloth.fill;
            designs.push_back(std::move(piece));
        }
        return garmentLayer(designs);
    }();
    return layer;
}

// Nothing lies under every pair: each pair covers the underwear's shorts on its own, so child 0
// of the doll's pants stays an empty piece.
const Layer& pantsBase()
{
    static const Layer layer = undrawn(kPlainSubs, 1);
    return layer;
}

}  // namespace art::wardrobe
