// Panel 2, the hair: hairstyle, pull-back and bangs previews and the three hair colour strips.
#pragma once

#include "menu/Navigator.h"

namespace poppet {

// The hair panel's row: zoom 3 at y -50, swipe tracking ended on opening and closing; opening
// lets the previews catch up with hairChanged and attaches the handlers, closing detaches them,
// a tab click shows that tab's list.
PanelRow hairPanel();

}  // namespace poppet
