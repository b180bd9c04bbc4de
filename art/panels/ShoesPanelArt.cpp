// Panel 11: shoes and items (not drawn yet).
#include "art/panels/PanelControls.h"

namespace art::panels {

void addShoesControls(stage::Clip&, stage::AssetLibrary&) {}

}  // namespace art::panels
