/*
 * Joins the garment family's row for panel 4 with that panel's marks.
 */
#include "panels/TopsPanel.h"

#include "menu/GarmentFamily.h"
#include "panels/GarmentMarks.h"

namespace poppet {

PanelRow topsPanel()
{
    PanelRow row = garmentPanelRow<4>({3, -150});
    row.marks = garmentMarks(4);
    return row;
}

}  // namespace poppet
