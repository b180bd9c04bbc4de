#include "host/common/DisplayPresets.h"

#include <charconv>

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

std::optional<DisplaySize> presetByName(std::string_view name)
{
    if (name == "tablet") return kTablet;
    if (name == "tall") return kTall;
    if (name == "standard") return kStandard;
    return std::nullopt;
}

}  // namespace host
