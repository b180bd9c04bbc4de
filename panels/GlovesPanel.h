// Panel 10: gloves, a garment of the garment family (menu/GarmentFamily.h) whose piece pick is a toggle.
#pragma once

#include "menu/Navigator.h"

namespace poppet {

// Zoom 3 at y -250; no tabs.
PanelRow glovesPanel();

}  // namespace poppet
