// What the wardrobe's families share: the sub-layer sets of the contract and a layer of
// undrawn designs (a family that shows nothing yet). Peers: Wardrobe.h, art/kit/.
#pragma once

#include <string_view>
#include <vector>

#include "art/kit/DesignClip.h"

namespace art::wardrobe {

// Sub-layer sets, back to front.
extern const std::vector<std::string_view> kGarmentSubs;  // shapes, shapes3, shapes2, gold, lines
extern const std::vector<std::string_view> kTwoZoneSubs;  // shapes, lines, shapes2, lines2
extern const std::vector<std::string_view> kPlainSubs;    // shapes, lines
extern const std::vector<std::string_view> kStuffSubs;    // shapes, lines, stuff
extern const std::vector<std::string_view> kItemSubs;     // shapes, lines, lines2

// `count` empty designs on each of `subs` (a `gold` sub-layer starts hidden).
Layer undrawn(const std::vector<std::string_view>& subs, int count);

}  // namespace art::wardrobe
