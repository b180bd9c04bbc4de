#include "art/panels/Palettes.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace art::palettes {

Rgba lineFor(Rgba fill)
{
    // 38 % darker, and pushed a little away from grey so the outline reads as the same hue.
    double mean = (fill.r + fill.g + fill.b) / 3.0;
    auto channel = [mean](uint8_t c) {
        double v = (mean + (c - mean) * 1.25) * 0.62;
        return uint8_t(std::clamp(v, 0.0, 255.0) + 0.5);
    };
    return {channel(fill.r), channel(fill.g), channel(fill.b), fill.a};
}

namespace {

std::vector<Swatch> fromFills(std::initializer_list<uint32_t> fills)
{
    std::vector<Swatch> out;
    for (uint32_t f : fills) {
        Rgba fill = Rgba::fromHex(f);
        out.push_back({fill, lineFor(fill)});
    }
    return out;
}

// The outline of a skin: a deeper, warmer shade (rosy brown, never grey), since the skin's
// outline colour also tints its shading, eyelids and freckles.
Rgba skinLineFor(Rgba fill)
{
    auto channel = [](double v) { return uint8_t(std::clamp(v, 0.0, 255.0) + 0.5); };
    return {channel(fill.r * 0.74), channel(fill.g * 0.56), channel(fill.b * 0.5), fill.a};
}

// The swatches of `skinColours` that are skins (the families' and the player's further ones).
constexpr int kSkins[] = {1, 3, 4, 15, 17, 31, 32, 34, 42, 43, 48, 49, 51, 61, 62, 64, 65, 66, 67};

// The same hues a step lighter or darker, for the streak and under-layer strips.
std::vector<Swatch> shifted(const std::vector<Swatch>& base, double towardsWhite, double towardsBlack)
{
    std::vector<Swatch> out;
    for (const Swatch& s : base) {
        auto move = [&](uint8_t c) {
            double v = c + (255 - c) * towardsWhite;
            return uint8_t(std::clamp(v * (1 - towardsBlack), 0.0, 255.0) + 0.5);
        };
        Rgba fill{move(s.fill.r), move(s.fill.g), move(s.fill.b), 255};
        out.push_back({fill, lineFor(fill)});
    }
    return out;
}

}  // namespace

const std::vector<Swatch>& skinColours()
{
    // One row of ten per line; the comment names what the random looks use each index for.
    static std::vector<Swatch> list = fromFills({
        0x4b2e1f,  //  0 dark brown eyes
        0x38201a,  //  1 espresso skin
        0x7a5a32,  //  2 blond trio: light brown under-layer
        0xf3d6c8,  //  3 rosy fair skin
        0xe7b99a,  //  4 peach skin
        0x857a3c,  //  5 hazel eyes
        0x5f8a52,  //  6 green eyes
        0x6d7f45,  //  7 olive green eyes
        0xb7d3ea,  //  8 pastel sky
        0xa9d9c0,  //  9 mint
        0xc9b6e4,  // 10 lilac
        0xf2b8cf,  // 11 candy pink
        0xf7e3a0,  // 12 butter
        0x1d1411,  // 13 black trio: under-layer; near-black eyes
        0x7a3b22,  // 14 red trios: dark auburn
        0x9b5b3b,  // 15 skin of family 4 (warm brown); chestnut hair; brown eyes
        0x6b4226,  // 16 brown eyes
        0xd5a88a,  // 17 warm beige skin
        0xa9803f,  // 18 blond trios: dark gold
        0x8fb3d9,  // 19 periwinkle
        0x7cc4a9,  // 20 seafoam
        0xa87a35,  // 21 amber eyes
        0x7b9180,  // 22 grey-green eyes
        0x8e9ba6,  // 23 grey eyes
        0xb59ad6,  // 24 lavender
        0xe993b5,  // 25 rose
        0xf0c27a,  // 26 apricot
        0x9aa7b8,  // 27 silver
        0xd0d4d8,  // 28 pale silver
        0x3f302a,  // 29 black trio: streaks; very dark brown eyes
        0xa34c2a,  // 30 auburn
        0x46271a,  // 31 skin of family 7 (very deep); dark brown hair and eyes
        0xd09f6a,  // 32 skin of family 3 (golden); honey hair; light amber eyes
        0x8a6236,  // 33 hazel-brown eyes
        0xead0b8,  // 34 fair neutral skin
        0xf0c54a,  // 35 golden blond
        0x5d7fb0,  // 36 cornflower
        0x4fa389,  // 37 jade
        0x8e6cc0,  // 38 violet
        0xd9668f,  // 39 raspberry
        0xe59a58,  // 40 tangerine
        0x4f8a8c,  // 41 teal eyes
        0xb98a6a,  // 42 warm tan skin
        0x8c5a3c,  // 43 chestnut-brown skin
        0xf5efe8,  // 44 white
        0xcfc4b4,  // 45 ash blond
        0x1a191e,  // 46 black trio: soft black, cool beside the warm deep skins
        0xd6753a,  // 47 copper
        0x563220,  // 48 skin of family 6 (deep brown); brown hair and eyes
        0xf2c8b8,  // 49 skin of family 2 (fair, rosy)
        0x9db9d4,  // 50 pale blue-grey eyes
        0xe3bfa3,  // 51 light beige skin
        0xf1df86,  // 52 light blond
        0x3d5f91,  // 53 navy
        0x2f7d67,  // 54 emerald
        0x6a4a9a,  // 55 purple
        0xb2456e,  // 56 berry
        0xc8602e,  // 57 rust
        0x7d6e60,  // 58 ash brown
        0xa7968a,  // 59 grey-brown
        0x6f6f78,  // 60 charcoal
        0xcf9f7f,  // 61 sand skin
        0xa87454,  // 62 cinnamon skin
        0x4f2417,  // 63 red trio: mahogany under-layer
        0x5e4131,  // 64 skin of family 5 (brown); dark brown hair; brown eyes
        0xfae7da,  // 65 skin of family 1 (porcelain)
        0x5e3a28,  // 66 deep umber skin
        0xe4d2c0,  // 67 cool fair skin
        0xbfe3f0,  // 68 ice blue
        0xd6f0b0,  // 69 lime cream
        0xf5c6a8,  // 70 coral cream
        0xe0b0e8,  // 71 orchid
        0x86acd6,  // 72 light blue eyes
        0x5381b8,  // 73 blue eyes
        0x2f5b8e,  // 74 deep blue eyes
        0x9fc9a0,  // 75 sage
        0x6fa8c8,  // 76 lagoon
        0xc8a0c0,  // 77 mauve
        0xe8d8f0,  // 78 pale lilac
        0xb8e0d8,  // 79 pale aqua
        0xf0e0c8,  // 80 cream
        0x98a8d8,  // 81 wisteria
        0x3a4a5e,  // 82 slate
        0xe07f6a,  // 83 coral
        0x7fc8d8,  // 84 sky
    });
    static const bool skinLines = [] {
        for (int i : kSkins) list[size_t(i)].line = skinLineFor(list[size_t(i)].fill);
        return true;
    }();
    (void)skinLines;
    return list;
}

const std::vector<Swatch>& lipsColours()
{
    static const std::vector<Swatch> list = fromFills({
        0x7a3a36,  // 0 deep plum-brown (families 6 and 7)
        0x9c5250,  // 1 berry-brown (families 4 and 5)
        0xc06e66,  // 2 warm rose (family 3)
        0xd4857f,  // 3 rosy pink (family 2)
        0xe3a09c,  // 4 pale pink (family 1)
        0xb5838a, 0xd9a08c, 0xe87a70, 0xc9453f, 0x9e1f2c, 0xe0607f, 0xf0a0b8,
        0xb04a7a, 0x7a2f52, 0x8a5ab0, 0xf0906a, 0xc88a60, 0x6a2a2a, 0x4a2a40, 0xe8c0c0,
    });
    return list;
}

const std::vector<Swatch>& hairColours()
{
    // Natural hair from black through browns, reds and blonds to grey and white, then fantasy
    // colours; each pair of neighbours gets the colour half-way between them, so the strip reads
    // as two smooth ramps. 54 swatches at the strip's pitch fill the 1750 units its handlers'
    // right limit allows.
    static const std::vector<Swatch> list = [] {
        const uint32_t natural[] = {0x1a1412, 0x2c2220, 0x3f2c22, 0x5a3a28, 0x7a5034, 0x9a6a44, 0xb98a5e,
                                    0x7a2f1e, 0xa0522d, 0xc8743c, 0xd9a05a, 0xe6c27e, 0xf0dcaa, 0xd8cfc0,
                                    0x9a948c, 0xf6f2ec};
        const uint32_t fantasy[] = {0xf4a6c6, 0xd9508a, 0x9a3aa0, 0xb48ae6, 0x5a5ad0, 0x6fb0f0,
                                    0x40c0c8, 0x3aa06a, 0xa8d860, 0xf0d850, 0xf09040, 0xd84040};
        std::vector<Swatch> out;
        auto ramp = [&out](const uint32_t* anchors, size_t count) {
            for (size_t i = 0; i < count; ++i) {
                Rgba a = Rgba::fromHex(anchors[i]);
                out.push_back({a, lineFor(a)});
                if (i + 1 == count) break;
                Rgba b = Rgba::fromHex(anchors[i + 1]);
                Rgba m{uint8_t((a.r + b.r) / 2), uint8_t((a.g + b.g) / 2), uint8_t((a.b + b.b) / 2), 255};
                out.push_back({m, lineFor(m)});
            }
        };
        ramp(natural, std::size(natural));
        ramp(fantasy, std::size(fantasy));
        return out;
    }();
    return list;
}

const std::vector<Swatch>& hairColours2()
{
    static const std::vector<Swatch> list = shifted(hairColours(), 0.28, 0.0);
    return list;
}

const std::vector<Swatch>& hairColours3()
{
    static const std::vector<Swatch> list = shifted(hairColours(), 0.0, 0.35);
    return list;
}

const std::vector<Swatch>& garmentColours()
{
    // Light to dark within each family of hues, so a strip reads as a fashion card.
    static const std::vector<Swatch> list = fromFills({
        0xfffdf8, 0xf6eee3, 0xe9dcc9, 0xd6c2a8, 0xb89a7a,  // white, cream, sand, camel
        0xffe3ea, 0xffbfd0, 0xf58fb0, 0xe0578a, 0xb8325f,  // blush to raspberry
        0xffd6cc, 0xff9f8a, 0xf0654f, 0xd93b3b, 0x9e1f2e,  // peach, coral, red, wine
        0xfff1c2, 0xffe07a, 0xf6c244, 0xe99a2c, 0xc56a1d,  // butter, sunflower, mustard, amber
        0xe6f5d0, 0xb9e29a, 0x7fc47a, 0x3f9a5c, 0x24613f,  // mint to forest
        0xd2f1ef, 0x8fd8d2, 0x3fb4b0, 0x1e7f86, 0x144f5c,  // aqua to teal
        0xdbeaff, 0xa9ccf5, 0x6fa3e6, 0x3d6fc4, 0x233f80,  // sky, cornflower, denim, navy
        0xece2ff, 0xcdb8f5, 0xa488e0, 0x7a5cc0, 0x4c337f,  // lilac to plum
        0xd9d6d8, 0xa9a3a7, 0x77707a, 0x4a444d, 0x262326,  // greys to black
    });
    return list;
}

}  // namespace art::palettes
