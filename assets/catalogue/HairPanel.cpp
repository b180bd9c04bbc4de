#include "assets/Catalogue.h"

namespace assets {

const std::vector<ArtRequirement> kHairPanelArt = {
};

}  // namespace assets
