/*
 * Makes the face panel's swatch lists by two routes: colours written here have their line computed
 * from the fill, while skin and lips take both fill and line from the shared palettes. Each call
 * builds a new vector in source order, so a colour's position in its list is its swatch's number
 * on the strip.
 */
#include "art/panels/FaceColours.h"

#include <cstdint>
#include <initializer_list>

#include "art/panels/Palettes.h"

namespace art::face {

namespace {

// Only fills are listed; swatchOf works out each line through outlineOf, so a new colour is one
// more number.
std::vector<SwatchColours> fromFills(std::initializer_list<uint32_t> fills)
{
    std::vector<SwatchColours> out;
    for (uint32_t f : fills) out.push_back(swatchOf(Rgba::fromHex(f)));
    return out;
}

}  // namespace

namespace {

// Keeps the palette's order and length: skipping or sorting entries here would make an index into
// the shared palette name a different swatch.
std::vector<SwatchColours> fromPalette(const std::vector<palettes::Swatch>& swatches)
{
    std::vector<SwatchColours> out;
    for (const auto& s : swatches) out.push_back({s.fill, s.line});
    return out;
}

}  // namespace

std::vector<SwatchColours> skinColours() { return fromPalette(palettes::skinColours()); }

std::vector<SwatchColours> eyesColours()
{
    // Natural eyes first (dark brown to amber, hazel, green, grey, blue), then fantasy ones.
    return fromFills({0x3b2415, 0x5a3620, 0x7a4a28, 0x9a6a34, 0xb8863c, 0x8a7a3a, 0x6f7a3e, 0x5f8a4a,
                      0x3f7a52, 0x2f6a5a, 0x7f8f8a, 0x8a9aa8, 0x6a8fb3, 0x4a78b0, 0x2f5f9f, 0x7fb0d8,
                      0x9a7fd0, 0x6a4fb0, 0xb04f8a, 0xc03030, 0xe0a020, 0x30b0a0, 0x1a1a1a, 0xd8d8e8});
}

std::vector<SwatchColours> linerColours()
{
    return fromFills({0x1a1416, 0x3a2418, 0x5a3a28, 0x2a2f4a, 0x1f3f7a, 0x3a2a5a, 0x5a2a4a, 0x7a1f3a,
                      0x1f5a4a, 0x2f6a2f, 0x6a6a6a, 0xa0a0b0, 0xd9b45a, 0xc07a4a, 0xe07fa3, 0x40a0d0});
}

std::vector<SwatchColours> shadowColours()
{
    return fromFills({0xd9b8a0, 0xc09a80, 0x9a7260, 0x6f4f45, 0xe8b0a8, 0xd88a90, 0xc06a8a, 0xa05a9a,
                      0xb8a0d8, 0x8a78c8, 0x8fb0e0, 0x5a8ac8, 0x8fd0c0, 0x6ab08a, 0xb8c870, 0xe8d080,
                      0xf0b070, 0xd9b45a, 0x8a8a9a, 0x4a4a5a});
}

std::vector<SwatchColours> lipsColours() { return fromPalette(palettes::lipsColours()); }

}  // namespace art::face
