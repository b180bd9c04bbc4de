// The designs of the doll's garments and accessories, one function per family. A family's Layer
// holds one design per piece or style, in piece order (piece i shows design i + 1), with the
// sub-layers the contract names for it, back to front. The doll's layers (art/doll/DollArt.cpp)
// and the panels' previews are both made from these, so a preview always shows the piece it
// stands for. Every design is drawn on the body template (art/BodyTemplate.h) in doll units.
// Each family lives in its own file under art/wardrobe/; WardrobeKit.h has what they share.
#pragma once

#include "art/kit/DesignClip.h"

namespace art::wardrobe {

// Patterned garments: `shapes`, `shapes3`, `shapes2`, `gold`, `lines` (garmentLayer()).
const Layer& tops();          // 14 tops
const Layer& topsBot();       // 8 lower parts of tops
const Layer& sleeves();       // 7
const Layer& tightSleeves();  // 6
const Layer& pants();         // 8, pieces `pants1`..`pants8`
const Layer& skirts();        // one per name of assets::doll::kSkirtNames, in that order
const Layer& jackets();       // 12
const Layer& gloves();        // 4

// Child 0 of the doll's `pants`: what lies under every pair (one design, `shapes`, `lines`).
const Layer& pantsBase();
// `skirt2`: one per name of assets::doll::kSkirtPartners, in that order; `shapes`, `lines`.
const Layer& skirtPartners();

// Styled layers (one design per style).
const Layer& collars();    // `shapes`, `lines`
const Layer& wings();      // `shapes`, `lines`, `shapes2`, `lines2`
const Layer& belts();      // `shapes`, `lines`, `shapes2`, `lines2`
const Layer& glasses();    // `shapes`, `lines`
const Layer& headbands();  // `shapes`, `lines`, `stuff`
const Layer& necklaces();  // `shapes`, `lines`
const Layer& earrings();   // `shapes`, `lines`, `stuff`
const Layer& bracelets();  // `shapes`, `lines`

// `shoes`: shoes `shoes1`.. (`shapes`, `lines`, `shapes2`, `lines2`) and items `item1`..
// (`shapes`, `lines`, `lines2`; an item without a second outline leaves its `lines2` empty, and
// the doll's piece omits it: itemHasLines2 in art/doll/GarmentLayers.h).
const Layer& shoes();
const Layer& items();

// The hood, the cape and the scarf: one design each, `shapes`, `lines`.
enum class CapePart { Hood1, Hood2, Hood3, Cape4, Cape5, Clasps, Scarf };
const Layer& capePart(CapePart part);

}  // namespace art::wardrobe
