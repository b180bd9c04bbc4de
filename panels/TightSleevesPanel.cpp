/*
 * Builds panel 6's row; the template argument and the marks' argument must name the same panel.
 */
#include "panels/TightSleevesPanel.h"

#include "menu/GarmentFamily.h"
#include "panels/GarmentMarks.h"

namespace poppet {

PanelRow tightSleevesPanel()
{
    PanelRow row = garmentPanelRow<6>({3, -150});
    row.marks = garmentMarks(6);
    return row;
}

}  // namespace poppet
