// The renderer: draws a tree with Cairo. Stage::renderIfNeeded calls renderFrame; Capture.cpp
// calls drawSubtree. Everything that touches Cairo for drawing lives in stage/render/.
#pragma once

#include "stage/Geometry.h"

namespace stage {

class Node;
class Container;
class Surface;

namespace render {

// Clears the target and draws the root and everything under it at `density` target pixels
// per unit of the root's space (the display's points), in tiles on up to `threads` threads.
// Only what changed since the last frame on the same target is drawn again.
void renderFrame(const Container& root, Surface& target, double density = 1, int threads = 1);
// Draws the whole tree anew over the target, as renderFrame would draw it whole, reading and
// keeping no group image and remembering nothing: the reference that partial frames and
// kept images are tested against.
void drawFresh(const Container& root, Surface& target, double density = 1);
// Draws the whole tree over the target on this thread the way a frame was drawn before the
// renderer kept images of its own: bitmap caches the tree asked for are used (and kept), every
// other group and filter is made anew, and no still layer is drawn from an image. The cost of
// drawing the screen: the yardstick the benchmarks measure interactions against.
void drawWhole(const Container& root, Surface& target, double density = 1);
// Draws `node` in its own coordinates (own transform, colour transform and visibility not
// applied; descendants' applied), mapped by `matrix`, over what the target holds.
void drawSubtree(const Node& node, Surface& target, const Matrix& matrix);

}  // namespace render
}  // namespace stage
