// The style controls every garment panel shares, in one place on every panel (GarmentPanelLayout.h):
// three rows, each a badge saying what the row changes (the garment's fill, pattern layer 1,
// pattern layer 2), its colour strip in a 300-unit window and its alpha row; the gold button;
// and the pattern palette. The strips take their swatches from art/panels/Palettes.h through
// the strip kit (ColourStrips.h); the palette is made through the library (`patternPalette`),
// so its class binds. Each strip's well and each alpha row's checks are `<control>Well`, and
// show and hide with their control. Peers: GarmentPanelsArt.cpp, PatternPaletteArt.h.
#pragma once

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

}  // namespace art::garmentpanels
