// The swatches of the garment panels: every colour strip of panels 4 to 10 holds the garment
// colours of art/panels/Palettes.h, in that order (swatch i is colour i); the collar's fixed
// palette on panel 9 holds twenty of them. Peers: StyleControls.h, ColourStrips.h.
#pragma once

#include <vector>

#include "art/panels/ColourStrips.h"

namespace art::garmentpanels {

const std::vector<strips::SwatchColours>& stripSwatches();
// The garment colours' white, the second and fourth shade of each family of hues, and black.
const std::vector<strips::SwatchColours>& collarSwatches();

}  // namespace art::garmentpanels
