// The alpha rows of every panel: a row of buttons, one per opacity, each drawn at the opacity it
// applies, of which the player taps one. One routine lays out every row from a small
// description: the row's name (its buttons are `<name>0`, `<name>1`, ... and nothing else, so a
// handler can take every child as a button), the steps, where the first button stands and how
// far apart they are, the button's face and what stands behind the buttons (the row's well,
// `<name>Well`, which shows and hides with the row). Peers: the panels that call it
// (StyleControls.cpp, GarmentPanelsArt.cpp, FacePanelArt.cpp, AccessoryPanelsArt.cpp,
// ShoesPanelArt.cpp, DraggiePanelsArt.cpp) and the menu kit's round button (art/menu/MenuKit.h).
#pragma once

#include <span>
#include <string_view>

#include "art/kit/Palette.h"
#include "stage/Graphics.h"

namespace stage { class Clip; }

namespace art::panels {

// What a button is drawn as; `glyph` is drawn on it, around its centre.
enum class AlphaFace {
    Disc,        // a white disc in an accent rim, `size` across with its rim
    RaisedDisc,  // the menu kit's round button, shadow under it, `size` across
    Chip,        // a rounded square of the accent in a darker rim, over an invisible pad that
                 // takes the taps of its whole cell (`pitch` wide, `cellHeight` high)
};

// What stands behind the buttons, so even the palest button shows where it is.
enum class AlphaWell {
    None,
    Rings,   // a faint ring of `ringRadius` round every button
    Checks,  // a sunken row with checks under every button, which the fainter ones let through
};

struct AlphaRow {
    std::string_view name;
    std::span<const double> steps;  // one button per opacity, in order
    double x = 0, y = 0;            // centre of the first button
    double pitch = 0;               // between the buttons' centres
    double size = 0;                // across a button
    AlphaFace face = AlphaFace::Disc;
    stage::GraphicsData glyph;  // what the row changes, drawn on every button (may be empty)
    AlphaWell well = AlphaWell::None;
    double ringRadius = 0;  // Rings
    double cellHeight = 0;  // Chip: the pad's height (0: a little more than `size`); Checks keep to it
    // The well's marks, at the row's y: the number of the colour zone the row belongs to in an
    // accent disc at `badgeX` (0: none), and a sign of what the row sets at `signX` (null: none).
    int badge = 0;
    double badgeX = 0;
    const stage::GraphicsData* sign = nullptr;
    double signX = 0;
    bool shown = true;
};

// Adds the row's well (when it has one), then the row, to `panel`.
void addAlphaRow(stage::Clip& panel, const AlphaRow& row);

// A dot of colour in the middle of a button, for rows whose buttons carry no picture.
stage::GraphicsData alphaDot(double radius, Rgba colour);

}  // namespace art::panels
