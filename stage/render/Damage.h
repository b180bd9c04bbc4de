// Damage: which parts of the display changed since the last frame, so a frame redraws only
// those. Each frame the tree is walked as drawNode() would draw it, recording per drawn item
// (a leaf, or a group drawn as one picture) its node, concatenated matrix and colour, a
// signature of its content, whether the node reported a change (its RenderCache slot went
// stale) and its bounds on the target. Comparing with the last frame's records gives the
// damaged rectangles: both places of anything that changed, moved, appeared or went away.
// Anything the comparison cannot vouch for (a new target, pixels written by someone else, a
// change of stacking order) redraws the whole frame. Peers: Renderer.cpp (renderFrame),
// Group.h (group bounds).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "stage/render/RenderContext.h"

namespace stage {
class Surface;
class Container;
}  // namespace stage

namespace stage::render {

struct DamageRecord {
    uintptr_t key;  // the node, with the low bit set for its mask's record
    Matrix matrix;
    ColorTransform color;
    uint64_t signature;
    bool changed;
    Rect bounds;  // on the target, whole pixels
    // A bitmap-cached node's build count: a rebuild outside the frame (by a capture) shows.
    uint64_t builds = 0;
};

// What the renderer keeps between frames for one root (held in the root's RenderCache).
struct FrameMemory {
    const Surface* target = nullptr;
    uint64_t targetGeneration = 0;
    int width = 0, height = 0;
    double density = 1;  // target pixels per unit of the root's space
    std::vector<DamageRecord> records;
    // The last frame's damaged area in pixels, or -1 when it was drawn whole (tests read it).
    double lastDamagedArea = -1;
    std::vector<Rect> lastDamage;  // the rectangles redrawn by the last partial frame
};

// Each recorded node's bounds on the target, for culling.
using RecordedBounds = std::unordered_map<const Node*, Rect>;
RecordedBounds boundsOf(const std::vector<DamageRecord>& records);

// The culling set of one tile of a frame: the rectangles it draws, and the recorded bounds.
// A node without a record (a container) is never culled: its children are.
struct DamageClip {
    std::vector<Rect> rects;
    const RecordedBounds* bounds = nullptr;
    bool intersects(const Node& node) const;
};

// This frame's records for the tree under `root`, drawn through `base` onto a target whose
// pixels are `view`.
std::vector<DamageRecord> recordFrame(const Container& root, const Matrix& base, const Rect& view,
                                      std::vector<const Node*>& walked);
// The rectangles to redraw going from `before` to `now`; none when the stacking order
// changed (the caller then draws everything).
std::optional<std::vector<Rect>> damageBetween(const std::vector<DamageRecord>& before, const std::vector<DamageRecord>& now);
// After drawing: the build counts of the caches the frame (re)built, and the areas of the kept
// images it made (recorded whole before they were made), so the next frame compares like with
// like.
void noteBuilds(std::vector<DamageRecord>& records, const Rect& view);
// Every walked node's change is now on the target: its stale flag is cleared (bitmap-cached
// nodes keep theirs: their own rebuild clears it).
void acknowledgeChanges(const std::vector<const Node*>& walked);

}  // namespace stage::render
