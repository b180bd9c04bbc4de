// The doll's `body`: skin fill `shapes`, `shade` (one frame per brow design), outline `lines`,
// the untinted `underwear` (UnderwearArt.h), then the face (`freckles`, `blush`, `lips`, `eyes`, `brows`) and the skin's own
// `draggieContainer` on top. The skin outline is one symmetric silhouette drawn on the body
// template (art/BodyTemplate.h). Peers: FaceArt.h, HairArt.h, DollArt.cpp.
#pragma once

#include <memory>

#include "art/BodyTemplate.h"
#include "art/kit/Path.h"
#include "stage/Clip.h"
#include "stage/Graphics.h"

namespace art {

// A run of the skin's right outline that clothing meets, named by its upper and lower end; both
// ends are vertices of the outline, so SkinEdge.h can cut the run out of it exactly.
struct SkinRun {
    Point top, bottom;
};
inline constexpr SkinRun kShoulderSlope{{14.5, 170}, {54, 181}};  // neck to shoulder
inline constexpr SkinRun kTorsoSide{{53.5, 205}, {33, 445}};      // armpit, waist, hip, knee
inline constexpr SkinRun kInnerThigh{{0, body::kCrotch}, {13, 445}};       // crotch to knee

std::unique_ptr<stage::Clip> makeBody();

// The right half of the skin's outline, from the top of the head round to the crotch.
const Path& skinRightHalf();

// The skin's silhouette as one filled path (also the reference other pieces are drawn against).
const stage::GraphicsData& skinSilhouette();

}  // namespace art
