// The hair designs by frame, as the four drawings of one layer (HairDrawing.h). Defined in
// HairStyles.cpp (the 17 hairstyles, front and back) and HairExtras.cpp (bangs, pull-backs).
#pragma once

#include <cstddef>

#include "art/doll/HairDrawing.h"

namespace art::hair {

inline constexpr size_t kHairstyleRows = 17;

Design hairstyle(int frame, bool front);  // front: `hair`; otherwise `hair2`
Design bangs(int frame);
Design pullBack(int frame);

}  // namespace art::hair
