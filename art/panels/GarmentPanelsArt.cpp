// Panels 4 to 10: the garments' previews, strips, pattern palettes and alpha rows (not drawn yet).
#include "art/panels/PanelControls.h"

namespace art::panels {

void addGarmentControls(stage::Clip&, int, stage::AssetLibrary&) {}

}  // namespace art::panels
