// The doll's body template: the anchor points of every piece, in doll units (origin at the top
// centre, x -200..200, y 0..600). x is the right side; the left side mirrors it. Every garment,
// hairstyle and accessory is drawn against these numbers, so a hem, a waistband and a cuff all
// meet the body in the same place. Peers: art/kit/ (drawing), art/doll/ (the doll itself).
#pragma once

#include "stage/Geometry.h"

namespace art::body {

using stage::Point;

// Head and face
inline constexpr double kHeadTop = 25;       // hair may rise to about 5
inline constexpr double kHairTop = 5;
inline constexpr double kHeadHalfWidth = 50; // the skull at the temples
inline constexpr double kCheekHalfWidth = 46;
inline constexpr double kEyeLine = 95;
inline constexpr double kEyeX = 22;          // eye centres at x = +-22
inline constexpr double kBrowLine = 76;
inline constexpr double kNoseTip = 120;
inline constexpr double kMouth = 135;
inline constexpr double kChin = 152;
inline constexpr double kEarX = 52;
inline constexpr double kEarTop = 100;
inline constexpr double kEarBottom = 125;    // the lobe: earrings hang from here
inline constexpr Point kEarLobe{51, 124};

// Neck and torso
inline constexpr double kNeckTop = 152;
inline constexpr double kNeckBottom = 178;
inline constexpr double kNeckX = 14;
inline constexpr Point kShoulder{58, 180};
inline constexpr Point kBust{40, 215};
inline constexpr Point kWaist{33, 270};
inline constexpr Point kHip{52, 312};
inline constexpr double kCrotch = 335;

// Legs and feet
inline constexpr Point kKnee{24, 445};
inline constexpr Point kAnkle{16, 560};
inline constexpr double kSole = 596;
inline constexpr double kToeX = 26;

// Arms: they hang a little away from the body
inline constexpr Point kElbow{78, 255};
inline constexpr Point kWrist{90, 315};
inline constexpr double kHandTop = 315;
inline constexpr double kHandBottom = 350;
inline constexpr double kHandInnerX = 85;
inline constexpr double kHandOuterX = 100;

// Mirror image of a right-side anchor.
constexpr Point left(Point p) { return {-p.x, p.y}; }

}  // namespace art::body
