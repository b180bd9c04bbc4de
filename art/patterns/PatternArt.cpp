// The pattern tiles registered as bitmaps under the keys of assets/PatternContract.h: one row
// per key, naming the function that draws it (PatternTiles.h). The library builds a tile the
// first time the pattern engine asks for it and shares it from then on.
#include "art/Families.h"
#include "art/patterns/PatternTiles.h"
#include "assets/PatternContract.h"
#include "stage/AssetLibrary.h"

namespace art {

namespace {

namespace p = assets::patterns;
namespace tiles = art::patterns;

struct TileRow {
    std::string_view key;
    tiles::Tile (*draw)();
};

constexpr TileRow kTiles[] = {
    {p::kBaroque1, tiles::baroque1},       {p::kBaroque2, tiles::baroque2},
    {p::kBiggerCube, tiles::biggerCube},   {p::kFlowers1, tiles::flowers1},
    {p::kFlowers2, tiles::flowers2},       {p::kStripes, tiles::stripes},
    {p::kDots, tiles::dots},               {p::kLace, tiles::lace},
    {p::kPantStripes, tiles::pantStripes}, {p::kSkirtStripes, tiles::skirtStripes},
    {p::kTopStripes, tiles::topStripes},   {p::kStrip, tiles::strip},
    {p::kChevron, tiles::chevron},         {p::kCatGradient, tiles::catGradient},
    {p::kPantsSparkles, tiles::pantsSparkles}, {p::kSkirtSparkles, tiles::skirtSparkles},
    {p::kTopSparkles, tiles::topSparkles}, {p::kSparkles, tiles::sparkles},
    {p::kSparkles2, tiles::sparkles2},     {p::kPlaid1, tiles::plaid1},
    {p::kPlaid2, tiles::plaid2},           {p::kArrows1, tiles::arrows1},
    {p::kArrows2, tiles::arrows2},         {p::kNouveau1, tiles::nouveau1},
    {p::kNouveau2, tiles::nouveau2},       {p::kSakura1, tiles::sakura1},
    {p::kSakura2, tiles::sakura2},         {p::kGeom, tiles::geom},
    {p::kMarble, tiles::marble},           {p::kMonstera1, tiles::monstera1},
    {p::kMonstera2, tiles::monstera2},     {p::kRoses1, tiles::roses1},
    {p::kRoses2, tiles::roses2},
};

}  // namespace

void registerPatternArt(stage::AssetLibrary& library)
{
    for (const TileRow& row : kTiles) library.registerBitmap(std::string(row.key), row.draw);
}

}  // namespace art
