// Colour strips: the swipe that scrolls a strip with inertia and clamps it at its ends, and the
// velocity guard that keeps a swipe from picking. Shared by every panel with colour strips or
// preview strips; the colours a swatch gives are menu/Sampling.h's.
#pragma once

namespace stage { class Container; }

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

}  // namespace poppet
