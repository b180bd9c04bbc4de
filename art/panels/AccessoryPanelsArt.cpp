// Panels 12 to 14: wings, belt and glasses; jewellery; hood, cape and scarf (not drawn yet).
#include "art/panels/PanelControls.h"

namespace art::panels {

void addAccessoryControls(stage::Clip&, int, stage::AssetLibrary&) {}

}  // namespace art::panels
