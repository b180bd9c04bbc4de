// The face panel's own icons, centred on (0, 0) and about `r` units in radius: the re-deal
// buttons (a die for a random look, a burst for chaos), the freckles and blush choosers, the
// pictures beside the liner, shadow and lip controls, and the sign that an alpha row sets how
// see-through its make-up is. Peers: art/menu/Icons.h (the menu's icons).
#pragma once

#include "stage/Graphics.h"

namespace art::face::icons {

stage::GraphicsData die(double r);
stage::GraphicsData burst(double r);
stage::GraphicsData freckles(double r);
stage::GraphicsData blush(double r);
stage::GraphicsData linerPicture(double r);
stage::GraphicsData shadowPicture(double r);
stage::GraphicsData lipsPicture(double r);
// A disc fading from solid on the left to clear on the right, over checks: see-through.
stage::GraphicsData opacity(double r);

}  // namespace art::face::icons
