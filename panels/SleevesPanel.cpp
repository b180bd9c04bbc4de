#include "panels/SleevesPanel.h"

#include "menu/GarmentFamily.h"

namespace poppet {

PanelRow sleevesPanel() { return garmentPanelRow<5>({3, -150}); }

}  // namespace poppet
