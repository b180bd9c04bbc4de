#include "assets/Catalogue.h"

namespace assets {

const std::vector<ArtRequirement> kShellArt = {
};

}  // namespace assets
