// Capture: a subtree drawn in its own coordinates (see Capture.h) over a surface's pixels.
#include "stage/Capture.h"

#include "stage/Surface.h"
#include "stage/render/Renderer.h"

namespace stage {

void drawInto(Surface& target, const Node& node, const Matrix& matrix) { render::drawSubtree(node, target, matrix); }

std::shared_ptr<Surface> capture(const Node& node, int width, int height, const Matrix& matrix)
{
    auto out = Surface::create(width, height);
    drawInto(*out, node, matrix);
    return out;
}

std::shared_ptr<Surface> captureOnWhite(const Node& node, int width, int height, const Matrix& matrix)
{
    auto out = Surface::create(width, height);
    out->fill(Rgba{255, 255, 255, 255});
    drawInto(*out, node, matrix);
    return out;
}

}  // namespace stage
