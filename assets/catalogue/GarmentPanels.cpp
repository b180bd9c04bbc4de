// Panels 4 to 10 (the garments), the pattern bitmaps and the pattern palette: every control their
// handlers and the menu's start-up address.
#include "assets/Catalogue.h"

namespace assets {

const std::vector<ArtRequirement> kGarmentPanelsArt = {};

}  // namespace assets
