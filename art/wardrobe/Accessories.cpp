// Wings, belts, glasses, the jewellery, the hood, the cape and the scarf (not drawn yet).
#include "art/wardrobe/Wardrobe.h"

#include "art/wardrobe/WardrobeKit.h"
#include "assets/DollContract.h"

namespace art::wardrobe {

namespace d = assets::doll;

// Built on the first call and shared by later ones, so the returned reference stays valid for the
// run; the other accessors here work the same way.
const Layer& wings()
{
    static const Layer layer = undrawn(kTwoZoneSubs, d::kWingsStyles);
    return layer;
}

const Layer& belts()
{
    static const Layer layer = undrawn(kTwoZoneSubs, d::kBeltStyles);
    return layer;
}

const Layer& glasses()
{
    static const Layer layer = undrawn(kPlainSubs, d::kGlassesStyles);
    return layer;
}

const Layer& headbands()
{
    static const Layer layer = undrawn(kStuffSubs, d::kHeadbandStyles);
    return layer;
}

const Layer& necklaces()
{
    static const Layer layer = undrawn(kPlainSubs, d::kNecklaceStyles);
    return layer;
}

const Layer& earrings()
{
    static const Layer layer = undrawn(kStuffSubs, d::kEarringsStyles);
    return layer;
}

const Layer& bracelets()
{
    static const Layer layer = undrawn(kPlainSubs, d::kBraceletsStyles);
    return layer;
}

// The part asked for does not affect the result: the argument is unnamed and each part gets this
// one layer, made with 1 where the others pass a style count.
const Layer& capePart(CapePart)
{
    static const Layer layer = undrawn(kPlainSubs, 1);
    return layer;
}

}  // namespace art::wardrobe
