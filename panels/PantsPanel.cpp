/*
 * Builds panel 7's row from the shared garment template and adds its marks.
 */
#include "panels/PantsPanel.h"

#include "menu/GarmentFamily.h"
#include "panels/GarmentMarks.h"

namespace poppet {

PanelRow pantsPanel()
{
    PanelRow row = garmentPanelRow<7>({2, -300});
    row.marks = garmentMarks(7);
    return row;
}

}  // namespace poppet
