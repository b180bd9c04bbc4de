// Panel 13: the jewellery, headband, earrings, necklace and bracelets, a tab each.
#pragma once

#include "menu/Navigator.h"

namespace poppet {

// The panel's row: zoom 3 at y -50, swipe tracking ended on opening; opening attaches every
// handler of the four pieces, closing detaches them; a tab click shows that piece's controls.
PanelRow jewelleryPanel();

}  // namespace poppet
