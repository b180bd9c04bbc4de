// Panel 2, the hair: hairstyle, pull-back and bangs previews and the three hair colour strips.
#pragma once

namespace poppet {

class MenuPanel;

// The panel-specific part of panels2add / panels2remove (the navigator applies the zoom and
// ends swipe tracking): the hairChanged catch-up of the previews, the handlers on and off.
void hairPanelOpen(MenuPanel& menu);
void hairPanelClose(MenuPanel& menu);

}  // namespace poppet
