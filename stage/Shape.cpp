// Shape: a shared drawing, copied on first write. Drawings given to a shape go through the
// table of shared drawings (detail/SharedDrawings.h), so equal ones are held once.
#include "stage/Shape.h"

#include "stage/detail/SharedDrawings.h"

namespace stage {

namespace {
const std::shared_ptr<const GraphicsData>& emptyDrawing()
{
    static const auto empty = std::make_shared<const GraphicsData>();
    return empty;
}
}  // namespace

Shape::Shape() : m_graphics(emptyDrawing()) {}

Shape::Shape(std::shared_ptr<const GraphicsData> graphics)
    : m_graphics(graphics ? detail::sharedEqual(std::move(graphics)) : emptyDrawing())
{
}

Shape::~Shape() = default;

void Shape::setGraphicsData(GraphicsData data)
{
    if (*m_graphics == data) return;
    m_graphics = detail::sharedEqual(std::make_shared<const GraphicsData>(std::move(data)));
    m_ownsDrawing = false;
    ++m_drawingVersion;
    invalidate();
}

void Shape::setGraphics(std::shared_ptr<const GraphicsData> graphics)
{
    if (!graphics) graphics = emptyDrawing();
    else graphics = detail::sharedEqual(std::move(graphics));
    if (graphics == m_graphics) return;
    m_graphics = std::move(graphics);
    m_ownsDrawing = false;
    ++m_drawingVersion;
    invalidate();
}

// Other instances sharing the drawing keep theirs (EditGraphicsCopiesShared). A drawing from
// the shared table is never written in place, even when this shape is its last holder: another
// shape could be handed it while the caller still writes through the reference.
GraphicsData& Shape::editGraphics()
{
    if (!m_ownsDrawing || m_graphics.use_count() > 1) {
        m_graphics = std::make_shared<const GraphicsData>(*m_graphics);
        m_ownsDrawing = true;
    }
    ++m_drawingVersion;
    invalidate();
    return const_cast<GraphicsData&>(*m_graphics);
}

Rect Shape::localBounds() const { return m_graphics->bounds(); }

}  // namespace stage
