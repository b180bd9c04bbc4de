#include "host/common/DisplayPresets.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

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
    // strtod rather than from_chars, which the browser build's C++ library has for integers
    // only; a number starts with a digit or a point (no sign, space, "inf" or "nan").
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.')) return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    const double v = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || !std::isfinite(v)) return std::nullopt;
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
