// Panel 5: sleeves, a garment of the garment family (menu/GarmentFamily.h).
#pragma once

#include "menu/Navigator.h"

namespace poppet {

// Zoom 3 at y -150; tab 1 shows the sleeves, tab 2 the style controls.
PanelRow sleevesPanel();

}  // namespace poppet
