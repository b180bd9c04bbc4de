// Panel 17, the last page: its `doneDoll` button finishes dressing. Opening attaches
// doneDollClick, which runs the done action the menu was handed (MenuPanel::setDoneAction: the
// scene's doneDollClick, handed over by the shell when it creates the character); closing
// detaches it. The doll keeps the zoom of panel 16, the only page before it, and goes to y 0.
#pragma once

#include "menu/Navigator.h"

namespace poppet {

PanelRow donePanel();

}  // namespace poppet
