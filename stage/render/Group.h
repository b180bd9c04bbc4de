// Offscreen groups: a node with filters, a bitmap cache or a bitmap mask is rendered on its
// own surface first (at its device scale, filters applied), then composited with its
// concatenated colour transform. A cacheAsBitmap node keeps that surface in its RenderCache
// and reuses it until the cache is stale or the device scale changes; so does a filtered
// node, whose filter output is kept the same way (filters cost far more than compositing
// their result). A kept image is trimmed to its pixels that are not transparent. Peers:
// Renderer.cpp, Masks.cpp (the bitmap mask uses the mask's group image), FilterPasses.h.
#pragma once

#include <memory>

#include "stage/render/RenderContext.h"

namespace stage {
class Surface;
}

namespace stage::render {

bool needsGroup(const Node& node);
// A filter list of colour matrices that only scale and offset red, green and blue, on a node
// whose own colour transform leaves alpha alone, changes each leaf's colour as a colour
// transform would: such a node is drawn without a group, its filters folded into the colour
// its content is drawn with (a doll lit by a backdrop keeps no image of itself). This is the
// colour the node's content is drawn with, given the node's concatenated colour `ct`.
ColorTransform contentColor(const Node& node, const ColorTransform& ct);
// Whether the node's kept image, fresh and at the scale of `m`, covers all of the node that can
// show on `view` (target pixels) under `m`; false when there is none.
bool keptImageServes(const Node& node, const Matrix& m, const Rect& view);
// Whether the node's group image is kept between frames: a bitmap cache or a filter output.
// Such a node is one picture to damage tracking; a change inside makes it stale.
bool keepsGroup(const Node& node);
// The node-space rectangle a group image of the node covers at device scale (sx, sy): its
// bounds grown by what its filters spread, in whole device pixels. Empty when nothing shows.
Rect groupArea(const Node& node, double sx, double sy);
// The node's group image (identity colour at the node, filters applied) for the matrix `m`
// (node space -> target), from its cache when fresh; `toTarget` receives the matrix from
// image pixels to the target. Null when the node has nothing to show at that scale.
std::shared_ptr<Surface> groupImage(RenderContext& ctx, const Node& node, const Matrix& m, Matrix* toTarget);
// The box round the image's pixels that are not transparent, grown by 2 pixels (so smoothed
// drawing samples the same transparent edge), in the image's pixels; empty when all are clear.
PixelRect visibleBox(const Surface& image);
// A copy of that box of the image.
std::shared_ptr<Surface> cropped(const Surface& image, const PixelRect& box);
// Frames drawn so far by any renderer of the program; kept images note the last that used them.
uint64_t frameSerial();
void nextFrameSerial();
// Lets go of the kept images under `root` that no frame has drawn or made for a while; they are
// made again if they show again. Every few frames is enough.
void releaseUnusedImages(const Node& root);
// Paints the group image with the colour transform `ct`.
void compositeGroup(RenderContext& ctx, const Node& node, const Matrix& m, const ColorTransform& ct);

}  // namespace stage::render
