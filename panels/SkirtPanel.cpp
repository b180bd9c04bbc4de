/*
 * Builds panel 8's row from the shared garment template and adds its marks.
 */
#include "panels/SkirtPanel.h"

#include "menu/GarmentFamily.h"
#include "panels/GarmentMarks.h"

namespace poppet {

PanelRow skirtPanel()
{
    PanelRow row = garmentPanelRow<8>({2, -300});
    row.marks = garmentMarks(8);
    return row;
}

}  // namespace poppet
