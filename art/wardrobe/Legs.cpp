// Pants and skirts with their partners (not drawn yet).
#include "art/wardrobe/Wardrobe.h"

#include "art/wardrobe/WardrobeKit.h"
#include "assets/DollContract.h"

namespace art::wardrobe {

namespace d = assets::doll;

const Layer& pants()
{
    static const Layer layer = undrawn(kGarmentSubs, d::kPantsPieces);
    return layer;
}

const Layer& pantsBase()
{
    static const Layer layer = undrawn(kPlainSubs, 1);
    return layer;
}

const Layer& skirts()
{
    static const Layer layer = undrawn(kGarmentSubs, int(d::kSkirtNames.size()));
    return layer;
}

const Layer& skirtPartners()
{
    static const Layer layer = undrawn(kPlainSubs, int(d::kSkirtPartners.size()));
    return layer;
}

}  // namespace art::wardrobe
