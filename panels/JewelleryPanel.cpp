// Panel 13 on the routine of the styled accessories (panels/StyledAccessories.h): its rows are
// the headband, the earrings, the necklace and the bracelets, on tabs 1 to 4. Nothing on it
// scrolls, so none of its handlers has the velocity guard.
#include "panels/JewelleryPanel.h"

#include "panels/StyledAccessories.h"

namespace poppet {

namespace {

constexpr int kPanel = 13;

void open(MenuPanel& menu) { styledAccessoriesOn(menu, kPanel); }
void close(MenuPanel& menu) { styledAccessoriesOff(menu, kPanel); }
void tabSelected(MenuPanel& menu, int tab) { showStyledTab(menu, kPanel, tab); }

}  // namespace

PanelRow jewelleryPanel()
{
    return {.panel = kPanel,
            .zoom = {3, -50},
            .swipe = SwipeEnd::OnOpening,
            .open = open,
            .close = close,
            .tabSelected = tabSelected,
            .marks = styledAccessoryMarks(kPanel)};
}

}  // namespace poppet
