#include "assets/Catalogue.h"

namespace assets {

const std::vector<ArtRequirement> kFacePanelArt = {
};

}  // namespace assets
