// How the draggie palettes are coloured and divided, from the table of kinds
// (draggies/DraggieKind.h): the hair pieces take the doll's hair tints when panel 3 opens after
// a hair colour changed (`draggiesNeedReRunning`); the fabric pieces and the animals are split
// into tabs by child index, and their colour strips and alpha rows tint the sub-layers of the
// current tab's pieces (or always of one tab's). The next copy of a piece takes what it shows.
// Peers: draggies/DraggieMechanics.h, menu/ColourStrip.h (the swipe and its velocity guard),
// menu/Sampling.h.
#pragma once

#include <vector>

namespace stage { class Node; }

namespace poppet {

class MenuPanel;
struct DraggieKind;

// The pieces of tab `tab` of the kind's palette (every piece for a kind without tabs).
std::vector<stage::Node*> piecesOfTab(MenuPanel& menu, const DraggieKind& kind, int tab);

// Copies the tints of the doll layer the kind's colours come from onto every piece, sub-layer
// by sub-layer, where the piece has it.
void takeDollColours(MenuPanel& menu, const DraggieKind& kind);

// What a click on tab `tab` does besides the tab looks: records the tab, shows its pieces and
// hides every other piece, and shows the controls of that tab only.
void selectDraggieTab(MenuPanel& menu, const DraggieKind& kind, int tab);

// The click handlers of the kind's colour strips (with the swipe) and of its alpha rows'
// buttons.
void attachColourHandlers(MenuPanel& menu, const DraggieKind& kind);
void detachColourHandlers(MenuPanel& menu, const DraggieKind& kind);

}  // namespace poppet
