// Quiet layers: a container whose inside has not changed, and which has stood at the same place
// on the target (give or take whole pixels) and in the same colour for a few frames, is drawn
// from an image of itself while it stays so. A redrawn rectangle over a still panel, the doll's
// other layers round a re-tinted one, or a strip sliding by whole pixels then composite the
// still parts instead of painting their vectors again. The image is drawn at the node's own
// device position (its pixel grid is the target's, its colour transform is in it), so it shows
// the pixels drawing the node would, up to Cairo's rounding of layers composited in another
// order. Images are made in the prepare pass on the render thread, within a memory budget, and
// let go like kept group images. Peers: Renderer.cpp (prepare pass and tiles), Damage.cpp
// (notes what changed and what moved), Group.h (kept images of cached and filtered nodes).
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "stage/Node.h"
#include "stage/render/RenderContext.h"

namespace stage::render {

struct QuietImage {
    std::shared_ptr<Surface> image;  // trimmed to the pixels that are not transparent
    int x = 0, y = 0;      // the target pixel of the image's (0, 0) when it was made
    PixelRect reach;       // the target pixels it answers for then (transparent ones included)
    Matrix matrix;         // the node's matrix onto the target then
    ColorTransform color;  // its concatenated colour transform then
    std::vector<std::pair<std::weak_ptr<const Surface>, uint64_t>> sources;  // bitmaps drawn in it
    uint64_t madeAt = 0;   // the frame that made it
    uint64_t usedAt = 0;   // the last frame that drew it
    Node::RenderCache* owner = nullptr;  // the slot that holds it (and outlives it)
    QuietImage() = default;
    QuietImage(const QuietImage&) = delete;
    QuietImage& operator=(const QuietImage&) = delete;
    ~QuietImage();  // gives its bytes back to the budget
};

// The damage walk, for every container it walks: whether its inside changed this frame, where
// and in what colour it stands, the target area all it holds draws on (`drawn`), and how many
// leaves it paints (a container of kept images gains nothing from another image).
void noteQuiet(const Node& node, const Matrix& m, const ColorTransform& ct, bool changed, const Rect& drawn,
               size_t leaves);
// The prepare pass: true when the node is drawn from its quiet image this frame (made now if
// need be); the pass then need not look inside it.
bool prepareQuiet(RenderContext& ctx, const Node& node, const Matrix& m, const ColorTransform& ct);
// A frame's tile: draws the node from its quiet image when the prepare pass chose to.
bool drawQuiet(RenderContext& ctx, const Node& node, const Matrix& m);
// The bytes all quiet images hold now (tests and benchmarks read it).
size_t quietImageBytes();

}  // namespace stage::render
