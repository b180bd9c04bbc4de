// Shape: a leaf that draws a vector drawing. The drawing is shared between instances made from
// the same art, and between shapes given equal drawings (copy on write), so a thousand
// swatches cost one drawing.
#pragma once

#include <memory>

#include "stage/Graphics.h"
#include "stage/Node.h"

namespace stage {

class Shape : public Node {
public:
    Shape();
    explicit Shape(std::shared_ptr<const GraphicsData> graphics);
    ~Shape() override;
    NodeKind kind() const override { return NodeKind::Shape; }

    const GraphicsData& graphics() const { return *m_graphics; }
    const std::shared_ptr<const GraphicsData>& sharedGraphics() const { return m_graphics; }
    GraphicsData readGraphicsData() const { return *m_graphics; }  // a copy to change
    void setGraphicsData(GraphicsData data);
    void setGraphics(std::shared_ptr<const GraphicsData> graphics);
    // Edits in place (copies first when shared) and invalidates.
    GraphicsData& editGraphics();

    Rect localBounds() const override;
    // Goes up with every change of the drawing, so what is made from it (the renderer's
    // paths) knows when to be made again; a move or a new colour leaves it.
    uint64_t drawingVersion() const { return m_drawingVersion; }

private:
    std::shared_ptr<const GraphicsData> m_graphics;
    uint64_t m_drawingVersion = 0;
    bool m_ownsDrawing = false;  // the drawing is this shape's own copy, made by editGraphics()
};

}  // namespace stage
