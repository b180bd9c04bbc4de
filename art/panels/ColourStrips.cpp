#include "art/panels/ColourStrips.h"

#include <algorithm>

#include "art/kit/Palette.h"
#include "art/kit/Shapes.h"
#include "art/kit/SwatchChip.h"
#include "stage/Shape.h"

namespace art::strips {

namespace {

// Where the fill ends and the corner in the line colour begins along the top edge: pixel
// (18, 0) lies wholly inside the corner, pixel (0, 0) wholly inside the fill.
constexpr double kCornerStart = 15;
constexpr double kCornerDrop = kSwatchRight - kCornerStart;
constexpr double kRound = 10;

stage::GraphicsData chip(SwatchColours c)
{
    return swatchChip(c.fill, c.line, {-kSwatchLeft, kSwatchRight, kSwatchHeight, kRound, kCornerDrop, 2, 1});
}

}  // namespace

Rgba outlineOf(Rgba fill)
{
    // Darker by a third, then pushed a little away from grey.
    Rgba d = darker(fill, 0.34);
    double mean = (d.r + d.g + d.b) / 3.0;
    auto push = [mean](uint8_t v) { return uint8_t(std::clamp(mean + (v - mean) * 1.18, 0.0, 255.0)); };
    return {push(d.r), push(d.g), push(d.b), 255};
}

std::unique_ptr<stage::Clip> makeSwatch(const std::string& name, SwatchColours colours)
{
    auto swatch = std::make_unique<stage::Clip>();
    swatch->setName(name);
    // An invisible pad reaching into the gaps to the neighbours, so a press anywhere along a
    // strip lands on a swatch and grabs the strip. It paints nothing, so sampling ignores it.
    stage::GraphicsData pad;
    pad.beginFill(Rgba::fromHex(0xffffff)).drawRect(-kSwatchLeft - 2, -2, kSwatchWidth + 4, kSwatchHeight + 4).endFill();
    auto& padShape = swatch->addChild(std::make_unique<stage::Shape>(sharedDrawing(std::move(pad))));
    padShape.setName("pad");
    padShape.setAlpha(0);
    swatch->addChild(std::make_unique<stage::Shape>(sharedDrawing(chip(colours))));
    return swatch;
}

void addSwatches(stage::Container& into, const std::vector<SwatchColours>& colours, double left, double pitch,
                 int columns, double rowPitch)
{
    // Child i is swatch i: the random looks address swatches by child index.
    const double gap = std::max(pitch - kSwatchWidth, 0.0);
    for (size_t i = 0; i < colours.size(); ++i) {
        auto& swatch = into.addChild(makeSwatch(into.name() + std::to_string(i), colours[i]));
        size_t column = columns > 0 ? i % size_t(columns) : i;
        size_t row = columns > 0 ? i / size_t(columns) : 0;
        swatch.setPosition(left + gap / 2 + kSwatchLeft + double(column) * pitch, double(row) * rowPitch);
    }
}

std::unique_ptr<stage::Container> makeColourStrip(const std::string& name, const std::vector<SwatchColours>& colours,
                                                  double left, double pitch)
{
    auto strip = std::make_unique<stage::Container>();
    strip->setName(name);
    addSwatches(*strip, colours, left, pitch);
    return strip;
}

}  // namespace art::strips
