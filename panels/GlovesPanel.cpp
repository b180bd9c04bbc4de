/*
 * Builds the gloves row, then fills its marks from panel 10's table.
 */
#include "panels/GlovesPanel.h"

#include "menu/GarmentFamily.h"
#include "panels/GarmentMarks.h"

namespace poppet {

PanelRow glovesPanel()
{
    PanelRow row = garmentPanelRow<10>({3, -250});
    row.marks = garmentMarks(10);
    return row;
}

}  // namespace poppet
