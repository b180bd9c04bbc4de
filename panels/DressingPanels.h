// The panels of the dressing menu that this layer holds, registered with the navigator in page
// order; the draggie panels (draggies/DraggiePanels.h) are added above.
#pragma once

#include "menu/Navigator.h"

namespace poppet {

Navigator dressingPanels();

}  // namespace poppet
