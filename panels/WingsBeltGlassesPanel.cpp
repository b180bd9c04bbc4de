// Panel 12 on the routine of the styled accessories (panels/StyledAccessories.h): its rows are
// the wings, the belt and the glasses, on tabs 1 to 3.
#include "panels/WingsBeltGlassesPanel.h"

#include "panels/StyledAccessories.h"

namespace poppet {

namespace {

constexpr int kPanel = 12;

void open(MenuPanel& menu) { styledAccessoriesOn(menu, kPanel); }
void close(MenuPanel& menu) { styledAccessoriesOff(menu, kPanel); }
void tabSelected(MenuPanel& menu, int tab) { showStyledTab(menu, kPanel, tab); }

}  // namespace

PanelRow wingsBeltGlassesPanel()
{
    return {.panel = kPanel,
            .zoom = {2, 0},
            .swipe = SwipeEnd::OnOpening,
            .open = open,
            .close = close,
            .tabSelected = tabSelected,
            .marks = styledAccessoryMarks(kPanel)};
}

}  // namespace poppet
