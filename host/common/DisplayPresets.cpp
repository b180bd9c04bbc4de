#include "host/common/DisplayPresets.h"

#include <charconv>
#include <cmath>

namespace host {

namespace {

std::optional<int> parseDimension(std::string_view s)
{
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < 1 || v > 8192) return std::nullopt;
    return v;
}

}  // namespace

std::optional<DisplaySize> parseSize(std::string_view text)
{
    auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto w = parseDimension(text.substr(0, x));
    auto h = parseDimension(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return DisplaySize{*w, *h};
}

std::optional<double> parseDensity(std::string_view text)
{
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    if (!(v > 0) || v > kMaxDensity) return std::nullopt;
    return v;
}

bool fitsFrame(DisplaySize size, double density)
{
    return std::lround(size.width * density) <= kMaxFrameSide && std::lround(size.height * density) <= kMaxFrameSide;
}

std::optional<DisplaySize> presetByName(std::string_view name)
{
    if (name == "tablet") return kTablet;
    if (name == "tall") return kTall;
    if (name == "standard") return kStandard;
    return std::nullopt;
}

}  // namespace host
