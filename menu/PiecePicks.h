// The piece picks of the garment family: a click on a preview puts its piece on the doll (or
// takes it off), by the garment's kind of pick (menu/GarmentFamily.h's PiecePick): tops by index
// with a highlight and no way off, sleeves by name with the look test taking the worn one off,
// pants by name alone, gloves as a toggle, and the per-piece garments (skirt, jacket), whose
// piece takes the preview's look and pattern when picked and comes off when it already wears
// that look. A highlighted preview's own opacity is 0.5. The velocity guard of the per-piece
// garments' preview strips is the wiring's. Peers: menu/GarmentRules.h.
#pragma once

namespace stage { class Node; }

namespace poppet {

class MenuPanel;
struct GarmentList;
struct GarmentRow;

// The click on `preview`, a preview of `list`, one of the row's lists.
void piecePick(MenuPanel& menu, const GarmentRow& row, const GarmentList& list, stage::Node& preview);

}  // namespace poppet
