#include "assets/Catalogue.h"

namespace assets {

const std::vector<ArtRequirement> kMenuArt = {
};

}  // namespace assets
