#include "panels/PantsPanel.h"

#include "menu/GarmentFamily.h"

namespace poppet {

PanelRow pantsPanel() { return garmentPanelRow<7>({2, -300}); }

}  // namespace poppet
