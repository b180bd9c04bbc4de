// The face panel's own icons, centred on (0, 0) and about `r` units in radius: the re-deal
// buttons (a die for a random look, a burst for chaos), the freckles and blush choosers, and the
// pictures beside the liner, shadow and lip controls. Peers: art/menu/Icons.h (the menu's icons).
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

}  // namespace art::face::icons
