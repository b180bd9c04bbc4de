#include "assets/Catalogue.h"

namespace assets {

const std::vector<ArtRequirement> kCharacterArt = {
};

}  // namespace assets
