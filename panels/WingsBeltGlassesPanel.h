// Panel 12: wings and belt, each in two colour zones, and glasses in one, a tab each.
#pragma once

#include "menu/Navigator.h"

namespace poppet {

// The panel's row: zoom 2 at y 0, swipe tracking ended on opening; opening attaches every
// handler of the three accessories (the four strips with their swipe), closing detaches them;
// a tab click shows that accessory's controls.
PanelRow wingsBeltGlassesPanel();

}  // namespace poppet
