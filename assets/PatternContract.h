// The pattern bitmaps' art contract: the 33 keys under which the art registers the pattern
// tiles (stage::AssetLibrary::registerBitmap), which of them are the first and the second layer
// of each pattern, the list groups by which patterns 8 and 10 pick their first layer, and the
// scale at which a garment shows a tile. The art (art/patterns/) draws one tile per key; the
// pattern engine fills a piece's `shapes3` with the first layer and `shapes2` with the second.
#pragma once

#include <array>
#include <string_view>

namespace assets::patterns {

inline constexpr std::string_view kBaroque1 = "baroque1";
inline constexpr std::string_view kBaroque2 = "baroque2";
inline constexpr std::string_view kBiggerCube = "biggercube";
inline constexpr std::string_view kFlowers1 = "flowers1";
inline constexpr std::string_view kFlowers2 = "flowers2";
inline constexpr std::string_view kStripes = "stripes";
inline constexpr std::string_view kDots = "dots";
inline constexpr std::string_view kLace = "lace";
inline constexpr std::string_view kPantStripes = "pantStripes";
inline constexpr std::string_view kSkirtStripes = "skirtStripes";
inline constexpr std::string_view kTopStripes = "topStripes";
inline constexpr std::string_view kStrip = "strip";
inline constexpr std::string_view kChevron = "chevron";
inline constexpr std::string_view kCatGradient = "catGradient";
inline constexpr std::string_view kPantsSparkles = "pantsSparkles";
inline constexpr std::string_view kSkirtSparkles = "skirtSparkles";
inline constexpr std::string_view kTopSparkles = "topSparkles";
inline constexpr std::string_view kSparkles = "sparkles";
inline constexpr std::string_view kSparkles2 = "sparkles2";
inline constexpr std::string_view kPlaid1 = "plaid1";
inline constexpr std::string_view kPlaid2 = "plaid2";
inline constexpr std::string_view kArrows1 = "arrows1";
inline constexpr std::string_view kArrows2 = "arrows2";
inline constexpr std::string_view kNouveau1 = "nouveau1";
inline constexpr std::string_view kNouveau2 = "nouveau2";
inline constexpr std::string_view kSakura1 = "sakura1";
inline constexpr std::string_view kSakura2 = "sakura2";
inline constexpr std::string_view kGeom = "geom";
inline constexpr std::string_view kMarble = "marble";
inline constexpr std::string_view kMonstera1 = "monstera1";
inline constexpr std::string_view kMonstera2 = "monstera2";
inline constexpr std::string_view kRoses1 = "roses1";
inline constexpr std::string_view kRoses2 = "roses2";

// Every pattern bitmap key.
inline constexpr std::array<std::string_view, 33> kPatternBitmaps = {
    kBaroque1, kBaroque2, kBiggerCube, kFlowers1, kFlowers2, kStripes, kDots, kLace,
    kPantStripes, kSkirtStripes, kTopStripes, kStrip, kChevron, kCatGradient,
    kPantsSparkles, kSkirtSparkles, kTopSparkles, kSparkles, kSparkles2,
    kPlaid1, kPlaid2, kArrows1, kArrows2, kNouveau1, kNouveau2, kSakura1, kSakura2,
    kGeom, kMarble, kMonstera1, kMonstera2, kRoses1, kRoses2,
};

// Pattern numbers: 1 is no pattern; 2 to 18 draw bitmaps.
inline constexpr int kNoPattern = 1;
inline constexpr int kPatternCount = 18;
// A garment shows a tile repeated and smoothed, scaled by this in both directions: one bitmap
// pixel is half a doll unit.
inline constexpr double kTileScale = 0.5;

// The bitmaps of one pattern: `first` goes into `shapes3`, `second` into `shapes2` ("" hides
// `shapes2`). `linedUp`: the second layer is drawn on the first layer's motifs (the leaves and
// centres of the flowers, the crossing band of the plaid), so both tiles have one size and repeat
// together. For patterns 8 and 10, `first` is the variant of the other lists (ListGroup::Others).
struct PatternLayers {
    int pattern;
    std::string_view first;
    std::string_view second;
    bool linedUp;
};

inline constexpr std::array<PatternLayers, 17> kPatternLayers = {{
    {2, kBaroque1, kBaroque2, true},
    {3, kBiggerCube, "", false},
    {4, kFlowers1, kFlowers2, true},
    {5, kStripes, "", false},
    {6, kDots, "", false},
    {7, kLace, "", false},
    {8, kStrip, "", false},
    {9, kChevron, kCatGradient, false},
    {10, kSparkles, kSparkles2, false},
    {11, kPlaid2, kPlaid1, true},
    {12, kArrows1, kArrows2, true},
    {13, kNouveau1, kNouveau2, true},
    {14, kSakura1, kSakura2, true},
    {15, kGeom, kMarble, false},
    {16, kMonstera1, kMonstera2, true},
    {17, kRoses1, kRoses2, true},
    {18, kCatGradient, "", false},
}};

// The groups of piece lists by which patterns 8 and 10 choose the variant of their first layer.
enum class ListGroup { Pants, Skirt, Tops, Others };

struct GroupVariants {
    int pattern;
    std::string_view pants, skirt, tops, others;
};

inline constexpr std::array<GroupVariants, 2> kGroupVariants = {{
    {8, kPantStripes, kSkirtStripes, kTopStripes, kStrip},
    {10, kPantsSparkles, kSkirtSparkles, kTopSparkles, kSparkles},
}};

// The row of a pattern number, or null (pattern 1 and numbers outside 2 to 18).
constexpr const PatternLayers* patternLayers(int pattern)
{
    for (const auto& row : kPatternLayers)
        if (row.pattern == pattern) return &row;
    return nullptr;
}

// The bitmap of a pattern's first layer for a list of the given group ("" for no pattern).
constexpr std::string_view firstLayer(int pattern, ListGroup group)
{
    for (const auto& v : kGroupVariants) {
        if (v.pattern != pattern) continue;
        switch (group) {
            case ListGroup::Pants: return v.pants;
            case ListGroup::Skirt: return v.skirt;
            case ListGroup::Tops: return v.tops;
            case ListGroup::Others: return v.others;
        }
    }
    const PatternLayers* row = patternLayers(pattern);
    return row ? row->first : std::string_view{};
}

// The bitmap of a pattern's second layer ("" when `shapes2` is hidden).
constexpr std::string_view secondLayer(int pattern)
{
    const PatternLayers* row = patternLayers(pattern);
    return row ? row->second : std::string_view{};
}

}  // namespace assets::patterns
