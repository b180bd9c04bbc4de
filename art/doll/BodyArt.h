// The doll's `body`: skin fill `shapes`, `shade` (one frame per brow design), outline `lines`,
// then the face (`freckles`, `blush`, `lips`, `eyes`, `brows`) and the skin's own
// `draggieContainer` on top. The skin outline is one symmetric silhouette drawn on the body
// template (art/BodyTemplate.h). Peers: FaceArt.h, HairArt.h, DollArt.cpp.
#pragma once

#include <memory>

#include "stage/Clip.h"
#include "stage/Graphics.h"

namespace art {

std::unique_ptr<stage::Clip> makeBody();

// The skin's silhouette as one filled path (also the reference other pieces are drawn against).
const stage::GraphicsData& skinSilhouette();

}  // namespace art
