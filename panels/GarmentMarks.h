// What the garment panels (4 to 10) mark, from the garment family's table (menu/GarmentFamily.h),
// one routine for all seven garments: the worn pieces among each list's previews (the one doll
// piece a shared-style garment shows; every skirt or jacket piece worn), the current colours on
// the garment colour strip and the two pattern colour strips and the opacities in force on the
// alpha rows (read from the first preview, which keeps the garment's style for the colour picks
// of both models), the pattern number on the palette and the gold flag on the gold button.
// Peers: menu/SelectionMarks.h, panels/TopsPanel.h .. panels/GlovesPanel.h.
#pragma once

#include <span>
#include <vector>

#include "menu/SelectionMarks.h"

namespace poppet {

struct GarmentRow;

// The rows of one garment's marks.
std::vector<MarkRow> garmentMarkRows(const GarmentRow& row);
// The table of a panel that holds one garment and nothing else (4 to 8, 10).
std::span<const MarkRow> garmentMarks(int panel);

}  // namespace poppet
