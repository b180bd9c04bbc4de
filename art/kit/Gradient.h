// Smooth gradients as bitmap fills: a ramp of colours (with alpha) baked once into a small
// image and stretched over a path, smoothed, with the end colours running on past the ends.
// A solid tint recolours every pixel of a bitmap fill and keeps its alpha, so a gradient of
// alpha alone (a soft shade, a glow) darkens or lights in whatever colour its layer is tinted.
// The flat steps of stacked translucent shapes show as bands when zoomed in; these do not.
// Peers: Path.h (the paths filled), Palette.h (colours).
#pragma once

#include <vector>

#include "art/kit/Path.h"
#include "stage/Graphics.h"

namespace art {

struct GradientStop {
    double at;  // 0..1 along the gradient, increasing from stop to stop
    stage::Rgba colour;
};
using Gradient = std::vector<GradientStop>;

// `p` filled with a gradient from `from` (position 0) to `to` (position 1), constant across.
void fillLinear(stage::GraphicsData& g, const Path& p, Point from, Point to, const Gradient& stops);
// `p` filled with an elliptical gradient: position 0 at `centre`, 1 on the ellipse of radii
// rx and ry around it and beyond.
void fillRadial(stage::GraphicsData& g, const Path& p, Point centre, double rx, double ry, const Gradient& stops);

// The colour of the gradient at position t (clamped to the end stops).
stage::Rgba colourAt(const Gradient& stops, double t);

// A gradient of one colour whose alpha runs through `alphas` at evenly spaced positions.
Gradient fade(stage::Rgba colour, std::initializer_list<double> alphas);

}  // namespace art
