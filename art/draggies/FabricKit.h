// How a fabric draggie is made: a cut-out of cloth in `shapes` (the colour and opacity the
// player sets), its outline, shading and a running stitch in `lines` (so the stitches show in the
// darker shade of whatever colour is chosen), and a soft rim below its edge, also in `lines`, the
// shadow a sewn-on piece casts on the garment it is clipped to. Parts of fixed colours (a
// cherry's stem, a cone's wafer, a rainbow's bands) are a second zone in `shapes2` and `lines2`,
// which the colour strip leaves alone. Peers: FabricShapes.cpp, FabricPatches.cpp,
// FabricRibbons.cpp, Figure.h, DraggieKit.h.
#pragma once

#include <vector>

#include "art/draggies/DraggieClass.h"
#include "art/draggies/Figure.h"

namespace art::draggies::fabric {

struct Cloth {
    Rgba fill, line;
};
// A cloth colour and its outline, the pair a swatch of the strip would give.
Cloth cloth(uint32_t rgb);

inline constexpr double kStitchWidth = 0.85;
inline constexpr double kStitchInset = 2.6;

// One cut-out in the first zone: fill, shade, outline, rim, and a stitch `inset` inside its edge
// (0: none).
void cutOut(FabricPiece& f, const Loop& l, Cloth c, double inset = kStitchInset, double shadeDepth = 3);

// A piece of one cut-out and nothing else.
FabricPiece cutPiece(const Loop& l, uint32_t rgb, double inset = kStitchInset);

// Several parts in both zones (Figure.h); the first zone's silhouette gets the rim, and each
// first-zone part a stitch `inset` inside it (0: none), left out where later parts cover it.
void sewParts(FabricPiece& f, const std::vector<Part>& parts, Cloth first, Cloth second, double inset = kStitchInset);

// A detail of the second zone drawn as it stands (its own fill and outline), over everything.
void appliqué(FabricPiece& f, const Loop& l, Cloth c, double inset = 0, double shadeDepth = 0);

// A detail line that follows the chosen colour (in `lines`, at the line colour).
void detail(FabricPiece& f, const Line& l, Cloth c, double width = 1.1, double alpha = 0.8);

}  // namespace art::draggies::fabric
