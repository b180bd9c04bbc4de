// Mask geometry by kind: what a node covers when it is used as a vector mask.
#include "stage/Bitmap.h"
#include "stage/Container.h"
#include "stage/Shape.h"
#include "stage/Text.h"
#include "stage/render/RenderContext.h"

namespace stage::render {

// `m` must already include the node's own matrix: addContainerMask multiplies in each child's
// before calling back here. The node's own visibility is not tested.
void addMaskGeometry(cairo_t* cr, const Node& node, const Matrix& m)
{
    switch (node.kind()) {
    case NodeKind::Shape: addShapeMask(cr, static_cast<const Shape&>(node), m); break;
    case NodeKind::Bitmap: addBitmapMask(cr, static_cast<const Bitmap&>(node), m); break;
    case NodeKind::Text: addTextMask(cr, static_cast<const Text&>(node), m); break;
    case NodeKind::Container:
    case NodeKind::Clip: addContainerMask(cr, static_cast<const Container&>(node), m); break;
    }
}

void prepareMaskGeometry(const Node& node)
{
    // Called only for its side effect: the bounds are kept with the shape's prepared paths, so
    // measuring here builds both before tiles read them.
    if (node.kind() == NodeKind::Shape) (void)shapeBounds(static_cast<const Shape&>(node));
    // Hidden children are skipped just as addContainerMask skips them, so both walks reach the
    // same shapes.
    if (auto* c = dynamic_cast<const Container*>(&node))
        for (const auto& child : c->children())
            if (child->visible()) prepareMaskGeometry(*child);
}

}  // namespace stage::render
