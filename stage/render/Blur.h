// Box blur over planes of 8-bit values: `passes` passes of a box `boxX` pixels wide along
// rows and `boxY` tall along columns; a box of 1 leaves the plane alone. Edges read as 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace stage::render {

struct Plane {
    int width = 0, height = 0;
    std::vector<uint8_t> values;  // row-major
    uint8_t& at(int x, int y) { return values[size_t(y) * width + x]; }
    uint8_t at(int x, int y) const { return values[size_t(y) * width + x]; }
};

void boxBlur(Plane& plane, int boxX, int boxY, int passes);
// The box width in pixels for a blur amount in node units at a device scale.
int boxWidth(double blur, double scale);
// How far `passes` boxes of width `box` spread a value.
int blurSpread(int box, int passes);

}  // namespace stage::render
