// The hair panel's badges, one beside each colour strip, saying what that strip colours: the
// first the whole hair (a dark lock), the second its shine (a lock with a bright streak and a
// sparkle), the third its shadowed underside and the brows (a lock dark below, a brow above).
// Drawn around (0, 0) on a pale disc `r` units in radius, in the menu's ink. Peers:
// HairPanelArt.cpp, art/menu/Icons.h.
#pragma once

#include "stage/Graphics.h"

namespace art::hair::icons {

enum class HairStrip { Main, Shine, ShadeAndBrows };

stage::GraphicsData stripBadge(HairStrip strip, double r);

}  // namespace art::hair::icons
