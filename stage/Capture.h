// Capture: drawing a subtree into a surface "in its own coordinates": the node's own
// transform, colour transform and visibility are not applied, its descendants' are, and
// hidden descendants are not drawn. `matrix` then maps the node's space onto the surface.
// Draws over what the surface holds (blending), so a capture onto white yields opaque pixels.
#pragma once

#include <memory>

#include "stage/Geometry.h"

namespace stage {

class Node;
class Surface;

void drawInto(Surface& target, const Node& node, const Matrix& matrix = {});
// A new transparent surface of width x height with the node drawn in.
std::shared_ptr<Surface> capture(const Node& node, int width, int height, const Matrix& matrix = {});
// The same over opaque white (the sampling surface of the colour strips).
std::shared_ptr<Surface> captureOnWhite(const Node& node, int width, int height, const Matrix& matrix = {});

}  // namespace stage
