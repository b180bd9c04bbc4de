// The colours of panels 12 to 14's fixed palettes, as fill and line pairs: frames and lens
// tints for the glasses, metals and gem colours for the jewellery, cloths for the hood, cape and
// scarf. The scrolling strips of the wings and belts take art::palettes::garmentColours().
// Peers: Palettes.h, ColourStrips.h, AccessoryPanelsArt.cpp.
#pragma once

#include <vector>

#include "art/panels/ColourStrips.h"

namespace art::accessories {

const std::vector<strips::SwatchColours>& glassesColours();    // 20
const std::vector<strips::SwatchColours>& jewelleryColours();  // 20
const std::vector<strips::SwatchColours>& capeColours();       // 10

// The garment colours as swatch pairs (for the strips).
std::vector<strips::SwatchColours> garmentSwatches();

}  // namespace art::accessories
