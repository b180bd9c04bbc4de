// Panel 11: shoes and items. Tab 1 puts on one of six shoe styles in two colour zones; tab 2
// puts on any of fourteen items, each in the look its preview has when it is put on.
#pragma once

#include "menu/Navigator.h"

namespace poppet {

// The panel's row: zoom 2 at y -500, swipe tracking ended on opening and on closing; opening
// attaches every handler (the three strips with their swipe), closing detaches them; a tab
// click shows that tab's controls.
PanelRow shoesPanel();

}  // namespace poppet
