// The doll's base underwear, a child of `body` above the skin and below its `draggieContainer`:
// a rose camisole with thin straps and a small bow, and matching shorts, so a doll is dressed
// modestly before any garment is chosen. Its sides are cut from the skin's outline (SkinEdge.h),
// so it sits on the body at every zoom. It keeps its own colours: the skin handlers tint only
// the skin's sub-layers, never this one. Peers: BodyArt.h.
#pragma once

#include <memory>
#include <string_view>

#include "stage/Clip.h"

namespace art {

inline constexpr std::string_view kUnderwear = "underwear";

std::unique_ptr<stage::Clip> makeUnderwear();

}  // namespace art
