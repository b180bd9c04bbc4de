// Panel 14: the hood, the cape and the scarf, each a button that puts a fixed group of doll
// layers on or takes it off, with one fixed palette and one alpha row for all of them.
#pragma once

#include "menu/Navigator.h"

namespace poppet {

// The panel's row: zoom 2 at y 0, swipe tracking left alone; opening attaches the five
// handlers, closing detaches them. No tabs.
PanelRow capePanel();

}  // namespace poppet
