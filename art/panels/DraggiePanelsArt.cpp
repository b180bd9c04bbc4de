// Panels 3, 15 and 16: the draggie palettes (not drawn yet).
#include "art/panels/PanelControls.h"

namespace art::panels {

void addDraggieControls(stage::Clip&, int, stage::AssetLibrary&) {}

}  // namespace art::panels
