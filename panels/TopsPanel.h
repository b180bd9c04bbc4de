// Panel 4: tops and their lower parts, one garment of the garment family (menu/GarmentFamily.h).
#pragma once

#include "menu/Navigator.h"

namespace poppet {

// Zoom 3 at y -150; tab 1 shows the tops, tab 2 the lower parts, tab 3 the style controls.
PanelRow topsPanel();

}  // namespace poppet
