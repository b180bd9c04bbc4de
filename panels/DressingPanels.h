// Every panel of the dressing menu registered with the navigator, in page order.
#pragma once

#include "menu/Navigator.h"

namespace poppet {

Navigator dressingPanels();

}  // namespace poppet
