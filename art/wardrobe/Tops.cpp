// Tops, their lower parts, sleeves and tight sleeves (not drawn yet).
#include "art/wardrobe/Wardrobe.h"

#include "art/wardrobe/WardrobeKit.h"
#include "assets/DollContract.h"

namespace art::wardrobe {

namespace d = assets::doll;

const Layer& tops()
{
    static const Layer layer = undrawn(kGarmentSubs, d::kTopsPieces);
    return layer;
}

const Layer& topsBot()
{
    static const Layer layer = undrawn(kGarmentSubs, d::kTopsBotPieces);
    return layer;
}

const Layer& sleeves()
{
    static const Layer layer = undrawn(kGarmentSubs, d::kSleevesPieces);
    return layer;
}

const Layer& tightSleeves()
{
    static const Layer layer = undrawn(kGarmentSubs, d::kTightSleevesPieces);
    return layer;
}

}  // namespace art::wardrobe
