// The six tight sleeves, worn over the skin and under the tops: long, three-quarter and short
// fitted sleeves, a sheer mesh sleeve, arm warmers, and a long fingerless sleeve with a thumb
// loop. Each is a row cut from the arm (ArmPiece.h) a unit off the skin; one routine draws both
// arms. Peers: Sleeves.cpp, ArmPiece.h.
#include "art/wardrobe/Wardrobe.h"

#include <cmath>

#include "art/wardrobe/ArmPiece.h"
#include "art/wardrobe/GarmentPiece.h"

namespace art::wardrobe {

namespace {

constexpr double kSkinTight = 0.9;

struct TightSleeveRow {
    const char* name;
    double top;         // 0: from the shoulder; else where the piece starts, cut across the arm
    double bottom;      // where it ends, cut across the arm
    Ease ease;          // the same off both edges
    double sheerness;   // 0 opaque; how much skin shows through the fill
    double topBand;     // depth of a turned-down band at the top (arm warmers)
    int ribs;           // knit ribs running down the arm
    bool mesh;          // a net drawn over it
    bool thumbLoop;     // reaches over the hand to the knuckles, with a loop round the thumb
    int scallops;       // a lace edge at the end
    uint32_t fill, line;
};

// Where a sleeve that reaches over the hand stops: across the knuckles, below the thumb's root.
constexpr double kKnuckles = 333;

const std::vector<TightSleeveRow>& tightSleeveRows()
{
    static const std::vector<TightSleeveRow> rows = {
        {"long", 0, 315, constant(kSkinTight), 0, 0, 0, false, false, 0, 0xaab4d6, 0x56628f},
        {"threeQuarter", 0, 290, constant(kSkinTight), 0, 0, 0, false, false, 0, 0xf1ece2, 0x968878},
        {"short", 0, 230, constant(kSkinTight), 0, 0, 0, false, false, 0, 0xf2b7b6, 0xa8615f},
        {"mesh", 0, 313, constant(kSkinTight), 0.55, 0, 0, true, false, 5, 0x4d4555, 0x2f2936},
        {"armWarmers", 238, 321, sum(constant(1.5), swelling(0, 1.2, 262, 300)), 0, 8, 5, false, false, 0, 0xf4d7a8,
         0xad8650},
        {"fingerless", 0, kKnuckles, constant(kSkinTight), 0, 0, 0, false, true, 0, 0xa0cac1, 0x4e857a},
    };
    return rows;
}

// A net of diagonals crossing between the edges of the piece, two layers of them.
Path net(const ArmPiece& arm, double y0, double y1)
{
    Path p;
    constexpr double kStep = 5;
    for (double y = y0; y + kStep <= y1; y += kStep) {
        for (int k = 0; k < 3; ++k) {
            const double f0 = k / 3.0, f1 = (k + 1) / 3.0;
            p.moveTo(acrossAt(arm, y, f0)).lineTo(acrossAt(arm, y + kStep, f1));
            p.moveTo(acrossAt(arm, y, f1)).lineTo(acrossAt(arm, y + kStep, f0));
        }
    }
    return p;
}

// Across the knuckles to the thumb, up between the thumb and the palm, and round the thumb's
// root to the inner edge: the thumb comes out through its loop.
const std::vector<Point> kThumbHole = {{88.4, 334.0}, {87.7, 330.6}, {86.9, 327.6}, {85.5, 325.2}, {83.6, 322.8}};

Path thumbLoop()
{
    Path p;
    p.moveTo({88.2, 333.4}).smoothTo({{87.5, 330.4}, {86.7, 327.7}, {85.4, 325.6}, {83.9, 323.6}}, 0.6);
    return p;
}

PieceDesign tightSleeve(const TightSleeveRow& row)
{
    ArmShape shape{row.top, row.bottom, row.ease, row.ease, 1.2};
    if (row.thumbLoop) shape.innerDetour = kThumbHole;
    shape.scallops = row.scallops;
    const ArmPiece arm = armPiece(shape);
    Palette colours = garmentColours(row.fill, row.line);
    colours.fill = withAlpha(colours.fill, 1 - row.sheerness);
    GarmentPiece piece(arm.outline, colours);
    const double top = row.top > 0 ? row.top : 212;
    const double end = std::min(row.bottom, 315.0);
    piece.shade(strip(arm, 0.66, 1, top + 2, end));
    piece.shade(strip(arm, 0.12, 0, top, end), 0.5);
    if (row.mesh) piece.seam(net(arm, 214, row.bottom - 3), 0.6, 0.55);
    for (int i = 0; i < row.ribs; ++i) {
        const double f = (i + 0.5) / row.ribs;
        piece.seam(downArm(arm, f, row.top + row.topBand + 1.5, row.bottom - 1.5), 0.8, 0.45);
    }
    if (row.topBand > 0) {
        piece.seam(acrossArm(arm, row.top + row.topBand, 1.4), 1.3, 0.8);
        for (double y : {row.top + row.topBand + 16, row.top + row.topBand + 40}) piece.seam(acrossArm(arm, y, 2), 0.9, 0.35);
    }
    if (row.bottom >= 255 && row.bottom < kKnuckles) {
        // The crease at the inside of the elbow.
        Path crease = acrossArm(arm, 256, -1);
        piece.seam(crease, 0.9, 0.3);
    }
    if (row.thumbLoop) {
        piece.seam(thumbLoop().translated(1.6, 0.4), 0.9, 0.6);  // the loop's stitched rim
        piece.seam(acrossArm(arm, 316, 1.2), 0.9, 0.45);  // where the sleeve turns over the wrist
    } else if (row.scallops == 0) {
        piece.seam(acrossArm(arm, row.bottom - 2.2, 1.2), 0.9, 0.45);
    } else {
        piece.seam(acrossArm(arm, row.bottom - 1.5, 0.6), 1, 0.7);  // the lace edge's heading
    }
    return piece.design(GarmentPiece::Copies::Pair);
}

}  // namespace

const Layer& tightSleeves()
{
    static const Layer layer = [] {
        std::vector<PieceDesign> designs;
        for (const auto& row : tightSleeveRows()) designs.push_back(tightSleeve(row));
        return garmentLayer(designs);
    }();
    return layer;
}

}  // namespace art::wardrobe
