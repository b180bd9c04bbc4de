// Panel 1, the face: skin, brows, eyes and eye colour, liner and shadow with their opacities,
// freckles, blush, lips and lip colour, on three tabs; the randomize and chaos buttons.
#pragma once

#include "menu/Navigator.h"

namespace poppet {

// The face panel's row: zoom 4 at y -50, swipe tracking ended on opening; opening attaches the
// handlers of the open tab, closing detaches them all, a tab click shows that tab's controls
// and attaches its handlers.
PanelRow facePanel();

}  // namespace poppet
