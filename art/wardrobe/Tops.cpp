// The fourteen tops, torso pieces worn over the underwear and under the sleeves: crew-neck tee,
// scoop-neck tee, V-neck knit, tank, camisole, crop top, tube top, halter, button blouse,
// hoodie, sweetheart corset, turtleneck, sailor top and wrap top. Each is its right half's
// outline (a neckline, then the shoulder, armhole, side and hem of Bodice.h) mirrored, and its
// details in `lines`. Straps and necklines cover the underwear's camisole and its straps, or
// sit on it cleanly. Peers: TopsBot.cpp, Sleeves.cpp, Bodice.h.
#include "art/wardrobe/Wardrobe.h"

#include <cmath>

#include "art/kit/Band.h"
#include "art/wardrobe/Bodice.h"
#include "art/wardrobe/GarmentPiece.h"

namespace art::wardrobe {

namespace {

// The soft fold under the bust that most fitted tops show.
Path underBust()
{
    Path p;
    p.moveTo({7, 237}).cubicTo({15, 241}, {28, 241}, {38, 235});
    return withMirror(p);
}

// Ribs down a hem band, from its seam at bandTop (at the side) to the hem, across the front.
Path hemRibs(const Drape& d, double bandTop, int count)
{
    const double seamX = drapedAt(d, bandTop).x - 1.2, hemX = drapedSide(d).back().x - 1.2;
    Path p;
    for (int i = 0; i < count; ++i) {
        const double t = (i + 0.5) / count;                              // from the centre out
        const double dip = (d.hemCentre - d.hemSide) * (1 - t * t);      // the hem's curve
        p.moveTo({seamX * t, bandTop + dip + 1.2}).lineTo({hemX * t, d.hemSide + dip - 1.2});
    }
    return withMirror(p);
}

// The shading every top shares: down both sides, and the soft fold and shadow under the bust.
void torsoShading(GarmentPiece& piece, const Drape& d, bool bust = true)
{
    piece.shade(withMirror(sideShade(d, d.top + 4, d.hemSide - 3)));
    if (!bust) return;
    piece.shade(withMirror(band({{9, 239.5}, {22, 243}, {36, 238.5}}, 3.4, 0.5)), 0.55);
    piece.seam(underBust(), 1, 0.3);
}

// Soft creases where a loose top gathers at the waist, running in from either side.
Path waistCreases(const Drape& d)
{
    Path p;
    for (double y : {258.0, 268.0}) {
        const Point from = drapedAt(d, y) - Point{2.5, 0};
        p.moveTo(from).cubicTo(from + Point{-3, 1.5}, from + Point{-7, 3.5}, from + Point{-10, 4});
    }
    return withMirror(p);
}

// A top with a set-in armhole: its neckline from the centre front to the shoulder at x, then
// along the shoulder to its round, down the armhole and the side, and back along the hem.
Path setInTop(Path neckline, double neckX, const Drape& d)
{
    shoulderTo(neckline, neckX, kShoulderRoundX);
    setInArmhole(neckline, kShoulderRoundX, d);
    sideAndHem(neckline, d);
    return symmetric(neckline);
}

// The neckline's band: the same curve lowered by `depth`, inside the fabric.
Path neckBand(Point centre, Point c1, Point c2, Point end, double depth)
{
    Path p;
    p.moveTo(centre + Point{0, depth}).cubicTo(c1 + Point{0.6, depth}, c2 + Point{depth * 0.6, depth * 0.7},
                                                end + Point{depth * 0.95, depth * 0.3});
    return withMirror(p);
}

PieceDesign crewNeckTee()
{
    const Drape d{3, 0.7, kArmholeY, 295, 298};
    const Point centre{0, 181.5}, c1{9, 181.5}, c2{15.5, 177.5}, end = onShoulder(17.5, kShoulderEase);
    Path half;
    half.moveTo(centre).cubicTo(c1, c2, end);
    GarmentPiece piece(setInTop(half, 17.5, d), garmentColours(0xbcd6ee, 0x5f83a9));
    torsoShading(piece, d);
    piece.seam(neckBand(centre, c1, c2, end, 3), 1.2, 0.7);
    piece.seam(withMirror(hemLine(d, 2.6)), 1, 0.5);
    piece.seam(waistCreases(d), 1, 0.3);
    return piece.design();
}

PieceDesign scoopNeckTee()
{
    const Drape d{3, 0.65, kArmholeY, 291, 297};
    const Point centre{0, 198}, c1{14, 198}, c2{26, 191.5}, end = onShoulder(28.5, kShoulderEase);
    Path half;
    half.moveTo(centre).cubicTo(c1, c2, end);
    GarmentPiece piece(setInTop(half, 28.5, d), garmentColours(0xf6c6d1, 0xb56e84));
    torsoShading(piece, d);
    piece.seam(neckBand(centre, c1, c2, end, 2.4), 1.1, 0.65);
    piece.seam(withMirror(hemLine(d, 2.4)), 1, 0.5);
    // A small knotted tie at the centre of the neckline.
    Path loop;
    loop.moveTo({0, 200.5}).cubicTo({2.5, 197.5}, {6.5, 198}, {6, 201}).cubicTo({5.5, 203.5}, {2, 202.5}, {0, 200.5}).close();
    piece.dot(withMirror(loop), 0.35).seam(withMirror(loop), 1, 0.9);
    Path tail;
    tail.moveTo({0.8, 201.5}).cubicTo({2, 205}, {1.5, 209}, {3, 212});
    piece.seam(withMirror(tail), 1.2, 0.9);
    piece.dot(Path::ellipse({0, 200.8}, 1.6, 1.5), 0.9);
    return piece.design();
}

PieceDesign vNeckKnit()
{
    const Drape d{3.5, 0.7, kArmholeY, 297, 299};
    const Point point{0, 204}, end = onShoulder(19, kShoulderEase);
    Path half;
    half.moveTo(point).curveTo({9, 190}, end);
    GarmentPiece piece(setInTop(half, 19, d), garmentColours(0xc8dcb8, 0x6e8f5e));
    torsoShading(piece, d);
    // The ribbed V band: its inner edge, and ribs across it.
    const Point innerPoint{0, 210}, innerEnd = onShoulder(24, 0.2);
    Path band;
    band.moveTo(innerPoint).curveTo({12, 192}, innerEnd);
    piece.seam(withMirror(band), 1.2, 0.75);
    Path ticks;
    for (int i = 1; i < 9; ++i) {
        const double t = i / 9.0;
        const Point a = lerp(point, end, t) + Point{0.3, 1.0 - t};
        const Point b = lerp(innerPoint, innerEnd, t);
        ticks.moveTo(a).lineTo(lerp(a, b, 0.85));
    }
    piece.seam(withMirror(ticks), 0.8, 0.45);
    // The ribbed hem band.
    piece.seam(withMirror(hemLine(d, 8)), 1.2, 0.75);
    piece.seam(hemRibs(d, 289, 11), 0.8, 0.4);
    return piece.design();
}

PieceDesign tankTop()
{
    const Drape d{2.5, 0.3, 208, 292, 295};
    constexpr double kStrapIn = 28.5, kStrapOut = 43.5;
    const Point centre{0, 193}, end = onShoulder(kStrapIn, kShoulderEase);
    Path half;
    half.moveTo(centre).cubicTo({13, 193}, {24.5, 187.5}, end);
    shoulderTo(half, kStrapIn, kStrapOut);
    const Point strapEnd = onShoulder(kStrapOut, kShoulderEase), side = drapedSide(d).front();
    half.cubicTo(strapEnd + Point{1.5, 13}, side + Point{-3, -6.5}, side);
    sideAndHem(half, d);
    GarmentPiece piece(symmetric(half), garmentColours(0xf6e2a2, 0xb1944a));
    torsoShading(piece, d);
    // Bound edges: the neckline's and the armhole's binding.
    Path neck;
    neck.moveTo({0, 195.8}).cubicTo({13.5, 195.8}, {26.5, 190}, onShoulder(kStrapIn + 2.6, 0));
    piece.seam(withMirror(neck), 1, 0.6);
    Path arm;
    arm.moveTo(onShoulder(kStrapOut - 2.4, 0)).cubicTo(strapEnd + Point{-1, 14}, side + Point{-4.5, -3.5}, side + Point{-1.8, 2.6});
    piece.seam(withMirror(arm), 1, 0.6);
    piece.seam(withMirror(hemLine(d, 2.4)), 1, 0.5);
    // Fine ribbing down the knit.
    for (double f : {0.18, 0.42, 0.66}) piece.seam(withMirror(smooth(acrossBody(d, f, 206, d.hemSide - 4))), 0.8, 0.18);
    return piece.design();
}

PieceDesign camisole()
{
    const Drape d{2, 0.25, 206, 287, 290};
    // A thin strap over the underwear's own, from the cup to the top of the shoulder.
    const Point base{25.6, 196.5}, top{31.4, shoulderY(31.4) - 0.6};
    auto strapAt = [&](double t, double side) {
        const Point c1{27, 190}, c2{29.3, 183.5};
        const double u = 1 - t;
        const Point p = base * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + top * (t * t * t);
        const Point tangent = (c1 - base) * (3 * u * u) + (c2 - c1) * (6 * u * t) + (top - c2) * (3 * t * t);
        const double len = std::hypot(tangent.x, tangent.y);
        return p + Point{-tangent.y / len, tangent.x / len} * side;
    };
    constexpr double kHalfStrap = 2.2;
    Path half;
    half.moveTo({0, 203.5}).cubicTo({8, 203}, {16, 197.5}, strapAt(0, -kHalfStrap));
    for (int i = 1; i <= 8; ++i) half.lineTo(strapAt(i / 8.0, -kHalfStrap));
    half.curveTo(strapAt(1, 0) + Point{0.4, -1.2}, strapAt(1, kHalfStrap));
    for (int i = 7; i >= 0; --i) half.lineTo(strapAt(i / 8.0, kHalfStrap));
    const Point side = drapedSide(d).front();
    half.cubicTo({38, 195.5}, {50, 198.5}, side);
    follow(half, drapedSide(d));
    // A scalloped lace hem.
    const Point hemSide = drapedSide(d).back();
    const std::vector<Point> hem = wavy({hemSide, {hemSide.x * 0.55, d.hemCentre - 0.6}, {0, d.hemCentre}}, 1.3, 5.5, true);
    for (size_t i = 1; i < hem.size(); ++i) half.lineTo(hem[i]);
    GarmentPiece piece(symmetric(half), garmentColours(0xd9c8ee, 0x8b72b1));
    torsoShading(piece, d);
    // Lace along the neckline: scallops inside the edge and a row of eyelets.
    const std::vector<Point> lace = wavy({{0, 206.8}, {12, 204.5}, {24.3, 199.8}}, 1.2, 3.5, true);
    piece.seam(withMirror(polyline(lace, false)), 1, 0.7);
    const std::vector<Point> laceOut = wavy({{side.x - 1.8, side.y + 1.5}, {40, 199.3}, {28.2, 199.2}}, 1.1, 3, true);
    piece.seam(withMirror(polyline(laceOut, false)), 1, 0.7);
    Path eyelets;
    for (const Point at : {Point{4, 205.6}, Point{10, 204.3}, Point{16, 202.4}, Point{21.5, 200.6}})
        eyelets.append(Path::ellipse(at, 0.55, 0.55));
    piece.dot(withMirror(eyelets), 0.7);
    piece.seam(withMirror(hemLine(d, 4)), 1, 0.5);
    // A tiny bow at the centre of the neckline.
    Path loop;
    loop.moveTo({0, 204.5}).cubicTo({1.5, 201.5}, {5, 202}, {4.5, 204.3}).cubicTo({4.2, 206.5}, {1.5, 206}, {0, 204.5}).close();
    piece.dot(withMirror(loop), 0.4).seam(withMirror(loop), 0.9, 0.9);
    piece.dot(Path::ellipse({0, 204.6}, 1.2, 1.2), 0.9);
    return piece.design();
}

PieceDesign cropTop()
{
    const Drape d{2.5, 0.15, kArmholeY, 251, 253};
    // A square neckline with rounded corners.
    Path half;
    half.moveTo({0, 195.5}).lineTo({15, 195.5}).curveTo({19, 195.5}, {19.3, 191.5});
    half.lineTo(onShoulder(20, kShoulderEase));
    GarmentPiece piece(setInTop(half, 20, d), garmentColours(0xf8c4a8, 0xbb7456));
    piece.shade(withMirror(sideShade(d, d.top + 4, d.hemSide - 2)));
    Path binding;
    binding.moveTo({0, 198.2}).lineTo({15.5, 198.2}).curveTo({21.8, 198.2}, {22, 192}).lineTo(onShoulder(22.6, 0));
    piece.seam(withMirror(binding), 1.1, 0.65);
    // A shirred band at the hem: its seam and the gathers in it.
    const double bandTop = d.hemSide - 7;
    piece.seam(withMirror(hemLine(d, 7)), 1.2, 0.7);
    piece.seam(hemRibs(d, bandTop, 12), 0.8, 0.35);
    // Gathers over the bust into the square neckline.
    Path gathers;
    for (double x : {4.0, 9.0, 14.0}) gathers.moveTo({x, 199.5}).cubicTo({x + 0.5, 204}, {x + 1.2, 208}, {x + 2.5, 212});
    piece.seam(withMirror(gathers), 0.9, 0.35);
    piece.seam(underBust(), 1, 0.3);
    return piece.design();
}

PieceDesign tubeTop()
{
    const Drape d{2, 0, 205.5, 285, 289};
    const Point side = drapedSide(d).front();
    Path half;
    half.moveTo({0, 198}).cubicTo({18, 198}, {40, 197}, side);
    sideAndHem(half, d);
    GarmentPiece piece(symmetric(half), garmentColours(0xb7e5d6, 0x5b9e8a));
    piece.shade(withMirror(sideShade(d, d.top + 4, d.hemSide - 3)));
    Path binding;
    binding.moveTo({0, 201}).cubicTo({18, 201}, {40, 200.2}, side + Point{-1.2, 2.5});
    piece.seam(withMirror(binding), 1.1, 0.65);
    // Ruching: soft gathered lines across the whole front.
    for (int i = 0; i < 6; ++i) {
        const double y = 211 + i * 12.5;
        const Point s = sideAt(y, d.ease) - Point{1.4, 0};
        const std::vector<Point> across = wavy({{-s.x, y}, {0, y + 1.5}, {s.x, y}}, 0.7, 3.5);
        piece.seam(polyline(across, false), 1, 0.38);
    }
    piece.seam(withMirror(hemLine(d, 2.5)), 1, 0.5);
    return piece.design();
}

PieceDesign halter()
{
    const Drape d{2.5, 0.3, kArmholeY, 295, 298};
    // A band round the neck, and the front hanging from it, cut in deep at the shoulders. The
    // front's edge passes over the underwear's strap where it meets the shoulder.
    Path half;
    half.moveTo({0, 160}).cubicTo({6, 160}, {12, 160.5}, {15.8, 161.5});
    half.lineTo({16, 168.5}).lineTo(onShoulder(17.5, 1));
    follow(half, eased(kShoulderCap, shoulderY(17.5), shoulderY(32.5), 1.0));
    const Point side = drapedSide(d).front();
    half.cubicTo(onShoulder(32.5, 1) + Point{5.5, 3.5}, side + Point{-6, -10}, side);
    sideAndHem(half, d);
    // A keyhole below the band: a hole in the fill (drawn the other way round).
    Path keyhole;
    keyhole.moveTo({0, 170}).cubicTo({-3.2, 174}, {-3.2, 181}, {0, 184}).cubicTo({3.2, 181}, {3.2, 174}, {0, 170}).close();
    Path outline = symmetric(half);
    outline.append(keyhole);
    GarmentPiece piece(outline, garmentColours(0xeeb295, 0xa8613f));
    torsoShading(piece, d);
    Path bandSeam;
    bandSeam.moveTo({-16, 167.8}).cubicTo({-8, 168.6}, {8, 168.6}, {16, 167.8});
    piece.seam(bandSeam, 1.2, 0.75);
    Path gathers;  // fullness gathered into the band
    for (double x : {5.5, 10.0, 14.0}) gathers.moveTo({x, 169.5}).cubicTo({x + 1, 176}, {x + 3, 184}, {x + 6, 192});
    piece.seam(withMirror(gathers), 0.9, 0.4);
    piece.seam(withMirror(hemLine(d, 2.5)), 1, 0.5);
    piece.shade(withMirror(band({{31, 178}, {36, 184}, {44, 193}, {50, 201}}, 3, 0.4)), 0.8);
    return piece.design();
}

PieceDesign buttonBlouse()
{
    const Drape d{3, 0.45, kArmholeY, 289, 301};
    constexpr double kCollarX = 26;
    // The neck opening rises from the top button to the collar's stand at the side of the
    // neck; the collar's fold runs out along the shoulder.
    Path half;
    half.moveTo({0, 183}).cubicTo({5, 179}, {12.5, 172}, {15.8, 165.5});
    half.cubicTo({18, 166}, {22, 171}, onShoulder(kCollarX, kShoulderEase));
    GarmentPiece piece(setInTop(half, kCollarX, d), garmentColours(0xf7f1e6, 0x9b8672));
    piece.shade(withMirror(sideShade(d, d.top + 4, d.hemSide - 2)));
    // The collar's leaf, its shadow on the body, and the stand's fold.
    Path leaf;
    leaf.moveTo(onShoulder(kCollarX, kShoulderEase)).cubicTo({24.5, 184}, {15, 195}, {8.5, 200}).lineTo({1.2, 185.5});
    piece.shade(withMirror(band({{24.5, 182}, {19, 193}, {10, 201.5}}, 2.6, 0.4)), 1.2);
    piece.edge(withMirror(leaf));
    Path stand;
    stand.moveTo({3.5, 181}).cubicTo({8, 176.5}, {12.5, 171.5}, {15, 167.5});
    piece.seam(withMirror(stand), 1, 0.55);
    // The placket and its buttons.
    const double hem = d.hemCentre - 1.5;
    Path placket;
    placket.moveTo({2.7, 190}).lineTo({2.7, hem});
    piece.seam(withMirror(placket), 1, 0.6);
    Path buttons;
    for (double y : {204.0, 224.0, 244.0, 264.0, 284.0}) buttons.append(Path::ellipse({0, y}, 1.5, 1.5));
    piece.dot(buttons, 0.35).seam(buttons, 0.9, 0.9);
    // Darts from the bust to the waist, and the shirt-tail's stitching.
    piece.seam(withMirror(smooth(acrossBody(d, 0.58, 238, 272))), 1, 0.35);
    piece.seam(withMirror(hemLine(d, 2.4)), 1, 0.5);
    return piece.design();
}

PieceDesign hoodie()
{
    const Drape d{4.2, 0.85, 208, 296, 298};
    // A crew neck with the hood lying in folds behind the neck, rising either side of it.
    Path half;
    half.moveTo({0, 181}).cubicTo({8, 181}, {13.5, 177.5}, {15.2, 172});
    half.lineTo({15.2, 164}).cubicTo({21, 163}, {33, 165.5}, {40, 171});
    half.cubicTo({42.5, 173}, {44, 175.5}, onShoulder(46, 1.6));
    follow(half, eased(kShoulderCap, shoulderY(46), shoulderY(kShoulderRoundX + 1), 1.6));
    setInArmhole(half, kShoulderRoundX + 1, d);
    sideAndHem(half, d);
    GarmentPiece piece(symmetric(half), garmentColours(0xcec7de, 0x756c90));
    piece.shade(withMirror(sideShade(d, d.top + 4, d.hemSide - 12, 5)));
    // Inside the hood: its rim and the shadow within it.
    Path hollow;
    hollow.moveTo({15.2, 166}).cubicTo({20, 165}, {28, 166}, {31, 169}).cubicTo({31.5, 171.5}, {24, 175}, {16.5, 176.5}).close();
    piece.shade(withMirror(hollow), 1.6);
    Path rim;
    rim.moveTo({15.2, 166}).cubicTo({20, 165}, {28, 166}, {31, 169}).cubicTo({31.5, 171.5}, {24, 175}, {16.5, 176.5});
    piece.seam(withMirror(rim), 1.2, 0.8);
    Path neck;
    neck.moveTo({0, 184.2}).cubicTo({9, 184.2}, {15, 180.5}, {17.2, 175.8});
    piece.seam(withMirror(neck), 1.2, 0.7);
    // Drawstrings through two eyelets, with their tips.
    Path eyelets;
    eyelets.append(Path::ellipse({5.5, 186}, 1.1, 1.1));
    piece.dot(withMirror(eyelets), 0.8);
    Path cord;
    cord.moveTo({5.5, 186}).smoothTo({{6.4, 198}, {5.6, 210}, {6.6, 219}});
    piece.seam(withMirror(cord), 1.5, 0.9);
    piece.dot(withMirror(Path::ellipse({6.7, 221.5}, 1.1, 2.4)), 0.9);
    // The kangaroo pocket with its slanted openings, and the ribbed hem band.
    const double bandTop = 286;
    Path pocket;
    pocket.moveTo({0, 250}).lineTo({19, 250}).lineTo({30.5, 270}).lineTo({30.5, bandTop - 0.5});
    piece.seam(withMirror(pocket), 1.3, 0.8);
    Path pocketStitch;
    pocketStitch.moveTo({0, 252.3}).lineTo({17.8, 252.3}).lineTo({28.4, 270.7});
    piece.seam(withMirror(pocketStitch), 0.8, 0.4);
    piece.shade(withMirror(band({{20, 251.5}, {25, 260}, {29.5, 268}}, 2.4, 0.3)));
    piece.seam(withMirror(hemLine(d, d.hemSide - bandTop)), 1.3, 0.8);
    piece.seam(hemRibs(d, bandTop, 14), 0.8, 0.4);
    return piece.design();
}

PieceDesign sweetheartCorset()
{
    const Drape d{2, 0, 205.5, 286, 295};
    const Point side = drapedSide(d).front();
    Path half;
    half.moveTo({0, 203}).cubicTo({4, 197}, {12, 193}, {20, 193.5});
    half.cubicTo({30, 194}, {44, 197.5}, side);
    follow(half, drapedSide(d));
    const Point hemSide = drapedSide(d).back();
    half.cubicTo(hemSide + Point{-12, 2.5}, {9, 291.5}, {0, d.hemCentre});  // the pointed basque
    GarmentPiece piece(symmetric(half), garmentColours(0xe4a6b6, 0x9d526a));
    piece.shade(withMirror(sideShade(d, 210, d.hemSide - 3, 4)));
    // The binding along the sweetheart, boning channels that follow the body, the front lacing.
    Path binding;
    binding.moveTo({0, 206}).cubicTo({4.5, 200}, {12, 196.2}, {20, 196.7}).cubicTo({30, 197.2}, {42, 200.5}, side + Point{-1.6, 2.8});
    piece.seam(withMirror(binding), 1.1, 0.65);
    for (double f : {0.34, 0.62, 0.86}) {
        const double top = 197 + f * 8, bottom = d.hemSide + (d.hemCentre - d.hemSide) * (1 - f) * 0.8 - 2.5;
        const auto channel = acrossBody(d, f, top, bottom);
        piece.seam(withMirror(smooth(shifted(channel, {-1, 0}))), 0.9, 0.55);
        piece.seam(withMirror(smooth(shifted(channel, {1, 0}))), 0.9, 0.55);
    }
    Path lacing, eyelets;
    for (int i = 0; i < 8; ++i) {
        const double y = 210 + i * 10;
        eyelets.append(Path::ellipse({3.4, y}, 0.8, 0.8));
        if (i < 7) lacing.moveTo({3.4, y}).lineTo({-3.4, y + 10});
    }
    piece.dot(withMirror(eyelets), 0.85);
    piece.seam(withMirror(lacing), 1.1, 0.85);
    Path bowLoop;
    bowLoop.moveTo({0, 206}).cubicTo({2, 202.5}, {6, 203}, {5.5, 206}).cubicTo({5, 208.5}, {2, 208}, {0, 206}).close();
    piece.dot(withMirror(bowLoop), 0.4).seam(withMirror(bowLoop), 0.9, 0.9);
    return piece.design();
}

PieceDesign turtleneck()
{
    const Drape d{3, 0.35, kArmholeY, 297, 299};
    constexpr double kCollarX = 17.3;
    Path half;
    half.moveTo({0, 158.5}).cubicTo({7, 158.5}, {13, 158}, {kCollarX, 157.8});
    half.lineTo({kCollarX + 0.3, 166}).cubicTo({kCollarX + 0.5, 170}, {19, 172.5}, onShoulder(22, kShoulderEase));
    GarmentPiece piece(setInTop(half, 22, d), garmentColours(0xe8d9bc, 0x9c8360));
    torsoShading(piece, d);
    // The turned-down collar: its fold, ribs above and below it, the shadow it casts.
    Path fold;
    fold.moveTo({-kCollarX - 0.2, 165}).cubicTo({-8, 166.5}, {8, 166.5}, {kCollarX + 0.2, 165});
    piece.seam(fold, 1.3, 0.8);
    Path collarBase;
    collarBase.moveTo({-18.5, 172.5}).cubicTo({-8, 175}, {8, 175}, {18.5, 172.5});
    piece.seam(collarBase, 1.1, 0.6);
    piece.shade(band({{-17, 174.5}, {0, 177}, {17, 174.5}}, 2.4, 0.2));
    Path collarRibs;
    for (double x = 1.6; x < kCollarX; x += 2.6) {
        const double dip = 1.4 * (1 - x / kCollarX);
        collarRibs.moveTo({x, 159.5}).lineTo({x, 164.3 + dip});
        collarRibs.moveTo({x, 166.8 + dip}).lineTo({x + 0.2, 172.5 + dip * 1.6});
    }
    piece.seam(withMirror(collarRibs), 0.8, 0.4);
    // A cable down the centre front between two rails.
    Path cable;
    for (int side : {-1, 1}) {
        std::vector<Point> strand;
        for (double y = 180; y <= 286; y += 1.5) strand.push_back({side * 3.2 * std::sin((y - 180) / 9 * M_PI), y});
        cable.append(polyline(strand, false));
    }
    piece.seam(cable, 1.1, 0.55);
    Path rails;
    rails.moveTo({6.2, 180}).lineTo({6.2, 287});
    piece.seam(withMirror(rails), 0.9, 0.4);
    piece.seam(withMirror(hemLine(d, 7)), 1.2, 0.7);
    piece.seam(hemRibs(d, 290, 12), 0.8, 0.4);
    return piece.design();
}

PieceDesign sailorTop()
{
    const Drape d{3, 0.5, kArmholeY, 294, 297};
    // The collar's V runs down to its knot; above the knot a striped modesty panel fills it.
    const Point point{0, 214}, bend{8, 192}, end = onShoulder(17.5, kShoulderEase);
    auto vEdge = [&](double t) { return point * ((1 - t) * (1 - t)) + bend * (2 * t * (1 - t)) + end * (t * t); };
    constexpr double kPanelTop = 195.5;
    double panelT = 0;  // where the V's edge crosses the panel's top
    while (vEdge(panelT).y > kPanelTop) panelT += 0.005;
    Path half;
    half.moveTo({0, kPanelTop}).lineTo(vEdge(panelT));
    for (int i = 1; i <= 10; ++i) half.lineTo(vEdge(panelT + (1 - panelT) * i / 10));
    GarmentPiece piece(setInTop(half, 17.5, d), garmentColours(0xf4f5fa, 0x45567f));
    torsoShading(piece, d);
    // The panel's stripes, each running edge to edge of the V.
    for (double y : {199.5, 205.0}) {
        double t0 = 0, t1 = 0;
        while (vEdge(t0).y > y) t0 += 0.005;
        while (vEdge(t1).y > y + 2.6) t1 += 0.005;
        Path stripe;
        stripe.moveTo({-vEdge(t0).x, y}).lineTo(vEdge(t0)).lineTo(vEdge(t1)).lineTo({-vEdge(t1).x, y + 2.6}).close();
        piece.dot(stripe, 0.6);
    }
    // The collar's flaps along the V: dark, with a light stripe near their edge.
    auto outer = [&](double t) {
        const Point a{2.5, 220}, b = onShoulder(36, kShoulderEase);
        return lerp(a, b, t) + Point{7 * t * (1 - t), -5 * t * (1 - t)};
    };
    auto flap = [&](double f0, double f1) {
        std::vector<Point> there, back;
        for (int i = 0; i <= 16; ++i) {
            const double t = i / 16.0;
            there.push_back(lerp(vEdge(t), outer(t), f0));
            back.push_back(lerp(vEdge(t), outer(t), f1));
        }
        std::vector<Point> loop = there;
        for (auto it = back.rbegin(); it != back.rend(); ++it) loop.push_back(*it);
        return polyline(loop, true);
    };
    piece.dot(withMirror(flap(0, 0.62)), 0.6).dot(withMirror(flap(0.78, 1)), 0.6);
    std::vector<Point> collarEdge, collarInner;
    for (int i = 0; i <= 16; ++i) {
        collarEdge.push_back(outer(i / 16.0));
        collarInner.push_back(vEdge(i / 16.0 * panelT));
    }
    piece.edge(withMirror(polyline(collarEdge, false))).edge(withMirror(polyline(collarInner, false)));
    // The neckerchief's knot at the point of the V, and its tails.
    Path tail;
    tail.moveTo({1, 217}).cubicTo({3, 222}, {5, 227}, {6.8, 232}).lineTo({2.6, 231.2}).cubicTo({2, 227}, {1, 222}, {0.3, 219}).close();
    piece.dot(withMirror(tail), 0.65).seam(withMirror(tail), 1, 0.9);
    const Path knot = Path::ellipse({0, 216.5}, 3.2, 2.6);
    piece.dot(knot, 0.75).seam(knot, 1, 1);
    piece.seam(withMirror(hemLine(d, 2.6)), 1, 0.5);
    return piece.design();
}

PieceDesign wrapTop()
{
    const Drape d{3, 0.3, kArmholeY, 288, 290};
    const Point crossing{0, 229}, end = onShoulder(17, kShoulderEase);
    constexpr Point kKnot{25, 270};
    auto upper = [&] {
        Path p;
        p.moveTo(crossing).cubicTo({6, 214}, {13, 193}, end);
        shoulderTo(p, 17, kShoulderRoundX);
        setInArmhole(p, kShoulderRoundX, d);
        follow(p, drapedSide(d));
        return p;
    };
    // The right half's hem runs down round the two ties that hang from the knot.
    Path right = upper();
    const Point hemSide = drapedSide(d).back();
    right.cubicTo(hemSide + Point{-3, 1}, {36.5, 288.5}, {34, 288.8});
    right.cubicTo({35.5, 294}, {37.5, 299}, {38.5, 303.5}).cubicTo({37, 305}, {34, 305}, {32.2, 304});
    right.cubicTo({31, 299.5}, {30, 295}, {28.8, 291.5});
    right.cubicTo({28, 295}, {27.5, 299}, {27, 302}).cubicTo({25.5, 303}, {23, 303}, {21.6, 302});
    right.cubicTo({21.6, 297}, {21.4, 293}, {21.2, 289.6}).cubicTo({14, 290}, {6, 290}, {0, d.hemCentre});
    Path left = upper();
    left.cubicTo(hemSide + Point{-9, 1.5}, {10, d.hemCentre}, {0, d.hemCentre});
    GarmentPiece piece(twoSided(right, left), garmentColours(0xd8b2cd, 0x8b5c7e));
    torsoShading(piece, d, false);
    // The front panel's edge from the V down across to the knot, and the gathers it pulls.
    Path overlap;
    overlap.moveTo(crossing).cubicTo({8, 241}, {17, 257}, kKnot);
    piece.shade(band({{1, 233}, {9, 247}, {18, 260}, {23, 267}}, 3, 0.3), 1.2);
    piece.edge(overlap);
    Path gathers;
    for (const Point tip : {Point{-6, 242}, Point{-14, 250}, Point{-10, 266}, Point{-2, 281}})
        gathers.moveTo(kKnot - Point{3, 0}).cubicTo(lerp(kKnot, tip, 0.35) + Point{0, -2}, lerp(kKnot, tip, 0.7), tip);
    piece.seam(gathers, 1, 0.35);
    // The bow at the knot, and the seam between the two ties.
    Path loops;
    loops.moveTo(kKnot).cubicTo({19, 263}, {14.5, 268}, {19, 272.5}).cubicTo({21.5, 274}, {23, 271.5}, kKnot);
    loops.moveTo(kKnot).cubicTo({31, 263}, {36, 267}, {32, 272.5}).cubicTo({29.5, 274.5}, {27, 271.5}, kKnot);
    piece.dot(loops, 0.3).seam(loops, 1.1, 0.9);
    Path ties;
    ties.moveTo(kKnot + Point{-1.5, 1.5}).cubicTo({23.8, 278}, {24, 292}, {24.3, 302});
    ties.moveTo(kKnot + Point{1.5, 1.5}).cubicTo({28.5, 280}, {32, 294}, {35.2, 303.8});
    ties.moveTo(kKnot + Point{0.2, 2}).cubicTo({26.5, 278}, {28, 285}, {28.8, 291.5});
    piece.seam(ties, 1, 0.6);
    piece.dot(Path::ellipse(kKnot, 2.4, 2.2), 0.8);
    piece.seam(hemLine(d, 2.4), 1, 0.5);
    Path leftHem = hemLine(d, 2.4).mirrored();
    piece.seam(leftHem, 1, 0.5);
    return piece.design();
}

}  // namespace

const Layer& tops()
{
    static const Layer layer = garmentLayer({
        crewNeckTee(), scoopNeckTee(), vNeckKnit(), tankTop(), camisole(), cropTop(), tubeTop(),
        halter(), buttonBlouse(), hoodie(), sweetheartCorset(), turtleneck(), sailorTop(), wrapTop(),
    });
    return layer;
}

}  // namespace art::wardrobe
