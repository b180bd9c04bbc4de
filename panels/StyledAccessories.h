// The styled accessories of panels 12 and 13 (wings, belt, glasses; headband, earrings,
// necklace, bracelets): each a doll layer that shows one style by frame or is hidden, with a row
// of previews, one or two colour zones and an alpha row per zone, on a tab of its own. One
// routine over one table serves all seven; the two panels differ only in which rows are theirs.
// Peers: panels/WingsBeltGlassesPanel.h, panels/JewelleryPanel.h, panels/AccessoryControls.h.
#pragma once

#include <span>

#include "menu/SelectionMarks.h"

namespace poppet {

class MenuPanel;

// Attaches / detaches the style clicks, colour handlers (with the swipe where the colours
// scroll) and alpha rows of every styled accessory on the panel.
void styledAccessoriesOn(MenuPanel& menu, int panel);
void styledAccessoriesOff(MenuPanel& menu, int panel);
// After a tab click: the controls of the accessory on that tab show, with their wells; those
// of the panel's other accessories hide.
void showStyledTab(MenuPanel& menu, int panel, int tab);
// The panel's marks: each accessory's worn style among its previews, with the cross of a second
// tap that takes it off while the doll wears the preview's look (a tap dresses it in that look
// otherwise), and the colour and opacity of each zone on its strip or palette and its alpha
// row, read from the doll's layer, which every colour and opacity reaches with the previews.
std::span<const MarkRow> styledAccessoryMarks(int panel);

}  // namespace poppet
