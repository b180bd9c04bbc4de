// The ten skirts, in the order of the contract's names: a flared skater mini, a knee-length
// pleated skirt, a tulle tutu, a pencil skirt with a front slit, a button-front A-line midi, a
// bubble skirt, a three-tiered midi, a wrap skirt tied with a bow, a maxi split over one leg and
// a mermaid skirt. Each is a cut (SkirtCut.h), a hem and its own details; the mini and the tutu
// end below the underwear's shorts (hem 356-361) so those never show beneath them. The partners
// that lie under three of them are in SkirtPartners.cpp. Peers: SkirtCut.h, SkirtStyles.h.
#include "art/wardrobe/Wardrobe.h"

#include <cmath>
#include <string_view>

#include "art/doll/SkinEdge.h"
#include "art/kit/Band.h"
#include "art/wardrobe/SkirtStyles.h"
#include "assets/DollContract.h"

namespace art::wardrobe {

namespace {

namespace d = assets::doll;

// Short strokes hanging from a line across the skirt: the gathers under a seam.
void gathers(stage::GraphicsData& g, const SkirtCut& c, double ySide, double dip, double length, double spacing,
             const Cloth& cloth)
{
    const double w = c.side(ySide) - 2;
    for (double x = spacing / 2; x < w; x += spacing) {
        const double t = x / w, y = ySide + dip * (1 - t * t);
        Path s;
        s.moveTo({x, y + 0.8}).lineTo({x * 1.01, y + length});
        stroke(g, withMirror(s), 0.7, cloth.seam(0.4));
    }
}

// A seam across the skirt meeting the sides at ySide and dipping by `dip` at the centre,
// waved like a ruffle's edge when amplitude > 0.
std::vector<Point> seamAcross(const SkirtCut& c, double ySide, double dip, double amplitude = 0, double waves = 0)
{
    const double w = c.side(ySide) - 0.4;
    std::vector<Point> points;
    for (int i = 0; i <= 20; ++i) {
        const double x = w - 2 * w * i / 20, t = x / w;
        points.push_back({x, ySide + dip * (1 - t * t)});
    }
    if (amplitude <= 0) return sampleSmooth(points, 4);
    return wavy(points, amplitude, waves);
}

void miniDetails(stage::GraphicsData& g, const SkirtCut& c, const Cloth& cloth)
{
    skirtShade(g, c, cloth, c.hemSide - 3);
    folds(g, c, cloth, {{14, 302, 0.22}, {29, 298, 0.52}, {44, 312, 0.84}}, 2);
}

void pleatedDetails(stage::GraphicsData& g, const SkirtCut& c, const Cloth& cloth)
{
    skirtShade(g, c, cloth, c.hemSide - 4);
    // Each knife pleat: stitched flat from the waistband to the hip, then a pressed fold to the
    // hem, with the shade of its underside beside it.
    const double w = c.hemCorner().x, top = c.waistCentre + c.band;
    const double wTop = c.side(c.waistSide + c.band) - 1;
    for (int i = 1; i < kPleats; ++i) {
        const double t = 1 - double(i) / kPleats;
        const Point hem{w * t + 0.6, c.across(w * t + 0.6, -kPleatDepth)};
        const double xTop = wTop * t, yTop = top + (c.waistSide - c.waistCentre) * t * t + 0.5;
        const double xHip = xTop + (hem.x - xTop) * 0.22, yHip = yTop + (hem.y - yTop) * 0.22;
        Path fold;
        fold.moveTo({xHip, yHip}).lineTo(hem);
        stroke(g, withMirror(fold), 0.9, cloth.seam(0.6));
        Path stitched;
        stitched.moveTo({xTop, yTop}).lineTo({xHip, yHip});
        stitches(g, flattened(stitched), 0.6, cloth.seam(0.55), 1.8);
        stitches(g, flattened(stitched.mirrored()), 0.6, cloth.seam(0.55), 1.8);
        Path under;
        under.moveTo({xHip, yHip}).lineTo({hem.x - 3.2, hem.y - kPleatDepth + 0.5}).lineTo({hem.x - 0.4, hem.y - 0.6}).close();
        fill(g, withMirror(under), cloth.shade());
    }
}

void tutuDetails(stage::GraphicsData& g, const SkirtCut& c, const Cloth& cloth)
{
    skirtShade(g, c, cloth, c.hemSide - 6);
    // The satin waistband's sheen line, the edge of the top tulle layer, and the soft
    // gathers of the tulle falling from the band.
    stroke(g, waistSeam(c, c.band / 2), 0.8, cloth.seam(0.3));
    const auto layer = seamAcross(c, c.hemSide - 16, c.hemCentre - c.hemSide, 2.2, 6.5);
    stroke(g, polyline(layer, false), 1, cloth.seam(0.55));
    fill(g, band(layer, 2.8, 0.1), cloth.shade());
    const double w = c.hemCorner().x;
    for (double t : {0.1, 0.24, 0.38, 0.52, 0.66, 0.8, 0.92}) {
        const double xTop = (c.side(c.waistSide + c.band) - 2) * t, yTop = c.waistCentre + c.band + 1;
        const double xHem = w * t * 0.97, yHem = c.across(xHem, 3.5);
        Path strand;
        strand.moveTo({xTop, yTop}).cubicTo({xTop + 2, yTop + 25}, {xHem - 6, yHem - 30}, {xHem, yHem});
        stroke(g, withMirror(strand), 0.7, cloth.seam(0.28));
    }
}

void pencilDetails(stage::GraphicsData& g, const SkirtCut& c, const Cloth& cloth)
{
    skirtShade(g, c, cloth, c.hemSide - 3);
    // Darts under the waistband, the fabric's dip between the legs above the slit, the slit's
    // edges and the stitched hem.
    const double top = c.waistCentre + c.band;
    Path dart;
    dart.moveTo({15, top}).lineTo({16.5, top + 26});
    stroke(g, withMirror(dart), 0.9, cloth.seam(0.55));
    fill(g, band({{0, 350}, {0, 385}, {0, kPencilSlit.top - 2}}, 4, 0.45), cloth.shade());
    const Path edge = openingEdge(c, kPencilSlit);
    fill(g, withMirror(band(flattened(edge.translated(1.8, 0)), 2.4, 0.3)), cloth.shade());
    std::vector<Point> hem;
    for (double x = c.hemCorner().x - 2; x > kPencilSlit.halfWidth + 2; x -= 3) hem.push_back({x, c.across(x, 3.2)});
    stitches(g, hem, 0.6, cloth.seam(0.55));
    for (auto& q : hem) q.x = -q.x;
    stitches(g, hem, 0.6, cloth.seam(0.55));
}

void aLineDetails(stage::GraphicsData& g, const SkirtCut& c, const Cloth& cloth)
{
    skirtShade(g, c, cloth, c.hemSide - 3);
    folds(g, c, cloth, {{22, 345, 0.42}, {40, 340, 0.8}}, 2.5);
    // The button placket down the centre front, and two patch pockets.
    const double top = c.waistCentre + c.band;
    for (double x : {-3.2, 3.2}) {
        Path edge;
        edge.moveTo({x, top}).lineTo({x * 1.05, c.hemCentre - 0.5});
        stroke(g, edge, 0.9, cloth.seam(0.6));
    }
    for (double y = top + 9; y < c.hemCentre - 10; y += 26) button(g, {0, y}, 1.9, cloth);
    Path pocket;
    pocket.moveTo({17, 298}).lineTo({38, 296}).lineTo({39.5, 319}).cubicTo({39.8, 324}, {37, 326}, {33, 326})
        .lineTo({22, 327}).cubicTo({19, 327}, {18, 325}, {17.8, 321}).close();
    fill(g, withMirror(band({{18.5, 300}, {19, 312}, {20, 324}}, 2, 0.3)), cloth.shade());
    stroke(g, withMirror(pocket), 1, cloth.seam(0.8));
    stitches(g, flattened(pocket.transformed(stage::Matrix{0.9, 0, 0, 0.9, 2.8, 30.5})), 0.6,
             cloth.seam(0.5));
    stitches(g, flattened(pocket.mirrored().transformed(stage::Matrix{0.9, 0, 0, 0.9, -2.8, 30.5})), 0.6,
             cloth.seam(0.5));
}

void bubbleDetails(stage::GraphicsData& g, const SkirtCut& c, const Cloth& cloth)
{
    skirtShade(g, c, cloth, kBubbleTuck);
    gathers(g, c, c.waistSide + c.band, c.waistCentre - c.waistSide, 7, 5, cloth);
    // The balloon tucks into a hem band: its seam, the gathers above it and the shade under the
    // puff.
    const double bandTop = c.hemSide - kBubbleBand, dip = c.hemCentre - c.hemSide;
    const auto seam = seamAcross(c, bandTop, dip);
    fill(g, band(seamAcross(c, bandTop - 3, dip), 5, 0.08), cloth.shade());
    stroke(g, polyline(seam, false), 1.1, cloth.seam(0.8));
    const double w = c.side(bandTop) - 2;
    for (double x = 2.5; x < w; x += 5) {
        const double t = x / w, y = bandTop + dip * (1 - t * t);
        Path s;
        s.moveTo({x, y - 0.8}).lineTo({x * 1.02, y - 6});
        stroke(g, withMirror(s), 0.7, cloth.seam(0.4));
    }
    fill(g, withMirror(band({{58, 300}, {68, 330}, {70, 360}}, 3, 0.5)), withAlpha(cloth.line, kShadeAlpha * 0.6));
}

void tieredDetails(stage::GraphicsData& g, const SkirtCut& c, const Cloth& cloth)
{
    skirtShade(g, c, cloth, c.hemSide - 3);
    // Each tier's ruffled hem lies over the top of the tier below: a waved edge with a shade
    // under it, and the gathers where the lower tier is sewn on.
    for (double y : kTierSeams) {
        const auto edge = seamAcross(c, y, 6, 1.3, 8.5);
        fill(g, band(seamAcross(c, y + 2.6, 6), 3.6, 0.08), cloth.shade());
        stroke(g, polyline(edge, false), 1.1, cloth.seam(0.85));
        gathers(g, c, y + 1.5, 6, 6, 4.5, cloth);
    }
    gathers(g, c, c.waistSide + c.band, c.waistCentre - c.waistSide, 6, 4.5, cloth);
}

void wrapDetails(stage::GraphicsData& g, const SkirtCut& c, const Cloth& cloth)
{
    skirtShade(g, c, cloth, c.hemSide - 3);
    folds(g, c, cloth, {{38, 332, 0.72}}, 2.5);
    // The wrapped panel's edge with the shade it casts on the panel under it, and the bow that
    // ties it, whose tails hang over the edge's top.
    const Path edge = wrapEdge(c);
    fill(g, band(sampleSmooth({{25, kWrapEdgeTop}, {24.2, 370}, {22, 405}, {19.5, c.hemSide - 0.5}}, 8), 3.4, 0.15),
         cloth.shade());
    stroke(g, edge, 1.2, cloth.seam(0.9));
    const Point k = kWrapKnot;
    const Path tails[] = {
        band(sampleSmooth({{k.x + 0.5, k.y + 2}, {k.x + 1.4, k.y + 20}, {k.x + 0.8, kWrapEdgeTop + 1}}, 6), 5.5, 0.03),
        band(sampleSmooth({{k.x - 1.5, k.y + 2}, {k.x - 6, k.y + 17}, {k.x - 11, k.y + 31}}, 6), 5, 0.03),
    };
    const Path loops[] = {
        Path::smoothLoop({{k.x, k.y - 1}, {k.x + 9, k.y - 9}, {k.x + 16.5, k.y - 7}, {k.x + 16, k.y + 2}, {k.x + 5, k.y + 1.5}}),
        Path::smoothLoop({{k.x, k.y - 1}, {k.x - 9, k.y - 9}, {k.x - 16.5, k.y - 7}, {k.x - 16, k.y + 2}, {k.x - 5, k.y + 1.5}}),
    };
    for (const Path& p : tails) fill(g, p, withAlpha(cloth.line, 0.12));
    for (const Path& p : tails) stroke(g, p, 1.1, cloth.seam(0.95));
    for (const Path& p : loops) fillAndStroke(g, p, withAlpha(cloth.line, 0.12), 1.1, cloth.seam(0.95));
    fillAndStroke(g, Path::ellipse(k, 3.8, 3.3), withAlpha(cloth.line, 0.22), 1.1, cloth.seam(0.95));
}

void maxiDetails(stage::GraphicsData& g, const SkirtCut& c, const Cloth& cloth)
{
    skirtShade(g, c, cloth, c.hemSide - 4);
    folds(g, c, cloth, {{30, 335, 0.5}, {46, 332, 0.78}}, 2.5);
    // The split's edges turn under a little: a shade and a stitched line beside each.
    for (const auto& [edge, away] : {std::pair{openingEdge(c, kMaxiSplit), 1.0}, std::pair{openingOtherEdge(c, kMaxiSplit), -1.0}}) {
        fill(g, band(flattened(edge.translated(2.2 * away, 0)), 3, 0.25), cloth.shade());
        stitches(g, flattened(edge.translated(1.6 * away, 0)), 0.6, cloth.seam(0.45));
    }
}

void mermaidDetails(stage::GraphicsData& g, const SkirtCut& c, const Cloth& cloth)
{
    skirtShade(g, c, cloth, c.hemSide - 4);
    // The fitted body ends at the knee, where the godets of the fishtail open: a seam across,
    // the godets' seams fanning to the hem, and a second ruffle above the hem.
    const auto knee = seamAcross(c, 432, 3);
    stroke(g, polyline(knee, false), 1, cloth.seam(0.7));
    folds(g, c, cloth, {{7, 435, 0.22}, {19, 434, 0.55}, {31, 433, 0.86}}, 2.5);
    const auto ruffle = seamAcross(c, c.hemSide - 20, c.hemCentre - c.hemSide, 1.8, 7.5);
    fill(g, band(seamAcross(c, c.hemSide - 17.5, c.hemCentre - c.hemSide), 3, 0.1), cloth.shade());
    stroke(g, polyline(ruffle, false), 1, cloth.seam(0.6));
    fill(g, withMirror(band({{30, 300}, {38, 330}, {37, 380}}, 3, 0.5)), withAlpha(cloth.line, kShadeAlpha * 0.6));
}

PieceDesign drawn(const SkirtStyle& s)
{
    const Path outline = s.outline();
    PieceDesign piece;
    fill(piece.silhouette, outline, s.cloth.fill);
    s.details(piece.lines, s.cut, s.cloth);
    skirtOutlineAndBand(piece.lines, outline, s.cut, s.cloth);
    piece.fill = s.cloth.fill;
    return piece;
}

}  // namespace

const std::vector<SkirtStyle>& skirtStyles()
{
    static const std::vector<SkirtStyle> styles = {
        {"mini", miniCut(), wavedHem(3.5, 1.3), {hex(0xf3ad9e), hex(0xb5645a)}, miniDetails},
        {"pleated", pleatedCut(), pleatedHem(kPleats, kPleatDepth), {hex(0x8f9fc8), hex(0x4b5a88)}, pleatedDetails},
        {"tutu", tutuCut(), wavedHem(7.5, 3, true), {hex(0xf6c4d2), hex(0xbf7a91)}, tutuDetails},
        {"pencil", pencilCut(), openHem(kPencilSlit), {hex(0xbab6c2), hex(0x6c6779)}, pencilDetails},
        {"aLine", aLineCut(), curvedHem, {hex(0xeccb84), hex(0xa8843a)}, aLineDetails},
        {"bubble", bubbleCut(), curvedHem, {hex(0xcfb6e8), hex(0x8467a8)}, bubbleDetails},
        {"tiered", tieredCut(), wavedHem(9.5, 1.3), {hex(0xefc29b), hex(0xa8734a)}, tieredDetails},
        {"wrap", wrapCut(), wrapHem, {hex(0x93c8ba), hex(0x4c8577)}, wrapDetails},
        {"maxi", maxiCut(), openHem(kMaxiSplit), {hex(0xc993ab), hex(0x8a4f69)}, maxiDetails},
        {"mermaid", mermaidCut(), wavedHem(6.5, 2), {hex(0xeed5b6), hex(0xa6875f)}, mermaidDetails},
    };
    return styles;
}

const Layer& skirts()
{
    static const Layer layer = [] {
        std::vector<PieceDesign> designs;
        for (std::string_view name : d::kSkirtNames) {
            PieceDesign piece;  // a name the table lacks draws nothing (and fails the art's tests)
            for (const SkirtStyle& s : skirtStyles())
                if (s.name == name) piece = drawn(s);
            designs.push_back(std::move(piece));
        }
        return garmentLayer(designs);
    }();
    return layer;
}

}  // namespace art::wardrobe
