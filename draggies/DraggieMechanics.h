// The draggie mechanics, written once for the three kinds of draggie (draggies/DraggieKind.h):
// a press on a palette piece makes a copy of the piece's class in the doll, at the current
// placement level, with the piece's place, size, turn, opacity and tints, and drags it; the
// release anywhere drops it, or deletes it in the bottom fifth of the stage, or moves it from
// the container it was dragged in to the one it stays in; a press on a placed copy drags it
// again. The tool buttons flip, turn and scale the whole palette within limits, the placement
// indicator cycles the level, the clear button empties the kind's containers. Peers:
// draggies/FabricMask.h (refreshed before a fabric piece or an animal is copied),
// draggies/PaletteColours.h, draggies/DraggiePanels.h (when these handlers go on and off).
#pragma once

#include <string_view>
#include <vector>

#include "stage/Container.h"

namespace poppet {

class MenuPanel;
struct DraggieKind;

// A control of the kind's panel by name (null when the art lacks it).
stage::Node* panelControl(MenuPanel& menu, const DraggieKind& kind, std::string_view name);
// The palette of the kind's panel and its pieces (null / empty when the art lacks it).
stage::Container* paletteOf(MenuPanel& menu, const DraggieKind& kind);
std::vector<stage::Node*> piecesOf(MenuPanel& menu, const DraggieKind& kind);
// A named sub-layer of a piece or a copy (null when it lacks it, or for an empty name).
stage::Node* subLayerOf(stage::Node& piece, std::string_view name);
// The container of the doll a new copy goes into at the current level, while it is dragged.
stage::Container* containerForLevel(MenuPanel& menu, const DraggieKind& kind);

// hairsDownFunction, draggieDownFunction, animalDownFunction: the copy of a pressed piece.
void copyOnPress(MenuPanel& menu, const DraggieKind& kind, stage::Node& piece);
// mousehairs, mouseDraggies, mouseAnimals: a placed copy dragged again.
void dragAgain(MenuPanel& menu, const DraggieKind& kind, stage::Node& copy);

// The palette's handlers: the five transforms on the tool buttons' press, the placement cycle
// and the clear on their clicks, and the press on every piece.
void attachPaletteHandlers(MenuPanel& menu, const DraggieKind& kind);
void detachPaletteHandlers(MenuPanel& menu, const DraggieKind& kind);

// The placement level after `level`: 1 to the kind's number of levels, then 1 again.
int nextLevel(const DraggieKind& kind, int level);

}  // namespace poppet
