// The seven sleeves, worn over the tops: cap, puff, short, elbow, bell three-quarter, long and
// bishop. Each is one row: how long it is, how it stands off the arm down its length, how its end
// is finished, and its own colours; one routine cuts it from the arm (ArmPiece.h) and draws both
// arms. Every sleeve is set into the armhole over the shoulder, so it meets any top's shoulder,
// and ends square across the arm. Peers: TightSleeves.cpp, ArmPiece.h.
#include "art/wardrobe/Wardrobe.h"

#include "art/wardrobe/ArmPiece.h"
#include "art/wardrobe/GarmentPiece.h"

namespace art::wardrobe {

namespace {

struct SleeveRow {
    const char* name;
    double bottom;   // where the sleeve ends, cut across the arm
    Ease outer, inner;
    double sag;      // the round of its end
    double band;     // depth of a band or cuff at the end; 0 for a stitched hem
    int gathers;     // gathered fullness under the shoulder seam and over the band (puffs)
    int folds;       // soft folds running into the end (bells, bishops)
    double foldsFrom;
    uint32_t fill, line;
};

const std::vector<SleeveRow>& sleeveRows()
{
    static const std::vector<SleeveRow> rows = {
        {"cap", 205, constant(2.2), constant(1.6), 1.6, 0, 0, 0, 0, 0xf4c7b8, 0xb0705d},
        {"puff", 224, swelling(2, 6.5, 180, 226), swelling(1.6, 1.8, 208, 226), 1.4, 3.2, 7, 0, 0,
         0xf6d7e4, 0xb47791},
        {"short", 231, constant(2.2), constant(1.8), 1.6, 3.5, 0, 0, 0, 0xbfd9ee, 0x6487aa},
        {"elbow", 256, rising(2, 3.2, 230, 256), rising(1.8, 2.8, 230, 256), 1.8, 0, 0, 2, 240, 0xd4e6c3,
         0x7b9a62},
        {"bell", 290, rising(2, 11, 246, 290), rising(1.8, 9, 250, 290), 3, 0, 0, 4, 256, 0xe8d5f0, 0x9275a8},
        {"long", 315, constant(2), constant(1.8), 1.4, 8, 0, 0, 0, 0xf3e3c4, 0xa88a5a},
        {"bishop", 315, sum(constant(2.4), swelling(0, 8.5, 214, 309)), sum(constant(2), swelling(0, 6, 222, 309)),
         1.4, 6, 5, 3, 268, 0xfadbc8, 0xb57b5f},
    };
    return rows;
}

PieceDesign sleeve(const SleeveRow& row)
{
    ArmShape shape{0, row.bottom, row.outer, row.inner, row.sag};
    const ArmPiece arm = armPiece(shape);
    GarmentPiece piece(arm.outline, garmentColours(row.fill, row.line));
    const double end = row.bottom - (row.band > 0 ? row.band : 0);

    // The shadow under the arm and a softer one where the sleeve turns away at the back.
    piece.shade(strip(arm, 0.72, 1, 216, end));
    piece.shade(strip(arm, 0.14, 0, 196, end), 0.6);

    for (int i = 0; i < row.gathers; ++i) {
        const double f = 0.12 + 0.76 * i / std::max(1, row.gathers - 1);
        piece.seam(downArm(arm, f, 188 + 6 * std::abs(f - 0.5), 199), 0.9, 0.4);
        piece.seam(downArm(arm, f, end - 7, end - 0.8), 0.9, 0.5);
    }
    for (int i = 0; i < row.folds; ++i) {
        const double f = 0.2 + 0.6 * i / std::max(1, row.folds - 1);
        piece.seam(downArm(arm, f, row.foldsFrom + 8 * std::abs(f - 0.5), end - 0.5), 1, 0.4);
    }
    if (row.band > 0) {
        piece.seam(acrossArm(arm, end, row.sag), 1.3, 0.85);
    } else {
        piece.seam(acrossArm(arm, row.bottom - 2.4, row.sag), 0.9, 0.45);  // the stitched hem
    }
    return piece.design(GarmentPiece::Copies::Pair);
}

}  // namespace

const Layer& sleeves()
{
    static const Layer layer = [] {
        std::vector<PieceDesign> designs;
        for (const auto& row : sleeveRows()) designs.push_back(sleeve(row));
        return garmentLayer(designs);
    }();
    return layer;
}

}  // namespace art::wardrobe
