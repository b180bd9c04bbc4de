// Where tops, their lower parts and sleeves lie on the body: runs of the skin's outline moved out
// by a garment's ease, the torso's side loosened towards a straight drape, and cuts square across
// the arm. Every edge that follows the body is taken from the skin's own outline (SkinEdge.h),
// so a side seam or a sleeve keeps the same distance from the skin at every zoom. Right side
// only (x >= 0); the pieces mirror it. Peers: art/doll/SkinEdge.h, GarmentPiece.h.
#pragma once

#include <functional>
#include <vector>

#include "art/doll/BodyArt.h"
#include "art/doll/SkinEdge.h"

namespace art::wardrobe {

// Runs of the skin's right outline along the arm; both ends are vertices of the outline.
inline constexpr SkinRun kOuterArm{{14.5, 170}, {98.3, 342.2}};  // neck, shoulder, outer arm, little finger
inline constexpr SkinRun kInnerArm{{53.5, 205}, {88.5, 342.2}};  // armpit, inner arm, thumb, index finger
inline constexpr SkinRun kShoulderCap{{14.5, 170}, {69.5, 202}};  // neck over the shoulder's round

// Fabric lies this close over the top of the shoulder, whatever its ease elsewhere.
inline constexpr double kShoulderEase = 1.2;

// The armpit, where the inner arm meets the side of the torso.
inline constexpr Point kArmpit = kTorsoSide.top;

// How far a garment's edge stands off the skin, by height.
using Ease = std::function<double(double y)>;

// The part of `run` from height y0 down to y1, every point moved ease(y) out of the skin along
// the outline's normal (away from the limb or the torso the run bounds).
std::vector<Point> eased(SkinRun run, double y0, double y1, const Ease& ease);
std::vector<Point> eased(SkinRun run, double y0, double y1, double ease);

// The height of the top of the shoulder (neck to the shoulder's round) at x.
double shoulderY(double x);
// The point over the shoulder at x, `ease` above the skin.
Point onShoulder(double x, double ease);

// The torso's side from y0 down to y1, `ease` off the skin; `loose` (0..1) hangs it that far
// towards the straight line between its ends wherever that line is wider, as a loose knit
// drapes from the bust instead of following the waist.
std::vector<Point> torsoSide(double y0, double y1, double ease, double loose = 0);
// The one point of that side at height y.
Point sideAt(double y, double ease);

// A cut square across the arm at height y: the line through the middle of the arm there, at
// right angles to the arm. `along` points down the arm, `across` out of the body.
struct ArmCut {
    Point centre, along, across;
};
ArmCut armCut(double y);

// Signed distance of p below the cut, along the arm.
double below(const ArmCut& cut, Point p);
// The points of `edge` (running down the arm) above the cut, ending on it.
std::vector<Point> above(const std::vector<Point>& edge, const ArmCut& cut);
// The points of `edge` below the cut, starting on it.
std::vector<Point> beneath(const std::vector<Point>& edge, const ArmCut& cut);

// Small point arithmetic for drawing along these edges.
inline Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
Point lerp(Point a, Point b, double t);
// The points reversed (an edge walked back up).
std::vector<Point> backwards(std::vector<Point> points);
// Every point moved by `by`.
std::vector<Point> shifted(std::vector<Point> points, Point by);

}  // namespace art::wardrobe
