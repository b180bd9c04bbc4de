// The twelve jackets (`jacket0`..`jacket11`), patterned garments over the top and the sleeves:
// a denim jacket, a blazer, a cardigan, a biker jacket, a bolero, a long coat, a puffer, a
// varsity jacket, a trench coat, a hooded parka, a cropped cardigan and a cape coat. Each is the
// shared cut (JacketCut.h) with its own length, ease, front edge and colour, and its details in
// `lines` (seams, pockets, buttons, zips, ribbing, quilting), so they survive any tint.
// Peers: JacketCut.h, Fitting.h, Collars.cpp.
#include <cmath>
#include <functional>

#include "art/doll/SkinEdge.h"
#include "art/wardrobe/Fitting.h"
#include "art/wardrobe/JacketCut.h"
#include "art/wardrobe/Wardrobe.h"
#include "assets/DollContract.h"

namespace art::wardrobe {

namespace {

namespace d = assets::doll;

using Details = std::function<void(const JacketCut&, const Ink&, stage::GraphicsData&, std::vector<Path>&)>;

Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

void strokeBoth(stage::GraphicsData& g, const Path& right, double width, Rgba colour)
{
    stroke(g, withMirror(right), width, colour);
}

void fillBoth(stage::GraphicsData& g, const Path& right, Rgba colour) { fill(g, withMirror(right), colour); }

// The outline of a run of points, both sides.
void strokePoints(stage::GraphicsData& g, const std::vector<Point>& points, double width, Rgba colour)
{
    strokeBoth(g, polyline(points, false), width, colour);
}

// The outline of a closed path where it lies below the curve y = over(|x|) (a piece laid over
// the top of the jacket hides the rest), as separate runs.
void strokeBelow(stage::GraphicsData& g, const Path& path, const std::function<double(double)>& over, Rgba colour)
{
    std::vector<Point> run;
    auto flush = [&] {
        if (run.size() > 1) stroke(g, polyline(run, false), kOutline, colour);
        run.clear();
    };
    for (Point p : flattened(path, 16)) {
        if (p.y >= over(std::abs(p.x))) run.push_back(p);
        else flush();
    }
    flush();
}

// A jacket: the cut's panels and sleeves as one fill, shading down the sides and the insides
// of the sleeves, the outline (below `over`, when a piece covers the shoulders), then the
// jacket's own details (which may add to the fill).
PieceDesign makeJacket(const JacketSpec& spec, const Ink& ink, const Details& details,
                       const std::function<double(double)>& over = nullptr)
{
    const JacketCut cut = cutJacket(spec);
    std::vector<Path> fills = {bothSides(cut.panel), bothSides(cut.sleeve)};
    stage::GraphicsData lines;
    fillBoth(lines, band(offset(cut.side, -2.6), 4.2, 0.35), ink.shade());
    fillBoth(lines, band(offset(cut.sleeveInner, 2.4), 3.8, 0.3), ink.shade());
    for (const Path& part : {bothSides(cut.panel), bothSides(cut.sleeve)}) {
        if (over) strokeBelow(lines, part, over, ink.line);
        else stroke(lines, part, kOutline, ink.line);
    }
    details(cut, ink, lines, fills);
    return {silhouetteOf(fills), std::move(lines), ink.fill};
}

// A patch pocket: a rounded rectangle centred at c, w x h, with topstitching.
void patchPocket(stage::GraphicsData& g, Point c, double w, double h, const Ink& ink, bool flap)
{
    Path p;
    p.moveTo({c.x - w / 2, c.y - h / 2}).lineTo({c.x - w / 2, c.y + h / 2 - 2});
    p.curveTo({c.x - w / 2, c.y + h / 2}, {c.x - w / 2 + 2, c.y + h / 2});
    p.lineTo({c.x + w / 2 - 2, c.y + h / 2}).curveTo({c.x + w / 2, c.y + h / 2}, {c.x + w / 2, c.y + h / 2 - 2});
    p.lineTo({c.x + w / 2, c.y - h / 2});
    strokeBoth(g, p, 1.1, ink.line);
    if (flap) {
        Path f;
        f.moveTo({c.x - w / 2 - 0.5, c.y - h / 2}).lineTo({c.x + w / 2 + 0.5, c.y - h / 2});
        f.lineTo({c.x + w / 2 + 0.5, c.y - h / 2 + 3.5}).lineTo({c.x, c.y - h / 2 + 6}).lineTo({c.x - w / 2 - 0.5, c.y - h / 2 + 3.5});
        f.close();
        fillBoth(g, f, ink.soft(0.18));
        strokeBoth(g, f, 1.1, ink.line);
    }
}

// ---- Shared details ------------------------------------------------------------------------

// The shoulder line's height at x for a sleeve ease (where a front edge leaves it).
double shoulderAt(double x, double ease) { return skinHeightAt(kShoulderSlope, x) - ease; }

// Stitching a little inside a run, both sides.
void stitchBoth(stage::GraphicsData& g, const std::vector<Point>& run, const Ink& ink, double inset = 0)
{
    const std::vector<Point> pts = inset != 0 ? offset(run, inset) : run;
    stitches(g, pts, 1.5, 1.1, 0.6, ink.soft(0.55));
    std::vector<Point> mirrored;
    for (Point p : pts) mirrored.push_back({-p.x, p.y});
    stitches(g, mirrored, 1.5, 1.1, 0.6, ink.soft(0.55));
}

// A band across the hem (a waistband, a rib): a line `depth` above the hem from the front edge
// to the side seam, and ribs across it when `ribs` > 0.
void hemBand(stage::GraphicsData& g, const JacketCut& cut, double depth, const Ink& ink, int ribs = 0)
{
    const Point f{cut.frontHem.x, cut.frontHem.y - depth}, s{xAt(cut.side, cut.sideHem.y - depth, cut.sideHem.x),
                                                                cut.sideHem.y - depth};
    Path line;
    line.moveTo({f.x, f.y}).cubicTo(lerp(f, s, 0.35), lerp(f, s, 0.7), s);
    strokeBoth(g, line, 1.1, ink.line);
    for (int i = 1; i < ribs; ++i) {
        double t = double(i) / ribs;
        Point top = lerp(f, s, t), bottom = lerp(cut.frontHem, cut.sideHem, t);
        Path rib;
        rib.moveTo(lerp(top, bottom, 0.15)).lineTo(lerp(top, bottom, 0.85));
        strokeBoth(g, rib, 0.7, ink.soft(0.45));
    }
}

// A band round the cuff `depth` up the sleeve, with ribs when `ribs` > 0.
void cuffBand(stage::GraphicsData& g, const JacketCut& cut, double depth, const Ink& ink, int ribs = 0)
{
    strokeBoth(g, acrossSleeve(cut, depth), 1.1, ink.line);
    const Path top = acrossSleeve(cut, depth);
    if (top.empty()) return;
    const Point a = top.segments()[0].p, b = top.segments()[1].p;
    for (int i = 1; i < ribs; ++i) {
        double t = double(i) / ribs;
        Point up = lerp(a, b, t), down = lerp(cut.cuffOuter, cut.cuffInner, t);
        Path rib;
        rib.moveTo(lerp(up, down, 0.15)).lineTo(lerp(up, down, 0.85));
        strokeBoth(g, rib, 0.7, ink.soft(0.45));
    }
}

// Buttons down the right front and buttonholes on the left at the same heights.
void buttonsDown(stage::GraphicsData& g, double x, const std::vector<double>& heights, const Ink& ink, double r = 1.9)
{
    for (double y : heights) {
        button(g, {x, y}, r, ink);
        Path slot;
        slot.moveTo({-x + r, y}).lineTo({-x - r, y});
        stroke(g, slot, 1.1, ink.line);
    }
}

// A zip along a run: the tape's line and its teeth.
void zip(stage::GraphicsData& g, const std::vector<Point>& run, const Ink& ink, bool both = true)
{
    auto draw = [&](const std::vector<Point>& pts) {
        stroke(g, polyline(pts, false), 0.9, ink.line);
        const std::vector<Point> teeth = offset(pts, 0.9);
        stitches(g, teeth, 0.6, 0.7, 1.6, ink.soft(0.7));
    };
    draw(run);
    if (both) {
        std::vector<Point> mirrored;
        for (Point p : run) mirrored.push_back({-p.x, p.y});
        draw(mirrored);
    }
}

// A notched lapel lying on the panel: from the collar at the neck out to the notch, the point,
// and down its outer edge to the break; shaded beneath its edge.
void lapel(stage::GraphicsData& g, const Ink& ink, Point neck, Point notch, Point point, Point brk)
{
    Path edge;
    edge.moveTo(neck).lineTo(notch).lineTo({notch.x - 2.5, notch.y + 3.5}).lineTo(point);
    edge.cubicTo(lerp(point, brk, 0.35), {brk.x + 2, brk.y - 10}, brk);
    fillBoth(g, band({{point.x - 1, point.y + 3}, lerp(point, brk, 0.5), {brk.x + 1.5, brk.y - 4}}, 3, 0.4), ink.shade());
    strokeBoth(g, edge, 1.2, ink.line);
}

// ---- The jackets ---------------------------------------------------------------------------

PieceDesign denim()
{
    JacketSpec s;
    s.ease = 7;
    s.sleeveEase = 6.2;
    s.hem = 283;
    s.hemDrop = 1;
    s.hemHalfWidth = 50;
    s.front.moveTo({26, shoulderAt(26, 6.2)}).cubicTo({22, 167}, {18, 165}, {15.3, 165.5});
    s.front.lineTo({14.6, 171}).lineTo({13.4, 182}).lineTo({13.2, 284});
    const Ink ink{hex(0x8fa9cc), hex(0x3d5a82)};
    return makeJacket(s, ink, [](const JacketCut& cut, const Ink& ink, stage::GraphicsData& g, std::vector<Path>&) {
        // The shirt collar lying over the shoulders.
        Path collar;
        collar.moveTo({14.6, 171}).cubicTo({20, 172}, {27, 172.5}, {32, 175}).lineTo({22.5, 195}).lineTo({13.5, 183});
        fillBoth(g, band({{30, 177}, {25, 187}, {22, 193}}, 2.2, 0.4), ink.shade());
        strokeBoth(g, collar, 1.2, ink.line);
        hemBand(g, cut, 7, ink);
        Path yoke;
        yoke.moveTo({13.3, 199}).cubicTo({28, 198}, {45, 196}, {57.5, 195});
        strokeBoth(g, yoke, 1, ink.line);
        stitchBoth(g, flattened(yoke), ink, -1.6);
        Path seam;
        seam.moveTo({27, 199}).lineTo({28, 276});
        strokeBoth(g, seam, 0.9, ink.soft(0.7));
        stitchBoth(g, {{16.2, 184}, {16, 276}}, ink);
        Path flap;
        flap.moveTo({19.5, 207}).lineTo({35, 206}).lineTo({34.5, 212}).lineTo({27.2, 215}).lineTo({20, 212.5}).close();
        strokeBoth(g, flap, 1.1, ink.line);
        Path pocket;
        pocket.moveTo({20, 212.5}).lineTo({20.5, 230}).lineTo({34.5, 229}).lineTo({34.5, 212});
        strokeBoth(g, pocket, 1, ink.soft(0.75));
        button(g, {27.2, 212}, 1.6, ink);
        button(g, {-27.2, 212}, 1.6, ink);
        buttonsDown(g, 15.6, {190, 222, 252}, ink, 1.7);
        cuffBand(g, cut, 7, ink);
    });
}

PieceDesign blazer()
{
    JacketSpec s;
    s.hem = 318;
    s.hemDrop = 5;
    s.front.moveTo({24, shoulderAt(24, 5.5)}).cubicTo({21, 167.5}, {17.5, 165}, {15.2, 166});
    s.front.lineTo({14.6, 171}).cubicTo({18.5, 195}, {17.5, 222}, {13.5, 246});  // the roll of the lapel
    s.front.lineTo({12.8, 323});
    const Ink ink{hex(0x6b7aa0), hex(0x303b5a)};
    return makeJacket(s, ink, [](const JacketCut&, const Ink& ink, stage::GraphicsData& g, std::vector<Path>&) {
        lapel(g, ink, {16.5, 175}, {27, 189}, {33.5, 193}, {13.8, 244});
        Path dart;
        dart.moveTo({31, 240}).cubicTo({32, 258}, {31.5, 278}, {30.5, 300});
        strokeBoth(g, dart, 0.8, ink.soft(0.4));
        Path flap;  // hip pockets
        flap.moveTo({21, 293}).lineTo({40, 292}).lineTo({40.2, 297.5}).lineTo({21.3, 298.5}).close();
        fillBoth(g, flap, ink.soft(0.12));
        strokeBoth(g, flap, 1, ink.line);
        Path welt;
        welt.moveTo({35, 219}).lineTo({45.5, 217});
        strokeBoth(g, welt, 1.2, ink.line);
        buttonsDown(g, 16.3, {262}, ink, 2.2);
    });
}

PieceDesign cardigan()
{
    JacketSpec s;
    s.ease = 6.5;
    s.sleeveEase = 5.8;
    s.hem = 333;
    s.hemDrop = 2;
    s.front.moveTo({22, shoulderAt(22, 5.8)}).cubicTo({19.5, 168}, {17, 166.5}, {15.2, 167});
    s.front.lineTo({14.6, 171}).cubicTo({16.5, 195}, {14.5, 222}, {12, 250}).lineTo({11.5, 335});
    const Ink ink{hex(0xeadfc8), hex(0x9c8662)};
    return makeJacket(s, ink, [](const JacketCut& cut, const Ink& ink, stage::GraphicsData& g, std::vector<Path>&) {
        // Ribbed bands up the fronts, round the hem and the cuffs.
        std::vector<Point> edge = sampleSmooth({{15.4, 172}, {16.6, 195}, {14.9, 222}, {12.6, 250}, {12.2, 334}}, 6);
        const std::vector<Point> band = offset(edge, 3.6);
        strokePoints(g, band, 1, ink.soft(0.85));
        hemBand(g, cut, 8, ink, 9);
        cuffBand(g, cut, 8, ink, 4);
        for (double y = 205; y <= 320; y += 23) {
            button(g, {xAt(edge, y, 14) + 1.9, y}, 1.6, ink);
        }
        Path pocket;
        pocket.moveTo({24, 300}).lineTo({24.5, 318}).lineTo({41, 317.5}).lineTo({41.5, 299.5});
        strokeBoth(g, pocket, 1, ink.line);
        Path rib;
        rib.moveTo({24.2, 303.5}).lineTo({41.3, 303});
        strokeBoth(g, rib, 0.8, ink.soft(0.6));
        // The knit: soft vertical ribs down the body.
        for (double x : {24.0, 32.0, 40.0}) {
            Path knit;
            knit.moveTo({x, 190}).cubicTo({x + 0.5, 230}, {x - 0.5, 260}, {x, 296});
            strokeBoth(g, knit, 0.7, ink.soft(0.22));
        }
    });
}

PieceDesign biker()
{
    JacketSpec s;
    s.ease = 6;
    s.sleeveEase = 5.5;
    s.hem = 286;
    s.hemDrop = 1;
    s.front.moveTo({30, shoulderAt(30, 5.5)}).cubicTo({24, 167}, {18, 164.5}, {15.2, 165});
    s.front.lineTo({14.6, 171}).cubicTo({19.5, 192}, {19, 216}, {16, 236}).lineTo({15.2, 287});
    const Ink ink{hex(0x5d5763), hex(0x221e26)};
    return makeJacket(s, ink, [](const JacketCut& cut, const Ink& ink, stage::GraphicsData& g, std::vector<Path>&) {
        // Wide lapels with snaps, an off-centre zip, a belted hem and zipped cuffs.
        Path lap;
        lap.moveTo({17, 175}).lineTo({34, 178}).lineTo({40, 197}).cubicTo({32, 212}, {22, 225}, {16.5, 234});
        fillBoth(g, band({{37, 198}, {28, 214}, {19, 229}}, 3, 0.4), ink.shade());
        strokeBoth(g, lap, 1.2, ink.line);
        Path notch;
        notch.moveTo({29, 177}).lineTo({31, 184});
        strokeBoth(g, notch, 1, ink.line);
        for (Point snap : {Point{36.5, 192}, Point{30, 180.5}}) {
            fillAndStroke(g, withMirror(Path::ellipse(snap, 1.3, 1.3)), ink.soft(0.4), 0.8, ink.line);
        }
        zip(g, sampleSmooth({{22, 236}, {23, 260}, {24, 280}}, 6), ink, false);
        zip(g, sampleSmooth({{-22, 236}, {-22.5, 260}, {-23, 280}}, 6), ink, false);
        hemBand(g, cut, 6.5, ink);
        Path buckle;
        buckle.moveTo({40, 278.5}).lineTo({46, 278.5}).lineTo({46, 284.5}).lineTo({40, 284.5}).close();
        stroke(g, buckle, 1.1, ink.line);
        Path pocketZip;
        pocketZip.moveTo({30, 250}).lineTo({42, 263});
        strokeBoth(g, pocketZip, 1.3, ink.line);
        Path cuffZip;
        cuffZip.moveTo(lerp(cut.cuffOuter, cut.cuffInner, 0.3)).lineTo({lerp(cut.cuffOuter, cut.cuffInner, 0.3).x - 2, cut.cuffOuter.y - 11});
        strokeBoth(g, cuffZip, 1.2, ink.line);
        Path seam;  // the shaped seams of the front
        seam.moveTo({32, 236}).cubicTo({33, 250}, {33, 265}, {32, 279});
        strokeBoth(g, seam, 0.8, ink.soft(0.5));
    });
}

PieceDesign bolero()
{
    JacketSpec s;
    s.ease = 5;
    s.sleeveEase = 6.5;
    s.sleeveEnd = 290;
    s.hem = 229;
    s.hemDrop = 3;
    s.front.moveTo({21, shoulderAt(21, 6.5)}).cubicTo({19, 167.5}, {16.5, 166.5}, {15.2, 167});
    s.front.lineTo({14.6, 171}).cubicTo({17, 196}, {26, 222}, {42, 232});  // the fronts curve back to the side
    const Ink ink{hex(0xf0c3cf), hex(0xb06c82)};
    return makeJacket(s, ink, [](const JacketCut& cut, const Ink& ink, stage::GraphicsData& g, std::vector<Path>&) {
        // A scalloped trim along the curved fronts and a frill at the cuffs.
        std::vector<Point> edge = sampleSmooth({{15.2, 172}, {16.9, 192}, {22, 212}, {31, 226}, {41, 231.5}}, 8);
        strokePoints(g, offset(edge, 2.6), 0.9, ink.soft(0.7));
        for (size_t i = 2; i + 2 < edge.size(); i += 4) {
            Point c = offset(edge, 1.3)[i];
            strokeBoth(g, Path::ellipse(c, 0.7, 0.7), 0.6, ink.soft(0.7));
        }
        cuffBand(g, cut, 5, ink);
        Path gather;  // the puff of the sleeve head
        for (double t : {0.3, 0.5, 0.7}) {
            Point a = lerp(cut.shoulderPoint, cut.armpit, t);
            gather.moveTo({a.x + 2, a.y}).lineTo({a.x + 7, a.y + 3 - t * 4});
        }
        strokeBoth(g, gather, 0.8, ink.soft(0.45));
    });
}

PieceDesign longCoat()
{
    JacketSpec s;
    s.ease = 7.5;
    s.sleeveEase = 6.2;
    s.sleeveEnd = 318;
    s.hem = 440;
    s.hemDrop = 3;
    s.hemHalfWidth = 64;
    s.front.moveTo({28, shoulderAt(28, 6.2)}).cubicTo({23, 166.5}, {18, 164}, {15.2, 164.5});
    s.front.lineTo({14.6, 171}).cubicTo({20, 196}, {19.5, 226}, {15, 254}).lineTo({13.5, 443});
    const Ink ink{hex(0xc9a37c), hex(0x765334)};
    return makeJacket(s, ink, [](const JacketCut& cut, const Ink& ink, stage::GraphicsData& g, std::vector<Path>&) {
        lapel(g, ink, {17, 174}, {30.5, 186}, {38.5, 190}, {15.4, 252});
        // Double-breasted: two columns of buttons on each front.
        for (double y : {262.0, 290.0}) {
            button(g, {19.5, y}, 2.2, ink);
            button(g, {-19.5, y}, 2.2, ink);
            button(g, {33, y}, 2.2, ink);
            button(g, {-33, y}, 2.2, ink);
        }
        Path pocket;
        pocket.moveTo({30, 330}).lineTo({50, 329}).lineTo({50.5, 335}).lineTo({30.5, 336}).close();
        strokeBoth(g, pocket, 1, ink.line);
        Path fold;  // soft folds falling from the hips
        fold.moveTo({38, 345}).cubicTo({40, 380}, {42, 410}, {44, 438});
        strokeBoth(g, fold, 0.9, ink.soft(0.35));
        fillBoth(g, band({{56, 340}, {60, 390}, {62, 436}}, 4, 0.4), ink.shade());
        cuffBand(g, cut, 9, ink);
    });
}

PieceDesign puffer()
{
    JacketSpec s;
    s.ease = 10;
    s.sleeveEase = 9;
    s.hem = 300;
    s.hemDrop = 1;
    s.hemHalfWidth = 60;
    s.front.moveTo({31, shoulderAt(31, 9)}).cubicTo({26, 163}, {21, 159}, {17, 158.5});  // a high collar
    s.front.lineTo({13.8, 159}).lineTo({13, 170}).lineTo({13.2, 180}).lineTo({13.2, 301});
    const Ink ink{hex(0xc6b6e4), hex(0x655190)};
    return makeJacket(s, ink, [](const JacketCut& cut, const Ink& ink, stage::GraphicsData& g, std::vector<Path>&) {
        // Quilted channels across the body and the sleeves, each with a soft shadow beneath it.
        for (double y = 198; y < 296; y += 16) {
            const double xs = xAt(cut.side, y, 60);
            Path ch;
            ch.moveTo({13.2, y}).cubicTo({25, y + 1.8}, {xs - 12, y + 1.8}, {xs, y});
            fillBoth(g, band({{15, y - 3}, {(13 + xs) / 2, y - 1.2}, {xs - 2, y - 3}}, 3.2, 0.3), ink.shade());
            strokeBoth(g, ch, 1.1, ink.line);
        }
        for (double up = 12; up < 130; up += 15) strokeBoth(g, acrossSleeve(cut, up), 1.1, ink.line);
        Path collar;
        collar.moveTo({13.2, 172}).cubicTo({18, 172.5}, {25, 171}, {30, 168});
        strokeBoth(g, collar, 1.1, ink.line);
        zip(g, {{14.5, 162}, {14.5, 298}}, ink);
        cuffBand(g, cut, 4, ink);
        hemBand(g, cut, 5, ink);
    });
}

PieceDesign varsity()
{
    JacketSpec s;
    s.ease = 6.5;
    s.sleeveEase = 6;
    s.hem = 292;
    s.hemDrop = 1;
    s.hemHalfWidth = 47;
    s.front.moveTo({25, shoulderAt(25, 6)}).cubicTo({21, 167}, {17.5, 165}, {15.2, 165.5});
    s.front.lineTo({14.6, 171}).lineTo({13.4, 182}).lineTo({13.2, 293});
    const Ink ink{hex(0xd27684), hex(0x7a2c3c)};
    return makeJacket(s, ink, [](const JacketCut& cut, const Ink& ink, stage::GraphicsData& g, std::vector<Path>&) {
        // Striped rib at the collar, the hem and the cuffs; snaps; a letter on the chest.
        Path collar;
        collar.moveTo({13.5, 181}).cubicTo({17, 180}, {21, 176}, {24, 171});
        strokeBoth(g, collar, 1.1, ink.line);
        Path stripe;
        stripe.moveTo({13.8, 177}).cubicTo({16.5, 176.5}, {19, 174}, {21, 170.5});
        strokeBoth(g, stripe, 1.6, ink.soft(0.6));
        hemBand(g, cut, 8, ink);
        Path hemStripe;
        const double y = cut.sideHem.y - 4;
        hemStripe.moveTo({13.5, y + 0.5}).lineTo({xAt(cut.side, y, 46), y});
        strokeBoth(g, hemStripe, 1.6, ink.soft(0.6));
        cuffBand(g, cut, 8, ink);
        strokeBoth(g, acrossSleeve(cut, 4), 1.6, ink.soft(0.6));
        for (double sy : {196.0, 222.0, 248.0, 274.0}) {
            fillAndStroke(g, Path::ellipse({16.3, sy}, 1.5, 1.5), ink.soft(0.35), 0.8, ink.line);
            fillAndStroke(g, Path::ellipse({-16.3, sy}, 1.5, 1.5), ink.soft(0.35), 0.8, ink.line);
        }
        // The sleeves' set-in seam, picked out as on a two-colour jacket.
        Path seam;
        seam.moveTo(cut.shoulderPoint).cubicTo({cut.shoulderPoint.x + 1.5, cut.shoulderPoint.y + 11},
                                               {cut.armpit.x + 3.5, cut.armpit.y - 9}, cut.armpit);
        strokeBoth(g, seam, 1.6, ink.soft(0.6));
        // The letter: a chenille patch with a bold P on the left chest.
        Path patch;
        patch.moveTo({-24, 203}).lineTo({-24, 221}).moveTo({-24, 203}).cubicTo({-17, 202}, {-16, 212}, {-24, 212.5});
        stroke(g, patch, 3.4, ink.line);
        stroke(g, patch, 1.4, withAlpha(ink.line, 0.35));
    });
}

PieceDesign trench()
{
    JacketSpec s;
    s.ease = 7;
    s.sleeveEase = 6;
    s.hem = 428;
    s.hemDrop = 2;
    s.hemHalfWidth = 60;
    s.front.moveTo({28, shoulderAt(28, 6)}).cubicTo({23, 166.5}, {18, 164}, {15.2, 164.5});
    s.front.lineTo({14.6, 171}).cubicTo({20.5, 192}, {20, 215}, {16, 238}).lineTo({14.5, 430});
    const Ink ink{hex(0xdcc69e), hex(0x86693f)};
    return makeJacket(s, ink, [](const JacketCut& cut, const Ink& ink, stage::GraphicsData& g, std::vector<Path>& fills) {
        lapel(g, ink, {17, 174}, {31, 184}, {39, 188}, {16.4, 236});
        // The storm flap over the right shoulder, epaulettes, the belt and its buckle.
        Path flap;
        flap.moveTo({34, 180}).lineTo({52, 185}).cubicTo({53, 195}, {52, 205}, {49, 214}).lineTo({40, 206});
        strokeBoth(g, flap, 1, ink.line);
        Path epaulette;
        epaulette.moveTo({36, 173.5}).lineTo({cut.shoulderPoint.x + 1, cut.shoulderPoint.y + 1.5});
        epaulette.lineTo({cut.shoulderPoint.x, cut.shoulderPoint.y + 5}).lineTo({36.5, 178.5}).close();
        strokeBoth(g, epaulette, 1, ink.line);
        button(g, {38.5, 176}, 1.3, ink);
        button(g, {-38.5, 176}, 1.3, ink);
        const double top = 266, bottom = 274;
        Path belt;
        belt.moveTo({14.5, top}).lineTo({xAt(cut.side, top, 48), top}).moveTo({14.5, bottom}).lineTo({xAt(cut.side, bottom, 48), bottom});
        strokeBoth(g, belt, 1.2, ink.line);
        Path buckle;
        buckle.moveTo({18, top - 1.5}).lineTo({25, top - 1.5}).lineTo({25, bottom + 1.5}).lineTo({18, bottom + 1.5}).close();
        stroke(g, buckle, 1.2, ink.line);
        // The belt's loose end hangs from the buckle.
        Path end;
        end.moveTo({17.5, 270}).cubicTo({16, 285}, {16.5, 300}, {18, 316}).lineTo({12.5, 317}).cubicTo({11, 300}, {11, 285}, {12.5, 272});
        end.close();
        fills.push_back(end);
        fill(g, end, withAlpha(ink.line, 0.08));
        stroke(g, end, 1.1, ink.line);
        for (double y : {248.0, 300.0, 330.0}) {
            button(g, {20.5, y}, 2.1, ink);
            button(g, {-20.5, y}, 2.1, ink);
        }
        cuffBand(g, cut, 8, ink);
        Path fold;
        fold.moveTo({40, 340}).cubicTo({42, 370}, {44, 400}, {46, 426});
        strokeBoth(g, fold, 0.9, ink.soft(0.35));
    });
}

PieceDesign parka()
{
    JacketSpec s;
    s.ease = 8;
    s.sleeveEase = 7;
    s.hem = 362;
    s.hemDrop = 2;
    s.hemHalfWidth = 57;
    s.front.moveTo({15.6, shoulderAt(15.6, 7)}).lineTo({13.6, 178}).lineTo({13.4, 364});
    const Ink ink{hex(0x9ba47b), hex(0x4b5334)};
    return makeJacket(s, ink, [](const JacketCut& cut, const Ink& ink, stage::GraphicsData& g, std::vector<Path>& fills) {
        // The hood lies behind the neck: a soft mound rising from the shoulders on either side,
        // its opening edged with a fur ruff.
        std::vector<Point> ruff = wavy({{13.6, 180}, {14.8, 166}, {19, 156.5}, {28, 155}, {37, 160.5}, {43.5, 170}}, 0.9, 11, true);
        Path hood;
        hood.moveTo(ruff.front());
        for (Point p : ruff) hood.lineTo(p);
        for (auto it = cut.shoulder.rbegin(); it != cut.shoulder.rend(); ++it)
            if (it->x < ruff.back().x) hood.lineTo(*it);
        hood.lineTo({13.4, 183});
        const Path both = bothSides(hood);
        fills.push_back(both);
        fill(g, both, withAlpha(ink.line, 0.08));
        Path opening;  // where the fur meets the hood's shell
        opening.moveTo({17.5, 178}).cubicTo({17.5, 168}, {21, 161}, {28, 160.5}).cubicTo({34, 160.5}, {38, 165}, {40.5, 170.5});
        strokeBoth(g, opening, 0.9, ink.soft(0.6));
        for (size_t i = 4; i + 4 < ruff.size(); i += 7) {
            const Point p = ruff[i];
            Path tuft;
            tuft.moveTo(p).lineTo(lerp(p, {26, 172}, 0.16));
            strokeBoth(g, tuft, 0.7, ink.soft(0.45));
        }
        strokeBoth(g, polyline(ruff, false), 1.2, ink.line);
        zip(g, {{15, 183}, {15, 360}}, ink);
        // The drawstring at the waist with its toggles, and two big flapped pockets.
        Path channel;
        channel.moveTo({13.6, 268}).lineTo({xAt(cut.side, 268, 48), 268}).moveTo({13.6, 274}).lineTo({xAt(cut.side, 274, 48), 274});
        strokeBoth(g, channel, 0.9, ink.soft(0.7));
        Path cord;
        cord.moveTo({17, 271}).cubicTo({18.5, 280}, {17, 288}, {18.5, 296});
        strokeBoth(g, cord, 1, ink.line);
        fillAndStroke(g, withMirror(Path::ellipse({18.5, 298}, 1.6, 2.4)), ink.soft(0.4), 0.8, ink.line);
        patchPocket(g, {33, 322}, 19, 22, ink, true);
        cuffBand(g, cut, 6, ink);
        Path tab;
        const Point c = lerp(cut.cuffOuter, cut.cuffInner, 0.5);
        tab.moveTo({c.x - 2, c.y - 7}).lineTo({c.x + 5.5, c.y - 6}).lineTo({c.x + 5, c.y - 2.5}).lineTo({c.x - 2, c.y - 3.5}).close();
        strokeBoth(g, tab, 0.9, ink.line);
    });
}

PieceDesign croppedCardigan()
{
    JacketSpec s;
    s.ease = 5.5;
    s.sleeveEase = 5.2;
    s.hem = 254;
    s.hemDrop = 3;
    s.front.moveTo({20, shoulderAt(20, 5.2)}).cubicTo({18.5, 169}, {16.5, 168}, {15.2, 168.5});
    s.front.lineTo({14.6, 171}).cubicTo({13, 180}, {7, 185.5}, {1, 186.5});  // the round neck
    s.front.lineTo({0.8, 192}).cubicTo({6, 215}, {12, 238}, {17, 258});      // open below the top button
    const Ink ink{hex(0xbfe2d1), hex(0x4d8a6f)};
    return makeJacket(s, ink, [](const JacketCut& cut, const Ink& ink, stage::GraphicsData& g, std::vector<Path>&) {
        std::vector<Point> edge = sampleSmooth({{15.2, 172}, {13.4, 180}, {7.4, 185.2}, {1.2, 186.8}}, 6);
        strokePoints(g, offset(edge, 3.2), 0.9, ink.soft(0.8));
        std::vector<Point> fronts = sampleSmooth({{1.2, 192}, {6.2, 215}, {12.2, 238}, {17, 256}}, 6);
        strokePoints(g, offset(fronts, -3.2), 0.9, ink.soft(0.8));
        hemBand(g, cut, 6, ink, 7);
        cuffBand(g, cut, 7, ink, 4);
        button(g, {2.8, 189.5}, 1.8, ink);
        Path bow;  // a tiny bow at the neck
        bow.moveTo({-0.5, 189.5}).cubicTo({-4, 186.5}, {-6.5, 189.5}, {-4.5, 191.5}).close();
        strokeBoth(g, bow, 0.8, ink.soft(0.8));
    });
}

// The cape coat's capelet hem: the height below which the coat shows at each x.
double capeHem(double x)
{
    return x < 13.4 ? 0 : x < 28 ? 244 + (x - 13.4) / 14.6 * 14 : x < 91 ? 258 + 8 * std::sin((x - 28) / 63 * M_PI) - (x - 28) / 63 * 6 : 0;
}

PieceDesign capeCoat()
{
    JacketSpec s;
    s.ease = 7;
    s.sleeveEase = 5.8;
    s.hem = 418;
    s.hemDrop = 2;
    s.hemHalfWidth = 66;
    s.front.moveTo({22, shoulderAt(22, 5.8)}).cubicTo({19.5, 168}, {17, 166}, {15.2, 166.5});
    s.front.lineTo({14.6, 171}).lineTo({13.4, 184}).lineTo({13.2, 420});
    const Ink ink{hex(0xa35c70), hex(0x5a2536)};
    return makeJacket(s, ink, [](const JacketCut& cut, const Ink& ink, stage::GraphicsData& g, std::vector<Path>& fills) {
        // A capelet over the shoulders to the elbows, with a round collar on top.
        Path cape;
        cape.moveTo({14.6, 170}).cubicTo({30, 169}, {55, 170}, {70, 186});
        cape.cubicTo({82, 200}, {90, 225}, {91, 252});  // over the arm
        for (double x = 89; x > 13.4; x -= 3) cape.lineTo({x, capeHem(x) + 0.6});
        cape.lineTo({13.4, 244});
        cape.lineTo({13.4, 184});
        const Path both = bothSides(cape);
        fills.push_back(both);
        fillBoth(g, band({{80, 220}, {86, 240}, {84, 254}}, 4, 0.4), ink.shade());
        fillBoth(g, band({{30, 252}, {50, 260}, {70, 258}}, 3, 0.4), ink.shade());
        stroke(g, both, kOutline, ink.line);
        Path collar;
        collar.moveTo({14.6, 170}).cubicTo({22, 169.5}, {29, 172}, {31, 178}).cubicTo({30, 186}, {22, 190}, {13.4, 189});
        strokeBoth(g, collar, 1.2, ink.line);
        for (double y : {290.0, 320.0, 350.0}) {
            button(g, {16.5, y}, 2, ink);
            Path slot;
            slot.moveTo({-14.5, y}).lineTo({-18.5, y});
            stroke(g, slot, 1.1, ink.line);
        }
        cuffBand(g, cut, 7, ink);
        Path fold;
        fold.moveTo({36, 300}).cubicTo({40, 340}, {45, 380}, {50, 415});
        strokeBoth(g, fold, 0.9, ink.soft(0.35));
    }, capeHem);
}

}  // namespace

const Layer& jackets()
{
    static const Layer layer = garmentLayer({denim(), blazer(), cardigan(), biker(), bolero(), longCoat(), puffer(),
                                             varsity(), trench(), parka(), croppedCardigan(), capeCoat()});
    return layer;
}

}  // namespace art::wardrobe
