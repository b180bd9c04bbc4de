// Colour transform as arithmetic: identity by default, an identity test, and the concatenation
// rule as operator*. A leaf's paint goes through the product of every transform from the root.
#pragma once

#include <algorithm>
#include <cmath>

#include "stage/Geometry.h"

namespace stage {

struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;  // -255..255

    // A solid tint: RGB multipliers 0, RGB offsets the colour; alpha left as given.
    static ColorTransform solid(Rgba c, double alphaMultiplier = 1)
    {
        ColorTransform t;
        t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 0;
        t.redOffset = c.r; t.greenOffset = c.g; t.blueOffset = c.b;
        t.alphaMultiplier = alphaMultiplier;
        return t;
    }
    // Keeps this transform's alpha terms and makes its RGB a solid colour.
    ColorTransform withSolidColor(Rgba c) const
    {
        ColorTransform t = *this;
        t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 0;
        t.redOffset = c.r; t.greenOffset = c.g; t.blueOffset = c.b;
        return t;
    }

    bool isIdentity() const { return *this == ColorTransform{}; }

    // parent * child: multipliers multiply; the child's offset is scaled by the parent's
    // multiplier and added to the parent's offset.
    ColorTransform operator*(const ColorTransform& child) const
    {
        ColorTransform r;
        r.redMultiplier = redMultiplier * child.redMultiplier;
        r.greenMultiplier = greenMultiplier * child.greenMultiplier;
        r.blueMultiplier = blueMultiplier * child.blueMultiplier;
        r.alphaMultiplier = alphaMultiplier * child.alphaMultiplier;
        r.redOffset = child.redOffset * redMultiplier + redOffset;
        r.greenOffset = child.greenOffset * greenMultiplier + greenOffset;
        r.blueOffset = child.blueOffset * blueMultiplier + blueOffset;
        r.alphaOffset = child.alphaOffset * alphaMultiplier + alphaOffset;
        return r;
    }

    // Applies to one unpremultiplied colour, clamped to 0..255.
    Rgba apply(Rgba c) const
    {
        auto ch = [](double v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); };
        return {ch(c.r * redMultiplier + redOffset), ch(c.g * greenMultiplier + greenOffset),
                ch(c.b * blueMultiplier + blueOffset), ch(c.a * alphaMultiplier + alphaOffset)};
    }

    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

}  // namespace stage
