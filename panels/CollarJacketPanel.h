// Panel 9: the collar on tab 1 and the jacket on tab 2. The jacket is a per-piece garment of the
// garment family (menu/GarmentFamily.h); the collar is a styled layer outside it, whose three
// handlers live here. The two share the panel's zoom and its tab row, which moves with the
// panel's card (`backdrop`) when the tab changes.
#pragma once

#include "menu/Navigator.h"

namespace poppet {

// Zoom 3 at y -200; swipe tracking ended on opening and closing.
PanelRow collarJacketPanel();

}  // namespace poppet
