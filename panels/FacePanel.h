// Panel 1, the face: skin, brows, eyes and eye colour, liner and shadow with their opacities,
// freckles, blush, lips and lip colour, on three tabs; the randomize and chaos buttons.
#pragma once

namespace poppet {

class MenuPanel;

// The panel-specific part of panels1add / panels1remove (the navigator applies the zoom and
// ends swipe tracking): attaches / detaches the tab handlers, the open tab's controls and the
// re-deal buttons.
void facePanelOpen(MenuPanel& menu);
void facePanelClose(MenuPanel& menu);

}  // namespace poppet
