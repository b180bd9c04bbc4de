/*
 * Turns drawings, per-pixel fields and flat colours into repeating tiles. Vector drawings are
 * first rasterised into a temporary surface with their neighbouring copies, while fields are
 * sampled directly at pixel centres. Masks from either route can be combined and then blended into
 * a float buffer of premultiplied colour, where the order of calls decides what lies on top.
 * Rounding to bytes and division by alpha wait until the buffer is exported as a surface.
 */
#include "art/patterns/TileCanvas.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "stage/Capture.h"
#include "stage/Shape.h"
#include "stage/Surface.h"

namespace art::patterns {

namespace {

// Offsets come row by row from top left to bottom right, so where copies overlap the later one
// lies on top. Both gives nine offsets, a single axis gives three, and None leaves just (0, 0).
std::vector<stage::Point> offsetsFor(int width, int height, Wrap wrap)
{
    const bool acrossX = wrap == Wrap::Both || wrap == Wrap::AcrossX;
    const bool acrossY = wrap == Wrap::Both || wrap == Wrap::AcrossY;
    std::vector<stage::Point> out;
    for (int j = acrossY ? -1 : 0; j <= (acrossY ? 1 : 0); ++j)
        for (int i = acrossX ? -1 : 0; i <= (acrossX ? 1 : 0); ++i) out.push_back({double(i * width), double(j * height)});
    return out;
}

// The drawing and its copies around the tile, drawn into a new surface of the tile's size.
std::shared_ptr<stage::Surface> drawnAround(int width, int height, const stage::GraphicsData& drawing, Wrap wrap)
{
    stage::Shape shape(std::make_shared<const stage::GraphicsData>(drawing));
    auto out = stage::Surface::create(width, height);
    for (const stage::Point& o : offsetsFor(width, height, wrap))
        stage::drawInto(*out, shape, stage::Matrix::translation(o.x, o.y));
    return out;
}

// Works on a copy, so the caller's drawing keeps its colours. A translucent or gradient fill would
// otherwise leave its own alpha in the mask.
stage::GraphicsData opaque(const stage::GraphicsData& drawing)
{
    constexpr Rgba kWhite{255, 255, 255, 255};
    stage::GraphicsData out = drawing;
    for (auto& c : out.commands) {
        if (auto* f = std::get_if<stage::BeginFill>(&c)) f->fill = stage::SolidFill{kWhite};
        if (auto* l = std::get_if<stage::LineStyle>(&c)) l->color = kWhite;
    }
    return out;
}

// Premultiplied `source over` for one pixel.
void over(float& r, float& g, float& b, float& a, Rgba c, float alpha)
{
    // The new colour is multiplied by alpha here, while r, g and b already hold premultiplied
    // values. c.a is not read, so callers must fold it into alpha. Half over half gives 0.5 + 0.5
    // * 0.5 = 0.75 alpha.
    r = c.r / 255.0f * alpha + r * (1 - alpha);
    g = c.g / 255.0f * alpha + g * (1 - alpha);
    b = c.b / 255.0f * alpha + b * (1 - alpha);
    a = alpha + a * (1 - alpha);
}

}  // namespace

// Sizes below one become one, and m_values is sized from the clamped members, which are declared
// before it.
Coverage::Coverage(int width, int height, float value)
    : m_width(std::max(1, width)), m_height(std::max(1, height)), m_values(size_t(m_width) * size_t(m_height), value)
{
}

Coverage Coverage::of(int width, int height, const stage::GraphicsData& drawing, Wrap wrap)
{
    Coverage out(width, height);
    auto surface = drawnAround(out.m_width, out.m_height, opaque(drawing), wrap);
    for (int y = 0; y < out.m_height; ++y)
        for (int x = 0; x < out.m_width; ++x)
            out.m_values[size_t(y) * size_t(out.m_width) + size_t(x)] = float(surface->pixel(x, y).a) / 255.0f;
    return out;
}

Coverage Coverage::of(int width, int height, const std::function<double(double, double)>& field)
{
    Coverage out(width, height);
    for (int y = 0; y < out.m_height; ++y)
        for (int x = 0; x < out.m_width; ++x)
            out.m_values[size_t(y) * size_t(out.m_width) + size_t(x)] =
                float(std::clamp(field(x + 0.5, y + 0.5), 0.0, 1.0));
    return out;
}

float Coverage::at(int x, int y) const
{
    // The remainder of a negative number is negative in C++, hence the second step: with width 8,
    // x = -1 gives -1, then 7.
    x = ((x % m_width) + m_width) % m_width;
    y = ((y % m_height) + m_height) % m_height;
    return m_values[size_t(y) * size_t(m_width) + size_t(x)];
}

Coverage& Coverage::unite(const Coverage& other)
{
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            float& a = m_values[size_t(y) * size_t(m_width) + size_t(x)];
            const float b = other.at(x, y);
            // Two half-covered pixels give 0.75, so overlapping soft edges never exceed 1. Reading
            // through at() lets a smaller mask repeat across this one.
            a = a + b - a * b;
        }
    return *this;
}

Coverage& Coverage::cut(const Coverage& other)
{
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) m_values[size_t(y) * size_t(m_width) + size_t(x)] *= 1 - other.at(x, y);
    return *this;
}

Coverage& Coverage::within(const Coverage& other)
{
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) m_values[size_t(y) * size_t(m_width) + size_t(x)] *= other.at(x, y);
    return *this;
}

Coverage& Coverage::scaled(double factor)
{
    for (float& v : m_values) v = std::clamp(float(v * factor), 0.0f, 1.0f);
    return *this;
}

double Coverage::mean() const
{
    double sum = 0;
    for (float v : m_values) sum += v;
    // The constructor guarantees at least one value, so this never divides by zero.
    return sum / double(m_values.size());
}

TileCanvas::TileCanvas(int width, int height)
    : m_width(std::max(1, width)), m_height(std::max(1, height)), m_pixels(size_t(m_width) * size_t(m_height))
{
}

void TileCanvas::paint(const Coverage& coverage, Rgba colour, double alpha)
{
    // The colour's own alpha and the layer's alpha multiply, so an opaque colour at 0.4 reaches at
    // most 0.4 under full coverage.
    const float base = float(alpha) * colour.a / 255.0f;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            const float a = base * coverage.at(x, y);
            Pixel& p = at(x, y);
            if (a > 0) over(p.r, p.g, p.b, p.a, colour, a);
        }
}

void TileCanvas::paint(const stage::GraphicsData& drawing, Wrap wrap)
{
    // The copies are flattened together first, then blended onto the canvas as one layer.
    auto surface = drawnAround(m_width, m_height, drawing, wrap);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            const Rgba c = surface->pixel(x, y);
            Pixel& p = at(x, y);
            if (c.a > 0) over(p.r, p.g, p.b, p.a, c, c.a / 255.0f);
        }
}

void TileCanvas::paint(const std::function<Rgba(double, double)>& field)
{
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            const Rgba c = field(x + 0.5, y + 0.5);
            Pixel& p = at(x, y);
            if (c.a > 0) over(p.r, p.g, p.b, p.a, c, c.a / 255.0f);
        }
}

void TileCanvas::add(const Coverage& coverage, Rgba colour, double alpha)
{
    const float base = float(alpha) * colour.a / 255.0f;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            // Two faces each covering half of an edge pixel add up to full alpha here, where paint
            // would reach 0.75 and show a seam.
            const float a = base * coverage.at(x, y);
            Pixel& p = at(x, y);
            p.r += colour.r / 255.0f * a;
            p.g += colour.g / 255.0f * a;
            p.b += colour.b / 255.0f * a;
            // Alpha is capped but the colour sums are not; surface() limits them on export.
            p.a = std::min(1.0f, p.a + a);
        }
}

void TileCanvas::knockOut(const Coverage& coverage)
{
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            // Scaling the four premultiplied channels equally thins the paint without shifting its
            // hue.
            const float keep = 1 - coverage.at(x, y);
            Pixel& p = at(x, y);
            p.r *= keep;
            p.g *= keep;
            p.b *= keep;
            p.a *= keep;
        }
}

Coverage TileCanvas::painted() const
{
    // The field receives pixel centres, and the cast truncates them back to the index: 3.5 reads
    // column 3.
    return Coverage::of(m_width, m_height, [this](double x, double y) {
        return double(m_pixels[size_t(y) * size_t(m_width) + size_t(x)].a);
    });
}

std::shared_ptr<stage::Surface> TileCanvas::surface() const
{
    auto out = stage::Surface::create(m_width, m_height);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            const Pixel& p = m_pixels[size_t(y) * size_t(m_width) + size_t(x)];
            const float a = std::clamp(p.a, 0.0f, 1.0f);
            const uint8_t alpha = uint8_t(std::lround(a * 255));
            // Also keeps the division by a below away from zero.
            if (alpha == 0) continue;
            auto channel = [a](float v) { return uint8_t(std::lround(std::clamp(v / a, 0.0f, 1.0f) * 255)); };
            out->setPixel(x, y, Rgba{channel(p.r), channel(p.g), channel(p.b), alpha});
        }
    return out;
}

double bandCoverage(double distance, double halfWidth)
{
    // With halfWidth 4, a distance of 3.5 gives 1, 4 gives 0.5 and 4.5 gives 0. A line under one
    // pixel wide never reaches 1: halfWidth 0.45 peaks at 0.95.
    return std::clamp(halfWidth + 0.5 - std::abs(distance), 0.0, 1.0);
}

double periodicDistance(double value, double centre, double period)
{
    double d = std::fmod(value - centre, period);
    // fmod keeps the sign of its first argument, so values before the centre are shifted into
    // 0..period.
    if (d < 0) d += period;
    // The nearest line may be the next one: value 15.5, centre 0 and period 16 give min(15.5, 0.5)
    // = 0.5, which lets a stripe continue across the tile's edge.
    return std::min(d, period - d);
}

}  // namespace art::patterns
