/*
 * Builds the full garment layer first, then copies it sub-layer by sub-layer, changing only
 * visibility.
 */
#include "art/wardrobe/Unpatterned.h"

#include "assets/DollContract.h"

namespace art::wardrobe {

namespace d = assets::doll;

Layer unpatternedGarmentLayer(const std::vector<PieceDesign>& designs)
{
    const Layer patterned = garmentLayer(designs);
    Layer layer;
    for (const auto& s : patterned.subs()) {
        const bool patternLayer = s.name == d::kShapes3 || s.name == d::kShapes2;
        // The && means a sub-layer garmentLayer() already hid stays hidden here.
        layer.add(s.name, s.designs, s.visible && !patternLayer, s.alpha);
    }
    return layer;
}

}  // namespace art::wardrobe
