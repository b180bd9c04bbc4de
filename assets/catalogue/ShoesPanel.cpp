// Panel 11 (shoes and items): every control their handlers and the menu's start-up address.
#include "assets/Catalogue.h"

namespace assets {

const std::vector<ArtRequirement> kShoesPanelArt = {};

}  // namespace assets
