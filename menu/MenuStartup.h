// The menu's start-up, on its second frame, once per character: it binds the doll, sets the
// fields to their start values, deals the initial look it was handed, opens panel 1, then gives
// every preview its design frame (and, where the table says, the doll's tints or placement), the
// pattern palettes' swatches their patterns, the tabs their start looks and the placement
// indicators their levels, and last starts the selection marks (menu/MenuMarks.h). Previews and
// tabs the art lacks are skipped. Peers: menu/MenuPanel.h, menu/Navigator.h.
#pragma once

namespace poppet {

class MenuPanel;

void startUpMenu(MenuPanel& menu);

}  // namespace poppet
