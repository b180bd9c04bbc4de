// The face's styled layers with all their designs, in doll units at their body-template places
// (eyes on the eye line y 95, lips at y 135). The doll's `body` holds them, and the face panel's
// previews are made from the same functions, so a preview is the doll's own design. Each call
// makes a new clip stopped on frame 1; the drawings are built once and shared.
// Peers: HairArt.h, BodyArt (the skin), art/kit/.
#pragma once

#include <memory>
#include <string>

#include "stage/Clip.h"
#include "stage/Geometry.h"

namespace art {

// `brows`: one frame per brow design (assets::doll::kBrowDesigns).
std::unique_ptr<stage::Clip> makeBrows(std::string name = "brows");
// `shade`: the skin's shading, one frame per brow design (it follows the brows).
std::unique_ptr<stage::Clip> makeShade(std::string name = "shade");
// `eyes`: a clip holding `whites`, `colours`, `lids`, `shadow`, `lines`, `liner`, `lashes`
// (back to front), each with one frame per eye design. Liner and shadow start shown at a soft
// opacity.
std::unique_ptr<stage::Clip> makeEyes(std::string name = "eyes");
// `lips`: a clip holding `colours`, `teeth`, `lines`, `shine`, one frame per lip design.
std::unique_ptr<stage::Clip> makeLips(std::string name = "lips");
// `freckles` and `blush`: 3 frames each, frame 1 none.
std::unique_ptr<stage::Clip> makeFreckles(std::string name = "freckles");
std::unique_ptr<stage::Clip> makeBlush(std::string name = "blush");

// Where each feature's designs lie in doll units, for framing previews.
inline constexpr stage::Rect kBrowsBox{-44, 64, 88, 26};
inline constexpr stage::Rect kEyesBox{-48, 68, 96, 48};
inline constexpr stage::Rect kLipsBox{-18, 124, 36, 22};
inline constexpr stage::Rect kFaceBox{-58, 20, 116, 140};

}  // namespace art
