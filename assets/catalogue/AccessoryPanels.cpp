// Panels 12 to 14 (wings, belt and glasses; jewellery; hood, cape and scarf): every control their
// handlers and the menu's start-up address.
#include "assets/Catalogue.h"

namespace assets {

const std::vector<ArtRequirement> kAccessoryPanelsArt = {};

}  // namespace assets
