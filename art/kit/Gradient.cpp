#include "art/kit/Gradient.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "stage/Surface.h"

namespace art {

namespace {

// Enough texels that the smoothing between two never shows a step of more than a level or so.
constexpr int kRampTexels = 256;
constexpr int kRadialTexels = 160;

uint8_t channel(double v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); }

enum class Kind { Across, Down, Disc };

// Each distinct gradient is baked once and shared: the designs of a family use the same few
// (every eye's shadow, every socket's shade), and baking one pixel by pixel is the slow part.
std::shared_ptr<stage::Surface> baked(Kind kind, const Gradient& stops)
{
    using Key = std::pair<Kind, std::vector<std::pair<double, uint32_t>>>;
    static std::map<Key, std::shared_ptr<stage::Surface>> cache;
    Key key{kind, {}};
    for (const auto& stop : stops) key.second.push_back({stop.at, stop.colour.hex() << 8 | stop.colour.a});
    auto& image = cache[key];
    if (image) return image;
    if (kind == Kind::Across) {
        image = stage::Surface::create(kRampTexels, 1);
        for (int i = 0; i < kRampTexels; ++i) image->setPixel(i, 0, colourAt(stops, (i + 0.5) / kRampTexels));
    } else if (kind == Kind::Down) {
        image = stage::Surface::create(1, kRampTexels);
        for (int i = 0; i < kRampTexels; ++i) image->setPixel(0, i, colourAt(stops, (i + 0.5) / kRampTexels));
    } else {
        image = stage::Surface::create(kRadialTexels, kRadialTexels);
        const double half = kRadialTexels / 2.0;
        // A disc is symmetric: one quarter is worked out and set four times.
        for (int y = 0; y < kRadialTexels / 2; ++y)
            for (int x = 0; x < kRadialTexels / 2; ++x) {
                stage::Rgba c = colourAt(stops, std::hypot(x + 0.5 - half, y + 0.5 - half) / half);
                const int mx = kRadialTexels - 1 - x, my = kRadialTexels - 1 - y;
                image->setPixel(x, y, c);
                image->setPixel(mx, y, c);
                image->setPixel(x, my, c);
                image->setPixel(mx, my, c);
            }
    }
    image->markChanged();
    return image;
}

// Mixed in premultiplied colour, so a stop fading to transparent does not darken on the way.
stage::Rgba mixPremultiplied(stage::Rgba a, stage::Rgba b, double t)
{
    double aa = a.a / 255.0, ba = b.a / 255.0;
    double alpha = aa + (ba - aa) * t;
    if (alpha <= 0) return {a.r, a.g, a.b, 0};
    auto ch = [&](double ca, double cb) { return channel((ca * aa + (cb * ba - ca * aa) * t) / alpha); };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), channel(alpha * 255)};
}

}  // namespace

stage::Rgba colourAt(const Gradient& stops, double t)
{
    if (stops.empty()) return {};
    if (t <= stops.front().at) return stops.front().colour;
    for (size_t i = 1; i < stops.size(); ++i)
        if (t <= stops[i].at) {
            double span = stops[i].at - stops[i - 1].at;
            return mixPremultiplied(stops[i - 1].colour, stops[i].colour, span > 0 ? (t - stops[i - 1].at) / span : 1);
        }
    return stops.back().colour;
}

Gradient fade(stage::Rgba colour, std::initializer_list<double> alphas)
{
    Gradient out;
    const size_t n = alphas.size();
    size_t i = 0;
    for (double a : alphas) {
        out.push_back({n > 1 ? double(i) / double(n - 1) : 0, {colour.r, colour.g, colour.b, channel(a * 255)}});
        ++i;
    }
    return out;
}

// Neighbouring texels differ by well under a level, so each can be shown as it is (no smoothing
// between them: the plain lookup is several times quicker over a big area, and a ramp laid
// along an axis keeps the image's own axes, which is the quickest of all).
void fillLinear(stage::GraphicsData& g, const Path& p, Point from, Point to, const Gradient& stops)
{
    double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
    if (len <= 0) len = dx = 1;
    stage::Matrix m;
    Kind kind = Kind::Across;
    if (dx == 0) {
        kind = Kind::Down;  // texel v lies at from + (0, dy * v / texels)
        m = {1, 0, 0, dy / kRampTexels, from.x, from.y};
    } else {
        // Texel u lies at from + (to - from) * u / texels; across the ramp one texel is one unit.
        m = {dx / kRampTexels, dy / kRampTexels, -dy / len, dx / len, from.x, from.y};
    }
    g.beginBitmapFill(baked(kind, stops), "", m, stage::Repeat::No, stage::Smoothing::Off);
    p.appendTo(g);
    g.endFill();
}

void fillRadial(stage::GraphicsData& g, const Path& p, Point centre, double rx, double ry, const Gradient& stops)
{
    stage::Matrix m{2 * rx / kRadialTexels, 0, 0, 2 * ry / kRadialTexels, centre.x - rx, centre.y - ry};
    g.beginBitmapFill(baked(Kind::Disc, stops), "", m, stage::Repeat::No, stage::Smoothing::Off);
    p.appendTo(g);
    g.endFill();
}

}  // namespace art
