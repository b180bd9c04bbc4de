#include "panels/TopsPanel.h"

#include "menu/GarmentFamily.h"

namespace poppet {

PanelRow topsPanel() { return garmentPanelRow<4>({3, -150}); }

}  // namespace poppet
