// Colours of the art: a palette type (fill, outline, shade, highlight) and small colour
// arithmetic, so a piece names its colours once and derives darker or lighter tones from them.
// Default colours are soft and harmonious; a fill is drawn light and neutral where a solid tint
// will replace it (ART.md). Peers: Path.h, DesignClip.h.
#pragma once

#include <cstdint>

#include "stage/Geometry.h"

namespace art {

using stage::Rgba;

constexpr Rgba hex(uint32_t rgb, uint8_t alpha = 255) { return Rgba::fromHex(rgb, alpha); }

// t = 0 gives a, t = 1 gives b (alpha mixed too).
Rgba mix(Rgba a, Rgba b, double t);
Rgba darker(Rgba c, double amount);    // towards black by amount (0..1)
Rgba lighter(Rgba c, double amount);   // towards white by amount (0..1)
Rgba withAlpha(Rgba c, double alpha);  // alpha 0..1

struct Palette {
    Rgba fill;       // the main fill
    Rgba line;       // the outline: a darker, slightly more saturated shade of the fill
    Rgba shade;      // the second, darker shape laid over the fill at low opacity
    Rgba highlight;  // shine and light strands

    // A palette derived from one fill colour and its outline.
    static Palette from(Rgba fill, Rgba line);
};

// The outline width of a piece in doll units (ART.md: 1.5 to 2).
inline constexpr double kOutline = 1.75;
// Shading is a dark shape at this opacity, so it darkens in whatever colour its layer is tinted.
inline constexpr double kShadeAlpha = 0.22;

// Default colours before any tint.
namespace colours {
inline constexpr Rgba kNeutralFill = hex(0xf4ede6);   // tinted fills (garments, skin)
inline constexpr Rgba kNeutralLine = hex(0x6b5a52);   // tinted outlines
inline constexpr Rgba kSkin = hex(0xf6d9c4);
inline constexpr Rgba kSkinLine = hex(0xb07a63);
inline constexpr Rgba kHair = hex(0x8a5a3b);           // chestnut: main mass
inline constexpr Rgba kHairLight = hex(0xc08a5c);      // highlights
inline constexpr Rgba kHairDark = hex(0x4f3022);       // shadow and roots
inline constexpr Rgba kHairLine = hex(0x3f2418);
inline constexpr Rgba kIris = hex(0x6a8fb3);
inline constexpr Rgba kIrisLine = hex(0x2f4a66);
inline constexpr Rgba kLips = hex(0xd98a8c);
inline constexpr Rgba kLipsLine = hex(0xa2555c);
inline constexpr Rgba kWhite = hex(0xffffff);
inline constexpr Rgba kInk = hex(0x2a1d1a);            // lashes and pupils
inline constexpr Rgba kGold = hex(0xd9b45a);
inline constexpr Rgba kGoldLight = hex(0xf6e3a1);
inline constexpr Rgba kGoldDark = hex(0x9c7a2c);
}  // namespace colours

}  // namespace art
