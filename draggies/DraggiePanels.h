// Panels 3, 15 and 16, the hair draggies, the fabric draggies and the animals, as rows for the
// navigator, built from the table of kinds (draggies/DraggieKind.h). Opening a panel attaches
// the press on every palette piece, the tool buttons, the placement indicator, the clear
// button, and the colour strips (with the swipe) and alpha rows; on panel 3 it first lets the
// palette catch up with the doll's hair colours when they changed (`draggiesNeedReRunning`).
// Closing detaches them; placed copies keep their own press handler. The navigator sets the
// zoom (doll scale 2, y 0), ends swipe tracking and stales the fabric mask where the row says,
// and runs the one tab routine, whose tabSelected here shows the tab's pieces. The shell hands
// these rows to the menu with the other panels' (panels/DressingPanels.h), since the menu and
// the panels below may not include this library.
#pragma once

#include <array>

#include "menu/Navigator.h"

namespace poppet {

std::array<PanelRow, 3> draggiePanels();

}  // namespace poppet
