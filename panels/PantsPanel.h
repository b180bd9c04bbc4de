// Panel 7: pants, a garment of the garment family (menu/GarmentFamily.h).
#pragma once

#include "menu/Navigator.h"

namespace poppet {

// Zoom 2 at y -300; tab 1 shows the pants, tab 2 the style controls.
PanelRow pantsPanel();

}  // namespace poppet
