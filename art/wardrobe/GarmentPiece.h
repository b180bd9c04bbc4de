// One patterned garment design drawn the house way: a single filled outline (the silhouette the
// pattern engine fills), and in `lines` the shading, the seams and trims, then the outline on
// top, all in the design's own outline colour so a tint recolours every one of them and the
// shading darkens whatever colour the garment takes. Peers: BodyFit.h, art/kit/DesignClip.h.
#pragma once

#include <vector>

#include "art/kit/DesignClip.h"
#include "art/kit/Palette.h"
#include "art/kit/Path.h"

namespace art::wardrobe {

class GarmentPiece {
public:
    GarmentPiece(Path outline, Palette colours);

    const Palette& colours() const { return m_colours; }

    // A darker shape over the fill at the shading opacity (folds, the side of a body).
    GarmentPiece& shade(const Path& shape, double strength = 1);
    // A stitched or folded line inside the piece, thinner and fainter than the outline.
    GarmentPiece& seam(const Path& line, double width = 1.1, double alpha = 0.6);
    // A line as strong as the outline (a collar's edge, a ruffle's hem).
    GarmentPiece& edge(const Path& line);
    // A small filled mark in the outline colour (a button, a knot, an eyelet).
    GarmentPiece& dot(const Path& shape, double alpha = 0.85);

    // The design; `Pair` also draws the mirror image of everything about x = 0 (a pair of
    // sleeves drawn as the right one), still as one filled silhouette.
    enum class Copies { One, Pair };
    PieceDesign design(Copies copies = Copies::One) const;

private:
    Path m_outline;
    Palette m_colours;
    stage::GraphicsData m_details;
};

// The colours of a design: a soft fill and its outline, a darker, slightly richer shade of it.
Palette garmentColours(uint32_t fill, uint32_t line);

}  // namespace art::wardrobe
