/*
 * Builds panel 5's row from the garment family's template, then sets its marks.
 */
#include "panels/SleevesPanel.h"

#include "menu/GarmentFamily.h"
#include "panels/GarmentMarks.h"

namespace poppet {

PanelRow sleevesPanel()
{
    PanelRow row = garmentPanelRow<5>({3, -150});
    row.marks = garmentMarks(5);
    return row;
}

}  // namespace poppet
