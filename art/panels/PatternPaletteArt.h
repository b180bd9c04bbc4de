// The pattern palette, class `patternPalette`: eighteen fabric swatches `pattern1`..`pattern18`
// in two rows, then the `reset` button as its last child. A swatch has the garment sub-layers
// (`shapes`, `shapes3`, `shapes2`, `gold`, `lines`); `shapes3` and `shapes2` have one frame per
// pattern, and swatch N shows frame N (as the menu's start-up sends it): pattern N's
// bitmaps from the library (by the keys of assets/GarmentPanelsContract.h) as the pattern
// engine draws them, a repeating smoothed fill at half scale, over the swatch's silhouette. A
// bitmap the library lacks leaves its frame empty. Swatch 1 is the plain fabric, crossed out.
// Each swatch's sub-layers sit at the swatch's origin, as they do in every garment piece, so a
// copy of their transforms carries only tint and opacity. Peers: StyleControls.h (where the
// palettes go), art/kit/DesignClip.h (garmentLayer(), whose gold foil the swatches share).
#pragma once

namespace stage { class AssetLibrary; }

namespace art::garmentpanels {

void registerPatternPalette(stage::AssetLibrary& library);

}  // namespace art::garmentpanels
