// Swatches and colour strips, shared by every panel with a colour strip. A swatch is a Clip
// holding its drawing directly: a paint chip in the fill colour, outlined and with its top-right
// corner in the line colour, drawn so that its own pixel (0, 0) lies in the fill and pixel
// (18, 0) in the corner: exactly where sampling reads the two colours, and with an invisible pad
// that reaches into the gaps, so a press anywhere along a strip grabs it. A strip is a Container
// whose child i is swatch i, laid out from a given left edge so that at x 0 its left end meets
// the left of its 300-unit window. Peers: Palettes.h and FaceColours.h (the colours), the
// panels' art (where the strips go).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stage/Clip.h"
#include "stage/Container.h"
#include "stage/Geometry.h"

namespace art::strips {

using stage::Rgba;

struct SwatchColours {
    Rgba fill;
    Rgba line;
};

// A darker, slightly more saturated shade of a fill: the outline colour that goes with it.
Rgba outlineOf(Rgba fill);
// A pair from a fill alone.
inline SwatchColours swatchOf(Rgba fill) { return {fill, outlineOf(fill)}; }

// The chip in its own units: x from -kSwatchLeft to kSwatchRight, y from 0 to kSwatchHeight.
inline constexpr double kSwatchLeft = 24;
inline constexpr double kSwatchRight = 40;
inline constexpr double kSwatchWidth = kSwatchLeft + kSwatchRight;  // 64
inline constexpr double kSwatchHeight = 76;
inline constexpr double kStripPitch = 66;  // chip to chip along a strip
inline constexpr double kStripWindow = 300;  // the swipe's window, fixed by the logic

std::unique_ptr<stage::Clip> makeSwatch(const std::string& name, SwatchColours colours);

// Swatches `name`0, `name`1 ... every `pitch` units from x = left (about the strip's left
// bound), top at y 0.
std::unique_ptr<stage::Container> makeColourStrip(const std::string& name, const std::vector<SwatchColours>& colours,
                                                  double left, double pitch = kStripPitch);
// The same swatches added to another container; with `columns` > 0 they wrap into rows
// `rowPitch` apart (a fixed palette).
void addSwatches(stage::Container& into, const std::vector<SwatchColours>& colours, double left, double pitch,
                 int columns = 0, double rowPitch = 0);

}  // namespace art::strips
