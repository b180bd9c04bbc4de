// The style controls every garment panel shares, in one place on every panel (GarmentPanelLayout.h):
// three rows, each a badge saying what the row changes (the garment's fill, pattern layer 1,
// pattern layer 2), its colour strip in a 300-unit window and its alpha row; the gold button;
// and the pattern palette. The strips take their swatches from art/panels/Palettes.h through
// the strip kit (ColourStrips.h); the palette is made through the library (`patternPalette`),
// so its class binds. Each strip's well and each alpha row's checks are `<control>Well`, and
// show and hide with their control. Peers: GarmentPanelsArt.cpp, PatternPaletteArt.h.
#pragma once

#include <span>
#include <string_view>

#include "assets/GarmentPanelsContract.h"
#include "stage/Clip.h"
#include "stage/Geometry.h"
#include "stage/Graphics.h"

namespace stage { class AssetLibrary; }

namespace art::garmentpanels {

// Adds every style control of the garment to its panel, shown or hidden.
void addStyleControls(stage::Clip& panel, const assets::garments::GarmentNames& garment, stage::AssetLibrary& library,
                      bool shown);

// A well behind `window` and a mask over it, for a strip that is already a child of `panel`:
// the strip then shows, and takes presses, only inside the window. `badgeWidth` units of well
// to the left of the window hold `badge` (drawn around (0, 0)) when given.
void addStripWindow(stage::Clip& panel, stage::Node& strip, stage::Rect window, bool shown,
                    const stage::GraphicsData* badge = nullptr, std::string_view digit = {});

// An alpha row named `name` with one button per opacity, centred at (x, y) of the first button,
// `pitch` apart, each `size` units and drawn at the opacity it applies, over checks that show
// through the fainter ones (its well). `icon` is drawn on every button. Each button takes the
// taps of its whole cell, `pitch` wide and `cellHeight` high (0: a little more than `size`).
void addAlphaRow(stage::Clip& panel, std::string_view name, std::span<const double> steps, double x, double y,
                 double size, double pitch, const stage::GraphicsData& icon, bool shown, double cellHeight = 0);

}  // namespace art::garmentpanels
