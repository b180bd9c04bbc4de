// The display sizes of the three device classes, and the parsing of "WxH" and device names
// shared by both hosts' command lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

struct DisplaySize {
    int width;
    int height;
};

constexpr DisplaySize kTablet{600, 800};
constexpr DisplaySize kTall{375, 812};
constexpr DisplaySize kStandard{360, 640};
constexpr DisplaySize kDefaultDisplay = kTall;

// "600x800" -> {600, 800}; none for anything else (sizes 1..8192).
std::optional<DisplaySize> parseSize(std::string_view text);
// "tablet", "tall", "standard" -> their presets.
std::optional<DisplaySize> presetByName(std::string_view name);

// One display tick: the logic runs at a fixed rate whatever the screen's refresh, so the
// splash's 72 frames last three seconds.
constexpr int kTicksPerSecond = 24;

}  // namespace host
