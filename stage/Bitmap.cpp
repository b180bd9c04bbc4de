/*
 * Keeps a surface's shower count in step with the bitmaps that hold it: one up on taking it, one
 * down on letting go.
 */
#include "stage/Bitmap.h"

namespace stage {

Bitmap::Bitmap(std::shared_ptr<Surface> surface, Smoothing smoothing)
    : m_surface(std::move(surface)), m_smoothing(smoothing)
{
    if (m_surface) m_surface->addShower(+1);
}

Bitmap::~Bitmap()
{
    if (m_surface) m_surface->addShower(-1);
}

void Bitmap::setSurface(std::shared_ptr<Surface> surface)
{
    if (surface == m_surface) return;
    // The old surface must be uncounted before the assignment below drops this bitmap's pointer to
    // it.
    if (m_surface) m_surface->addShower(-1);
    m_surface = std::move(surface);
    if (m_surface) m_surface->addShower(+1);
    invalidate();
}

void Bitmap::setSmoothing(Smoothing s)
{
    if (s == m_smoothing) return;
    m_smoothing = s;
    invalidate();
}

Rect Bitmap::localBounds() const
{
    if (!m_surface) return {};
    return {0, 0, double(m_surface->width()), double(m_surface->height())};
}

}  // namespace stage
