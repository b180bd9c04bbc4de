// The two re-deal buttons of the face panel's first tab: randomizeClick deals a new coherent
// face and hair (the colours of the initial look), chaosClick a wild one.
#pragma once

namespace poppet {

class MenuPanel;

void randomizeClick(MenuPanel& menu);
void chaosClick(MenuPanel& menu);

}  // namespace poppet
