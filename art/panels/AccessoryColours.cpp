#include "art/panels/AccessoryColours.h"

#include <cstdint>
#include <initializer_list>

#include "art/panels/Palettes.h"

namespace art::accessories {

namespace {

std::vector<strips::SwatchColours> fromFills(std::initializer_list<uint32_t> fills)
{
    std::vector<strips::SwatchColours> out;
    for (uint32_t f : fills) out.push_back(strips::swatchOf(stage::Rgba::fromHex(f)));
    return out;
}

}  // namespace

const std::vector<strips::SwatchColours>& glassesColours()
{
    static const auto list = fromFills({
        0x9a6a45, 0x3a3338, 0xe3c27a, 0xcfd4dc, 0xf0b9a4,  // tortoiseshell, black, gold, silver, rose gold
        0xfaf6f0, 0xf7a8c0, 0xe0606f, 0xf59077, 0xf6b35e,  // white, pink, red, coral, orange
        0xf9de7a, 0xa9e0c4, 0x6fbf8a, 0x86d4d6, 0x9cc7f0,  // lemon, mint, green, aqua, sky
        0x5d8fd6, 0x3b4f86, 0xc7b3f0, 0x8f6ac4, 0x8e8a92,  // blue, navy, lilac, purple, smoke
    });
    return list;
}

const std::vector<strips::SwatchColours>& jewelleryColours()
{
    static const auto list = fromFills({
        0xf0d28a, 0xf2bea6, 0xdfe2e8, 0xfbf6ee, 0x7e7a86,  // gold, rose gold, silver, pearl, gunmetal
        0xd9925f, 0xe05a70, 0xf7a3c0, 0xf7957c, 0xf5bd55,  // copper, ruby, pink, coral, amber
        0xf8e07c, 0xc2dd7a, 0x5fbf8f, 0xa6e3cc, 0x6ccfd0,  // citrine, peridot, emerald, mint, turquoise
        0xa8dcf2, 0x5b86d8, 0xa987de, 0xd4c2f3, 0x3d3840,  // aquamarine, sapphire, amethyst, lilac, onyx
    });
    return list;
}

const std::vector<strips::SwatchColours>& capeColours()
{
    static const auto list = fromFills({
        0xd9788f, 0xc8505a, 0x8a5d93, 0xb8a4e0, 0x43537f,  // rose, red, plum, lavender, navy
        0x8fb8e6, 0x4f8a64, 0xe8bf5e, 0xf6ead8, 0x4c4650,  // sky, forest, mustard, cream, charcoal
    });
    return list;
}

std::vector<strips::SwatchColours> garmentSwatches()
{
    std::vector<strips::SwatchColours> out;
    for (const auto& s : palettes::garmentColours()) out.push_back({s.fill, s.line});
    return out;
}

}  // namespace art::accessories
