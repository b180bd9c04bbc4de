// The gold foil of patterned garments: a seamless tile of crinkled metal leaf with broad
// diagonal sheens, shown untinted in a piece's `gold` (art/kit/DesignClip.cpp), where the first
// pattern layer masks it. Peers: PatternTiles.h (the tiles the player tints).
#pragma once

#include <memory>
#include <string_view>

#include "stage/Graphics.h"

namespace stage { class Surface; }

namespace art::patterns {

// Built once and shared by every piece.
const std::shared_ptr<const stage::Surface>& goldFoil();
inline constexpr std::string_view kGoldFoilKey = "goldFoil";

// The foil as a fill: repeated, smoothed, at the garments' tile scale.
stage::BitmapFill goldFoilFill();

}  // namespace art::patterns
