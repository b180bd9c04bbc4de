// The screen layout of mainScene as data: which value each top-level element takes in each
// device class, the values common to all classes, and the splash sizing of the second frame.
// A row names an element and one of its properties and gives a formula per device class; a
// missing formula means the value the art placed is left alone. Rows are applied in order, and
// a formula may read what earlier rows set (the backdrop's scale s, the splash's scale), so
// the rows read like the layout tables they come from. Peers: shell/MainScene.cpp (applies
// them on frames 2 and 3), core/DeviceClass.h.
#pragma once

#include <string_view>
#include <vector>

#include "core/DeviceClass.h"

namespace stage { class Container; }

namespace poppet::layout {

enum class Property { X, Y, Scale };

// What a formula sees: the display size and the element values as laid out so far.
class Screen {
public:
    Screen(const stage::Container& scene, double width, double height) : m_scene(scene), W(width), H(height) {}
    double value(std::string_view child, Property property) const;
    double scaleOf(std::string_view child) const { return value(child, Property::Scale); }
    double s() const;  // the backdrop's scale

private:
    const stage::Container& m_scene;

public:
    const double W, H;
};

using Formula = double (*)(const Screen&);

struct Row {
    std::string_view child;
    Property property;
    Formula tablet, tall, standard;  // null: as placed
};

// The class-specific layout, then the common one, both applied on the third frame.
const std::vector<Row>& classLayout();
const std::vector<Row>& commonLayout();
// The splash as the second frame sizes it.
const std::vector<Row>& splashSizing();

// Applies the rows in order to the named children of the scene. Elements the scene lacks are
// skipped (the backdrop panel is optional).
void apply(const std::vector<Row>& rows, stage::Container& scene, DeviceClass deviceClass, double width,
           double height);

}  // namespace poppet::layout
