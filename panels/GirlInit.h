// The initial look of a new character: random matching skin, eyes, lips, hair colours and
// styles, drawn from the skin strip's swatches by index.
#pragma once

namespace poppet {

class MenuPanel;

// Deals the look onto menu.grl and the menu's previews; sets hairChanged and
// draggiesNeedReRunning.
void girlInit(MenuPanel& menu);

}  // namespace poppet
