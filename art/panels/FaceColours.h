// The colours of the face panel's strips, as fill and line pairs. `skinColours` is the master
// palette of the random looks and `lipsColours` their lip palette: both index the shared
// palettes (art/panels/Palettes.h); the make-up and eye colour strips are this panel's own.
#pragma once

#include <vector>

#include "art/panels/ColourStrips.h"

namespace art::face {

using strips::Rgba;
using strips::SwatchColours;
using strips::swatchOf;

std::vector<SwatchColours> skinColours();    // >= 75
std::vector<SwatchColours> eyesColours();
std::vector<SwatchColours> linerColours();
std::vector<SwatchColours> shadowColours();
std::vector<SwatchColours> lipsColours();    // >= 5

}  // namespace art::face
