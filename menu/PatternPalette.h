// PatternPalette (class key "patternPalette"): the palette from which a garment's pattern is
// picked, one per patterned garment (`topsPattern` of panel 4 .. `glovesPattern` of panel 10).
// Its children are the eighteen swatches `pattern1` .. `pattern18`, each with the five garment
// sub-layers, and the `reset` button last. The palette gives some swatches background colours
// of their own, which a pattern pick hands to the garment until the player recolours the
// palette; `reset` brings them back and clears the swatches' pattern colours. The garment
// handlers restyle the swatches (menu/GarmentFamily.h). Peers: menu/PatternEngine.h.
#pragma once

#include "stage/Clip.h"
#include "stage/ColorTransform.h"
#include "stage/Node.h"

namespace stage { class AssetLibrary; }

namespace poppet {

class PatternPalette : public stage::Behaviour {
public:
    // Sets the palette's first-frame script, which the library runs when it makes the clip.
    explicit PatternPalette(stage::Clip& clip);

    // The listed swatches' `shapes` and `lines` take their solid background colours on the
    // palette's own tint, the other swatches' the identity tint.
    void setBackgroundColours();
    // Every swatch's `shapes3` and `shapes2` back to the identity tint, then the background
    // colours. Only the palette changes, never a garment.
    void resetClick();

private:
    void firstFrame();

    stage::Clip& m_clip;
    stage::ColorTransform m_identity;
};

// Binds "patternPalette".
void bindPatternPalette(stage::AssetLibrary& library);

}  // namespace poppet
