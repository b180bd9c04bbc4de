// The hair's styled layers with all their designs, on the head of the body template. A hairstyle
// is drawn in two layers, `hair` (in front of the face: the strands that frame it) and `hair2`
// (behind the body: the back mass); `pullBack` (hair gathered back: buns, tails) and `bangs`
// (fringes) combine with any style. Each layer holds `colours1` (the main mass), `colours3`
// (shadow and roots), `colours2` (highlights) and `lines`, back to front, one frame per design;
// frame 1 is a real style. Each call makes a new clip stopped on frame 1; drawings are shared.
// Peers: FaceArt.h, art/kit/.
#pragma once

#include <memory>
#include <string_view>

#include "stage/Clip.h"
#include "stage/Geometry.h"

namespace art {

enum class HairPart { Hair, Hair2, PullBack, Bangs };

// The layer's name: "hair", "hair2", "pullBack", "bangs".
std::string_view hairPartName(HairPart part);
// 17 for `hair` and `hair2`, 12 for `bangs`, 6 for `pullBack` (assets/DollContract.h).
int hairDesignCount(HairPart part);
// A new clip named after the part.
std::unique_ptr<stage::Clip> makeHair(HairPart part);

// Where the hair's designs lie in doll units, for framing previews (long styles reach y ~ 420).
inline constexpr stage::Rect kHairBox{-130, 0, 260, 430};
inline constexpr stage::Rect kBangsBox{-62, 10, 124, 100};

}  // namespace art
