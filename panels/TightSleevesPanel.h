// Panel 6: tight sleeves, a garment of the garment family (menu/GarmentFamily.h).
#pragma once

#include "menu/Navigator.h"

namespace poppet {

// Zoom 3 at y -150; tab 1 shows the tight sleeves, tab 2 the style controls.
PanelRow tightSleevesPanel();

}  // namespace poppet
