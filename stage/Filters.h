// The four filters, as plain values. A node's filter list is a std::vector<Filter>; copying a
// list copies the filters. quality = number of box-blur passes (1 to 3 is usual).
#pragma once

#include <array>
#include <variant>
#include <vector>

#include "stage/Geometry.h"

namespace stage {

enum class Knockout { No, Yes };
enum class Inner { No, Yes };

struct BlurFilter {
    double blurX = 4, blurY = 4;
    int quality = 1;
    friend bool operator==(const BlurFilter&, const BlurFilter&) = default;
};

struct GlowFilter {
    Rgba color = Rgba::fromHex(0xff0000);
    double alpha = 1;  // 0..1
    double blurX = 6, blurY = 6;
    double strength = 2;
    int quality = 1;
    Inner inner = Inner::No;
    Knockout knockout = Knockout::No;
    friend bool operator==(const GlowFilter&, const GlowFilter&) = default;
};

struct DropShadowFilter {
    double distance = 4;
    double angle = 45;  // degrees, 0 = to the right, 90 = down
    Rgba color = Rgba::fromHex(0x000000);
    double alpha = 1;
    double blurX = 4, blurY = 4;
    double strength = 1;
    int quality = 1;
    Inner inner = Inner::No;
    Knockout knockout = Knockout::No;
    bool hideObject = false;
    friend bool operator==(const DropShadowFilter&, const DropShadowFilter&) = default;
};

// 4 x 5 row-major matrix over unpremultiplied RGBA in 0..255; the fifth column is an offset.
struct ColorMatrixFilter {
    std::array<double, 20> matrix = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    friend bool operator==(const ColorMatrixFilter&, const ColorMatrixFilter&) = default;
};

using Filter = std::variant<BlurFilter, GlowFilter, DropShadowFilter, ColorMatrixFilter>;
using FilterList = std::vector<Filter>;

}  // namespace stage
