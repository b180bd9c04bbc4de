// The garment panels' lists of previews, one routine over a table of the eight lists (tops,
// lower tops, sleeves, tight sleeves, pants, skirts, jackets, gloves). A preview is the doll
// piece's own design (art/wardrobe/Wardrobe.h) with its sub-layers on its frame, framed on a
// tile: a white card with a pale dress form behind the piece, the family's fixed region of doll
// space scaled to fill the tile, and a mask that keeps the piece inside it. Every preview of a
// family frames the same region, so the layout holds whatever the designs draw.
//
// A list lives in the panel's units at the panel's origin: a grid's previews sit where the
// panel shows them, a strip's previews run from the left of its 300-unit window (so the strip's
// x is 0 at rest, as the swipe wants). Lists the contract gives a class are made through the
// library under that key, so the game's class sets them up; registerPreviewClasses() registers
// their art (the pants class is the doll's own and is registered with the doll).
// Peers: GarmentPanelsArt.cpp (where the lists go), assets/GarmentPanelsContract.h.
#pragma once

#include <memory>

#include "assets/GarmentPanelsContract.h"
#include "stage/Geometry.h"
#include "stage/Node.h"

namespace stage { class AssetLibrary; }

namespace art::garmentpanels {

// The list of previews of one row of the contract, in the panel's units.
std::unique_ptr<stage::Node> makePreviewList(const assets::garments::PreviewListNames& list,
                                             stage::AssetLibrary& library);

// The collar previews of panel 9 (`collar`), child i on collar style i + 1.
std::unique_ptr<stage::Node> makeCollarPreviews();

// The window a list shows through (panel units): a strip's 300-unit window, or the box of the
// tiles of a list whose previews draw beyond their own (a glove's other hand); empty for the
// others.
stage::Rect windowOf(const assets::garments::PreviewListNames& list);

void registerPreviewClasses(stage::AssetLibrary& library);

}  // namespace art::garmentpanels
