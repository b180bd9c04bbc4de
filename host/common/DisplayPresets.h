// The display sizes of the three device classes, and the parsing of "WxH", densities and device
// names shared by both hosts' command lines. Sizes are in points; a density is device pixels per
// point (the frame is W x D by H x D pixels).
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

// The largest side of a frame, in device pixels, and the densities a command line accepts.
constexpr int kMaxFrameSide = 8192;
constexpr double kMaxDensity = 4;
// "3", "2.625" -> the density; none for anything else (above 0, at most kMaxDensity).
std::optional<double> parseDensity(std::string_view text);
// True when the display drawn at the density fits kMaxFrameSide on both sides.
bool fitsFrame(DisplaySize size, double density);

// One display tick: the logic runs at a fixed rate whatever the screen's refresh, so the
// splash's 72 frames last three seconds.
constexpr int kTicksPerSecond = 24;

}  // namespace host
