// What the garment family's handlers walk: a garment's lists of previews and the doll's choice
// layers they stand for, its pattern palette's swatches, and the walk of a style rule (every doll
// piece of a shared-style garment, every preview, every swatch). Lists stop before the last
// child where the art puts a non-preview there (preview strips) and palettes always do (their
// `reset`). Also the sub-layer copies and the look tests the handlers share. Peers:
// menu/GarmentFamily.h (the table), menu/GarmentRules.h, menu/PiecePicks.h.
#pragma once

#include <string_view>
#include <vector>

#include "menu/GarmentFamily.h"
#include "stage/Container.h"

namespace poppet {

stage::Container* garmentControl(MenuPanel& menu, const GarmentRow& row, std::string_view name);
stage::Container* previewList(MenuPanel& menu, const GarmentList& list);
stage::Container* dollList(MenuPanel& menu, const GarmentList& list);
// The previews of a list, in order (none when the panel lacks it).
std::vector<stage::Container*> previewsOf(MenuPanel& menu, const GarmentList& list);
// The doll pieces the previews stand for, in the same order (preview j: child j + dollOffset).
std::vector<stage::Container*> dollPiecesOf(MenuPanel& menu, const GarmentList& list);
// The palette's swatches: every child but the last.
std::vector<stage::Container*> swatchesOf(MenuPanel& menu, const GarmentRow& row);

struct GarmentWalk {
    std::vector<stage::Container*> pieces;    // doll pieces (shared-style garments only), then previews
    std::vector<stage::Container*> swatches;  // palette swatches
};
GarmentWalk walkOf(MenuPanel& menu, const GarmentRow& row);

// A sub-layer of a piece, preview or swatch (null when it lacks one).
stage::Node* partOf(const stage::Node* piece, std::string_view part);
// Preview 0 of the garment's first list, whose layers keep the opacities colour picks restore.
stage::Container* firstPreview(MenuPanel& menu, const GarmentRow& row);
// The opacity of a sub-layer of the first preview (1 when it has none).
double savedOpacity(MenuPanel& menu, const GarmentRow& row, std::string_view part);

// Whole transform (placement and tint) of `part` from one piece to another.
void copyWholeTransform(const stage::Node& from, stage::Node& to, std::string_view part);
// The tint alone.
void copyTint(const stage::Node& from, stage::Node& to, std::string_view part);

// The colour of a tint: its red, green and blue offsets as one 0xRRGGBB value.
int tintColour(const stage::ColorTransform& tint);
// Whether the doll piece wears the preview's look, by the garment's look test.
bool looksAlike(LookTest test, const stage::Node& dollPiece, const stage::Node& preview);

}  // namespace poppet
