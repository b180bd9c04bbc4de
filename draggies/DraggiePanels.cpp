// The rows of panels 3, 15 and 16 (see draggies/DraggiePanels.h).
#include "draggies/DraggiePanels.h"

#include "assets/DraggiesContract.h"
#include "draggies/DraggieKind.h"
#include "draggies/DraggieMechanics.h"
#include "draggies/PaletteColours.h"
#include "menu/MenuPanel.h"

namespace poppet {

namespace {

// panels3add, panels15add, panels16add: the panel's own part.
void openDraggiePanel(MenuPanel& menu, const DraggieKind& kind)
{
    if (menu.draggiesNeedReRunning && !kind.coloursFrom.empty()) {
        takeDollColours(menu, kind);
        menu.draggiesNeedReRunning = false;
    }
    attachColourHandlers(menu, kind);
    attachPaletteHandlers(menu, kind);
}

// panels3remove, panels15remove, panels16remove: the panel's own part.
void closeDraggiePanel(MenuPanel& menu, const DraggieKind& kind)
{
    detachColourHandlers(menu, kind);
    detachPaletteHandlers(menu, kind);
}

template <size_t K> void open(MenuPanel& menu) { openDraggiePanel(menu, draggieKinds()[K]); }
template <size_t K> void close(MenuPanel& menu) { closeDraggiePanel(menu, draggieKinds()[K]); }
template <size_t K> void tabSelected(MenuPanel& menu, int tab) { selectDraggieTab(menu, draggieKinds()[K], tab); }

template <size_t K> PanelRow rowOf()
{
    const DraggieKind& kind = draggieKinds()[K];
    return {.panel = kind.names->panel,
            .zoom = {assets::draggies::kDraggieZoom, 0},
            .swipe = kind.swipe,
            .maskGoesStale = kind.fabricMask,
            .open = open<K>,
            .close = close<K>,
            .tabSelected = kind.tabs.empty() ? nullptr : tabSelected<K>};
}

}  // namespace

std::array<PanelRow, 3> draggiePanels() { return {rowOf<0>(), rowOf<1>(), rowOf<2>()}; }

}  // namespace poppet
