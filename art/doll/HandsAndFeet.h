// The doll's hands and feet: the points of the skin's outline round the right hand (from the
// outer wrist round the fingertips and the thumb to the inner wrist) and round the right foot
// (from the calf round the toes back up to the inner calf), and the fine strokes that suggest
// fingers and toes. BodyArt.cpp runs the skin's outline through these points, so gloves and
// shoes can cut their edges from the same outline (flattened(skinRightHalf()), SkinEdge.h) and
// lie exactly on the hands and feet. The left side mirrors them. Peers: BodyArt.h,
// art/BodyTemplate.h (the anchors: hands 315 to 350 at x 85 to 100, ankles 560, soles 596).
#pragma once

#include <vector>

#include "art/kit/Path.h"

namespace art {

// Vertices of the skin's right outline where the hand and the foot begin and end.
inline constexpr Point kWristOuter{95.5, 314};
inline constexpr Point kWristInner{84.5, 318};
inline constexpr Point kCalfOuter{27, 522};
inline constexpr Point kCalfInner{12.5, 530};

// The smooth run from kWristOuter (exclusive) round the fingers and the thumb to kWristInner.
const std::vector<Point>& handPoints();
// The smooth run from kCalfOuter (exclusive) down the outer ankle, round the toes and up the
// instep to kCalfInner.
const std::vector<Point>& footPoints();

// The strokes that part the fingers and outline the thumb over the palm (right hand).
const std::vector<Path>& fingerLines();
// The strokes that part the toes and mark the ankle bones (right foot).
const std::vector<Path>& toeLines();

}  // namespace art
