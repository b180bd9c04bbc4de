// The skirts' cuts and the shapes two files share: Skirts.cpp draws the skirts from them and
// SkirtPartners.cpp the pieces that lie under three of them, which must follow their skirt's
// waist, sides and hem. Peers: SkirtCut.h.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "art/wardrobe/SkirtCut.h"

namespace art::wardrobe {

struct SkirtStyle {
    std::string_view name;  // the skirt's name in the contract
    SkirtCut cut;
    Hem hem;
    Cloth cloth;
    std::function<void(stage::GraphicsData&, const SkirtCut&, const Cloth&)> details;

    Path outline() const { return skirtOutline(cut, hem); }
};
// Every skirt, in the contract's order.
const std::vector<SkirtStyle>& skirtStyles();

SkirtCut miniCut();
SkirtCut pleatedCut();
SkirtCut tutuCut();
SkirtCut pencilCut();
SkirtCut aLineCut();
SkirtCut bubbleCut();
SkirtCut tieredCut();
SkirtCut wrapCut();
SkirtCut maxiCut();
SkirtCut mermaidCut();

inline constexpr int kPleats = 8;               // knife pleats on each half
inline constexpr double kPleatDepth = 2.6;
inline constexpr Opening kPencilSlit{0, 2.4, 416, 0};  // the pencil's slit, at the centre front
inline constexpr double kBubbleBand = 9;        // the hem band the balloon tucks into
inline constexpr double kBubbleTuck = 386;      // where the balloon turns in at the side
inline constexpr double kTierSeams[] = {339.5, 416.5};  // where each lower tier starts, at the side
inline constexpr Opening kMaxiSplit{21, 12, 405, 3};  // the maxi's split, over the right leg

// The wrap skirt: its asymmetric hem, and the edge of its wrapped panel from the bow that ties
// it, below the waistband, down to the hem (the bow's tails hide the edge's top).
Path wrapHem(const SkirtCut& c);
Path wrapEdge(const SkirtCut& c);
Point wrapEdgeFoot(const SkirtCut& c);  // where the edge meets the hem
inline constexpr Point kWrapKnot{22, 288.5};
inline constexpr double kWrapEdgeTop = 329;

}  // namespace art::wardrobe
