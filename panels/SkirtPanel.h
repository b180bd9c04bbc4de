// Panel 8: skirts, a per-piece garment of the garment family (menu/GarmentFamily.h).
#pragma once

#include "menu/Navigator.h"

namespace poppet {

// Zoom 2 at y -300; no tabs: every control is shown together.
PanelRow skirtPanel();

}  // namespace poppet
