// The drawing kit of the pattern tiles: a seamless tile is painted on a TileCanvas, through
// Coverages (how much of each pixel a shape covers, 0..1). A shape is drawn around the tile's
// edges (its copies one tile to each side are drawn too), so a motif that crosses an edge comes
// back in at the opposite edge and the tile repeats without a seam. Coverages combine (unite,
// cut, keep within) before they are painted, so a layer can be carved (the slits of a leaf, the
// gaps between a rose's petals) and one layer can leave room for another that lies over it.
// Peers: PeriodicNoise.h (fields that repeat with the tile), Motifs.h (shared small shapes).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "stage/Geometry.h"
#include "stage/Graphics.h"

namespace stage { class Surface; }

namespace art::patterns {

using stage::Point;
using stage::Rgba;

// Which of the copies around the tile a drawing gets. AcrossX suits a drawing that already runs
// the whole height of the tile and continues itself there (a stem whose curve repeats with the
// tile's height): copies above and below would paint its edge twice.
enum class Wrap { Both, AcrossX, AcrossY, None };

class Coverage {
public:
    Coverage(int width, int height, float value = 0);
    // The fills and strokes of `drawing` (their colours ignored, every paint opaque). Each copy
    // must be smaller than the tile, or it overlaps itself.
    static Coverage of(int width, int height, const stage::GraphicsData& drawing, Wrap wrap = Wrap::Both);
    // A field sampled at each pixel's centre (x + 0.5, y + 0.5), clamped to 0..1.
    static Coverage of(int width, int height, const std::function<double(double x, double y)>& field);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Wraps around the tile.
    float at(int x, int y) const;

    Coverage& unite(const Coverage& other);   // a + b - ab
    Coverage& cut(const Coverage& other);     // a (1 - b)
    Coverage& within(const Coverage& other);  // a b
    Coverage& scaled(double factor);          // a factor, clamped
    // The mean coverage over the tile.
    double mean() const;

private:
    int m_width, m_height;
    std::vector<float> m_values;
};

// Premultiplied colour in floating point, so layers of paint and knock-outs add up without
// rounding until the tile is made into a surface.
class TileCanvas {
public:
    TileCanvas(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }

    // `colour` at `alpha` through the coverage, over what is painted.
    void paint(const Coverage& coverage, Rgba colour, double alpha = 1);
    // A drawing in its own colours, over what is painted.
    void paint(const stage::GraphicsData& drawing, Wrap wrap = Wrap::Both);
    // A colour field (unpremultiplied, sampled at each pixel's centre), over what is painted.
    void paint(const std::function<Rgba(double x, double y)>& field);
    // Adds `colour` at `alpha` through the coverage without covering what is there: for regions
    // that share their edges (the faces of a cube), whose coverages add up to one along them.
    void add(const Coverage& coverage, Rgba colour, double alpha = 1);
    // Clears the paint where the coverage is (by its amount).
    void knockOut(const Coverage& coverage);

    // Where this canvas has paint, as a coverage (to make room for it on another layer).
    Coverage painted() const;
    std::shared_ptr<stage::Surface> surface() const;

private:
    struct Pixel { float r = 0, g = 0, b = 0, a = 0; };
    Pixel& at(int x, int y) { return m_pixels[size_t(y) * size_t(m_width) + size_t(x)]; }
    int m_width, m_height;
    std::vector<Pixel> m_pixels;
};

// A coverage that is 1 within `halfWidth` of a line and fades over one pixel at its edges:
// `distance` is a pixel centre's distance from the line. The anti-aliased edge of stripes and
// bands that are computed per pixel.
double bandCoverage(double distance, double halfWidth);
// The distance from `value` to the nearest `centre + k * period` (k whole).
double periodicDistance(double value, double centre, double period);

}  // namespace art::patterns
