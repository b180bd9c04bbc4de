// Shape: a shared drawing, copied on first write.
#include "stage/Shape.h"

namespace stage {

namespace {
const std::shared_ptr<const GraphicsData>& emptyDrawing()
{
    static const auto empty = std::make_shared<const GraphicsData>();
    return empty;
}
}  // namespace

Shape::Shape() : m_graphics(emptyDrawing()) {}

Shape::Shape(std::shared_ptr<const GraphicsData> graphics) : m_graphics(graphics ? std::move(graphics) : emptyDrawing()) {}

Shape::~Shape() = default;

void Shape::setGraphicsData(GraphicsData data)
{
    if (*m_graphics == data) return;
    m_graphics = std::make_shared<const GraphicsData>(std::move(data));
    ++m_drawingVersion;
    invalidate();
}

void Shape::setGraphics(std::shared_ptr<const GraphicsData> graphics)
{
    if (!graphics) graphics = emptyDrawing();
    if (graphics == m_graphics) return;
    m_graphics = std::move(graphics);
    ++m_drawingVersion;
    invalidate();
}

// Other instances sharing the drawing keep theirs (EditGraphicsCopiesShared).
GraphicsData& Shape::editGraphics()
{
    if (m_graphics.use_count() > 1 || m_graphics == emptyDrawing())
        m_graphics = std::make_shared<const GraphicsData>(*m_graphics);
    ++m_drawingVersion;
    invalidate();
    return const_cast<GraphicsData&>(*m_graphics);
}

Rect Shape::localBounds() const { return m_graphics->bounds(); }

}  // namespace stage
