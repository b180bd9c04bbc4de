#include "panels/SkirtPanel.h"

#include "menu/GarmentFamily.h"

namespace poppet {

PanelRow skirtPanel() { return garmentPanelRow<8>({2, -300}); }

}  // namespace poppet
