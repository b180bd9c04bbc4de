// The fabric mask: a captured silhouette of the doll's garments that clips `fabricContainer`, so
// the fabric draggies dropped at the fabric level show only where the doll wears clothes, with
// soft edges. `createFabricMask` captures it again only while the menu's `needsRedrawing` is
// set (at start-up, and whenever panel 15 or 16 opens or closes), at the next press on a fabric
// draggie or an animal, before the new copy exists. Peers: draggies/DraggieMechanics.h (which
// calls it), draggies/DraggieKind.h.
#pragma once

namespace poppet {

class MenuPanel;

// Removes the previous mask image, fades out all but the garments, captures the character with the
// doll moved right by 400 into an 800 x 1200 surface, and makes that image, at half size and
// moved left by 200 in `maskContainer`, the per-pixel mask of `fabricContainer`; then shows the
// layers again, puts the doll back, clears `needsRedrawing` and writes "redrawn!".
void createFabricMask(MenuPanel& menu);

}  // namespace poppet
