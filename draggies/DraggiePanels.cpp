// The rows of panels 3, 15 and 16 (see draggies/DraggiePanels.h).
#include "draggies/DraggiePanels.h"

#include <span>
#include <string_view>
#include <vector>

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

// What a draggie panel marks: on each colour strip the colour its fill tint gave the pieces
// shown, and on each alpha row their opacity, which is what the next copy of one takes. A
// palette of pieces to drag, its tools and its placement indicator (whose own picture shows
// the level) hold no choice among alternatives: they are left unmarked, so panel 3 has none.
std::vector<MarkRow> marksOf(const DraggieKind& kind)
{
    const std::string_view palette = kind.names->palette;
    std::vector<MarkRow> out;
    for (const PaletteStrip& strip : kind.strips)
        for (const StripTint& tint : strip.tints)
            if (!tint.lineColour)
                out.push_back({.control = strip.strip,
                               .chosen = Chosen::SameFill,
                               .source = tint.part,
                               .from = From::ShownChild,
                               .within = palette});
    // An alpha row shown on one tab only acts on that tab's pieces, the ones shown with it.
    for (const PaletteAlpha& alpha : kind.alphas)
        out.push_back({.control = alpha.row,
                       .chosen = Chosen::SameOpacity,
                       .source = alpha.part,
                       .from = From::ShownChild,
                       .within = palette});
    return out;
}

template <size_t K> std::span<const MarkRow> marks()
{
    static const std::vector<MarkRow> rows = marksOf(draggieKinds()[K]);
    return rows;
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
            .tabSelected = kind.tabs.empty() ? nullptr : tabSelected<K>,
            .marks = marks<K>()};
}

}  // namespace

std::array<PanelRow, 3> draggiePanels() { return {rowOf<0>(), rowOf<1>(), rowOf<2>()}; }

}  // namespace poppet
