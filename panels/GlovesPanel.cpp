#include "panels/GlovesPanel.h"

#include "menu/GarmentFamily.h"

namespace poppet {

PanelRow glovesPanel() { return garmentPanelRow<10>({3, -250}); }

}  // namespace poppet
