/*
 * Fixes the order in which sub-layers are stacked for each kind of piece, and builds blank layers
 * from such a list.
 */
#include "art/wardrobe/WardrobeKit.h"

#include "assets/DollContract.h"

namespace art::wardrobe {

namespace d = assets::doll;

const std::vector<std::string_view> kGarmentSubs = {d::kShapes, d::kShapes3, d::kShapes2, d::kGold, d::kLines};
const std::vector<std::string_view> kTwoZoneSubs = {d::kShapes, d::kLines, d::kShapes2, d::kLines2};
const std::vector<std::string_view> kPlainSubs = {d::kShapes, d::kLines};
const std::vector<std::string_view> kStuffSubs = {d::kShapes, d::kLines, d::kStuff};
const std::vector<std::string_view> kItemSubs = {d::kShapes, d::kLines, d::kLines2};

Layer undrawn(const std::vector<std::string_view>& subs, int count)
{
    // All sub-layers share this one set of `count` value-initialised drawings; a negative count
    // would wrap to a huge size in the cast.
    auto designs = std::make_shared<const DesignLayer>(std::vector<stage::GraphicsData>(size_t(count)));
    Layer layer;
    for (auto sub : subs) layer.add(std::string(sub), designs, sub != d::kGold);
    return layer;
}

}  // namespace art::wardrobe
