// Sampling a swatch into the pair of colours every colour handler applies: the fill colour at
// the swatch's pixel (0, 0) and the line colour at pixel (18, 0) of a 19 x 2 capture onto
// opaque white, each made a solid tint on top of the menu's own tint. The swatch a click chose
// is the innermost clip under the pointer inside the strip. Peers: menu/ColourStrip.h (the
// swipe that scrolls the strips).
#pragma once

#include <memory>

#include "stage/ColorTransform.h"
#include "stage/Node.h"

namespace stage { class Container; class Surface; }

namespace poppet {

class MenuPanel;

struct Sample {
    stage::ColorTransform fill;  // from the swatch's pixel (0, 0)
    stage::ColorTransform line;  // from its pixel (18, 0)
};

// A new 19 x 2 surface, opaque white, with the node drawn in its own coordinates.
std::shared_ptr<stage::Surface> snapClip(const stage::Node& node);
// Samples the swatch. The menu keeps the last sample too (newColour, newColourLines, the
// surface and the last pixel read).
Sample getColours(MenuPanel& menu, const stage::Node& swatch);
// The innermost clip under the pointer inside a strip that was clicked (the swatch), or the
// strip itself when the click fell outside every swatch.
stage::Node& swatchUnderPointer(MenuPanel& menu, stage::Container& strip);
// The swatch under the pointer in a clicked strip, sampled.
Sample sampleClicked(MenuPanel& menu, stage::Container& strip);

}  // namespace poppet
