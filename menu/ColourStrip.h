// Colour strips: the swipe that scrolls a strip with inertia and clamps it at its ends, the
// velocity guard that keeps a swipe from picking, and the sampling of a swatch into a fill
// colour and a line colour. Shared by every panel with colour strips or preview strips.
#pragma once

#include <memory>

#include "stage/ColorTransform.h"
#include "stage/Node.h"

namespace stage { class Container; class Surface; }

namespace poppet {

class MenuPanel;

// Attaches / detaches startItemSwipe, endItemSwipe and rollOutSwipe to a scrolling strip.
void wireSwipe(MenuPanel& menu, stage::Container& strip);
void unwireSwipe(stage::Container& strip);
// Ends swipe tracking (isDragging false), as panels do when they open or close.
void endSwipeTracking(MenuPanel& menu);
// The velocity guard: a click on a scrolling strip acts only when this is true.
bool swipeAtRest(const MenuPanel& menu);
// Sets the smallest x a strip may coast to (the shared right limit). The hair handlers fix it
// before their velocity guard, so the coast that follows their own release obeys it.
void setRightLimit(MenuPanel& menu, double limit);

// The swipe handlers themselves, under the listener keys of the same names. wireSwipe attaches
// the first three; startItemSwipe registers enterFrameItemSwipe on the menu's clip.
void startItemSwipe(MenuPanel& menu, stage::Container& strip);
void endItemSwipe(MenuPanel& menu);
void rollOutSwipe(MenuPanel& menu);
void enterFrameItemSwipe(MenuPanel& menu);

// A new 19 x 2 surface, opaque white, with the node drawn in its own coordinates.
std::shared_ptr<stage::Surface> snapClip(const stage::Node& node);
// Samples the swatch: newColour (fill, pixel 0,0) and newColourLines (line, pixel 18,0), both
// copies of the menu's own tint with the RGB made solid. Returns newColour.
stage::ColorTransform getColours(MenuPanel& menu, const stage::Node& swatch);
// The innermost clip under the pointer inside a strip that was clicked (the swatch), or the
// strip itself when the click fell outside every swatch.
stage::Node& swatchUnderPointer(MenuPanel& menu, stage::Container& strip);

}  // namespace poppet
