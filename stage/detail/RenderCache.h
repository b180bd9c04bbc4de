// The renderer's per-node cache slot (bitmap cache of a cacheAsBitmap subtree, and whatever
// else the renderer keeps per node). Node::invalidate() sets `stale` on this node's slot and
// on the slots of its cached ancestors; the renderer rebuilds a stale cache when it next draws.
// Internal to the runtime: game code never includes stage/detail/.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "stage/ColorTransform.h"
#include "stage/Geometry.h"
#include "stage/Node.h"

namespace stage {

class Surface;
namespace render {
struct FrameMemory;
struct ShapePaths;
struct QuietImage;
}

struct Node::RenderCache {
    bool stale = true;
    // Bitmap cache of the subtree: the surface, the node-space rectangle it covers, and the
    // device scale (the node's concatenated scale) it was rendered at.
    std::shared_ptr<Surface> surface;
    Rect area;
    // The node-space rectangle the image answers for (`area` is less where transparent edges
    // were trimmed), and the one it would were it not cut to what its view can show (a
    // backdrop wider than the display keeps only the display's part).
    Rect coveredArea, fullArea;
    double scaleX = 0, scaleY = 0;
    // The scale the surface holds: the device scale, unless that would make it too big.
    double renderScaleX = 0, renderScaleY = 0;
    // Pixel (0, 0) of the surface sits at (originX, originY) of node space scaled by the
    // render scale; whole pixels, so an unscaled, unrotated node composites without resampling.
    int originX = 0, originY = 0;
    // The bitmap surfaces drawn into the cache and their generations then: pixels written
    // into one of them later (Surface::markChanged) make the cache stale too.
    std::vector<std::pair<std::weak_ptr<const Surface>, uint64_t>> sources;
    // How many times the subtree has been rendered into `surface` (tests and benchmarks read it).
    uint64_t builds = 0;
    // The frame (render::frameSerial) that last drew or made the image: one not drawn for a
    // while (a hidden screen, a cache inside another kept image) gives its memory back.
    uint64_t lastDrawn = 0;
    // What makes a container a quiet layer (render/QuietLayers.h): the frames it last changed
    // inside and last stood elsewhere (other than by whole pixels) or in another colour, the
    // last frame it was walked, what it drew on, the place and colour then, its image, and the
    // frame whose tiles draw it from that image.
    uint64_t changedAt = 0, placedAt = 0, walkedAt = 0, quietFrame = 0;
    Rect drawnArea;  // the target area the container's inside drew on at that walk
    size_t drawnLeaves = 0;  // and how many leaves it painted
    Matrix placedMatrix;
    ColorTransform placedColor;
    std::shared_ptr<render::QuietImage> quiet;
    // On a shape: its drawing as ready Cairo paths, rebuilt when the node reports a change.
    std::shared_ptr<render::ShapePaths> paths;
    // On the root of a rendered tree: what the last frame drew, for redrawing only what changed.
    std::shared_ptr<render::FrameMemory> frame;
};

}  // namespace stage
