// Shapes of the art: a drawing made once and shared by every node that shows it, and a named
// shape showing one.
#pragma once

#include <memory>
#include <string>

#include "stage/Graphics.h"
#include "stage/Shape.h"

namespace art {

inline std::shared_ptr<const stage::GraphicsData> sharedDrawing(stage::GraphicsData drawing)
{
    return std::make_shared<const stage::GraphicsData>(std::move(drawing));
}

inline std::unique_ptr<stage::Shape> shapeNamed(std::string name, stage::GraphicsData drawing, double alpha = 1)
{
    auto shape = std::make_unique<stage::Shape>(sharedDrawing(std::move(drawing)));
    shape->setName(std::move(name));
    if (alpha != 1) shape->setAlpha(alpha);
    return shape;
}

}  // namespace art
