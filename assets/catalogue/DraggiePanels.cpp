// Panels 3, 15 and 16 (the draggie palettes) and the draggie classes: every control their handlers
// and the menu's start-up address.
#include "assets/Catalogue.h"

namespace assets {

const std::vector<ArtRequirement> kDraggiePanelsArt = {};

}  // namespace assets
