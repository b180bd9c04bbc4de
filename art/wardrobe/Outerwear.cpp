// Collars, jackets, gloves, shoes and the items held in the hand (not drawn yet).
#include "art/wardrobe/Wardrobe.h"

#include "art/wardrobe/WardrobeKit.h"
#include "assets/DollContract.h"

namespace art::wardrobe {

namespace d = assets::doll;

const Layer& shoes()
{
    static const Layer layer = undrawn(kTwoZoneSubs, d::kShoesPieces);
    return layer;
}

const Layer& items()
{
    static const Layer layer = undrawn(kItemSubs, d::kItemPieces);
    return layer;
}

}  // namespace art::wardrobe
