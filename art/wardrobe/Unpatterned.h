// A patterned garment's layer as it stands before any pattern is picked: the pieces of
// garmentLayer() with their pattern layers `shapes3` and `shapes2` hidden, as the pattern engine
// leaves them for "no pattern", so each design shows its own fill colour (and the previews show
// it) until the player picks a pattern. Peers: art/kit/DesignClip.h.
#pragma once

#include <vector>

#include "art/kit/DesignClip.h"

namespace art::wardrobe {

Layer unpatternedGarmentLayer(const std::vector<PieceDesign>& designs);

}  // namespace art::wardrobe
