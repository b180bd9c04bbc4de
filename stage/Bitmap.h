// Bitmap: a leaf that shows a Surface at one unit per pixel, smoothed or not.
#pragma once

#include <memory>

#include "stage/Graphics.h"
#include "stage/Node.h"
#include "stage/Surface.h"

namespace stage {

class Bitmap : public Node {
public:
    explicit Bitmap(std::shared_ptr<Surface> surface, Smoothing smoothing = Smoothing::Off);
    ~Bitmap() override;
    NodeKind kind() const override { return NodeKind::Bitmap; }

    const std::shared_ptr<Surface>& surface() const { return m_surface; }
    void setSurface(std::shared_ptr<Surface> surface);
    Smoothing smoothing() const { return m_smoothing; }
    void setSmoothing(Smoothing s);

    Rect localBounds() const override;  // 0, 0, surface width, surface height

private:
    std::shared_ptr<Surface> m_surface;
    Smoothing m_smoothing;
};

}  // namespace stage
