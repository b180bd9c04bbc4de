// Containers and clips: their children, back (index 0) to front, each through the base
// routine; as mask geometry, the union of their visible children's geometry.
#include "stage/Container.h"
#include "stage/render/RenderContext.h"

namespace stage::render {

void drawContainer(RenderContext& ctx, const Container& c, const Matrix& m, const ColorTransform& ct)
{
    for (const auto& child : c.children()) drawNode(ctx, *child, m, ct);
}

void addContainerMask(cairo_t* cr, const Container& c, const Matrix& m)
{
    for (const auto& child : c.children()) {
        if (!child->visible()) continue;
        addMaskGeometry(cr, *child, m * child->matrix());
    }
}

}  // namespace stage::render
