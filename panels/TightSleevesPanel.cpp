#include "panels/TightSleevesPanel.h"

#include "menu/GarmentFamily.h"

namespace poppet {

PanelRow tightSleevesPanel() { return garmentPanelRow<6>({3, -150}); }

}  // namespace poppet
