// The pattern tiles as the pattern engine uses them: every key of the contract is a registered
// bitmap; every tile (and the gold foil) repeats without a seam; every layer's alpha carries a
// motif, neither empty nor solid; the two layers of a lined-up pattern have one size; the
// contract's pattern table gives the variants by list group; the gold of a garment piece is
// the foil, untinted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "art/Art.h"
#include "art/kit/DesignClip.h"
#include "art/patterns/GoldFoil.h"
#include "art/patterns/TileCanvas.h"
#include "assets/PatternContract.h"
#include "stage/AssetLibrary.h"
#include "stage/Surface.h"

namespace {

namespace pc = assets::patterns;
using Tile = std::shared_ptr<const stage::Surface>;

stage::AssetLibrary& library()
{
    static stage::AssetLibrary* lib = [] {
        auto* l = new stage::AssetLibrary;
        art::registerArt(*l);
        return l;
    }();
    return *lib;
}

// ---- Measures ---------------------------------------------------------------------------------

// The difference of two pixels: the largest premultiplied channel difference, 0..255.
int difference(stage::Rgba a, stage::Rgba b)
{
    auto pm = [](int v, int alpha) { return v * alpha / 255; };
    return std::max({std::abs(pm(a.r, a.a) - pm(b.r, b.a)), std::abs(pm(a.g, a.a) - pm(b.g, b.a)),
                     std::abs(pm(a.b, a.a) - pm(b.b, b.a)), std::abs(a.a - b.a)});
}

// How much the tile changes from its last column (row) to its first when it is repeated, and
// the most it changes between any two neighbouring columns (rows) inside it, each the mean over
// the column (row).
struct Seam {
    double acrossEdge = 0, sharpestInside = 0;
};

Seam seamAcross(const stage::Surface& s, bool columns)
{
    const int along = columns ? s.width() : s.height(), span = columns ? s.height() : s.width();
    auto px = [&](int i, int j) { return columns ? s.pixel(i, j) : s.pixel(j, i); };
    auto step = [&](int i, int next) {
        double sum = 0;
        for (int j = 0; j < span; ++j) sum += difference(px(i, j), px(next, j));
        return sum / span;
    };
    Seam out;
    out.acrossEdge = step(along - 1, 0);
    for (int i = 0; i + 1 < along; ++i) out.sharpestInside = std::max(out.sharpestInside, step(i, i + 1));
    return out;
}

// A repeated tile shows no seam when its edges meet no more sharply than the sharpest edge the
// tile draws inside itself (a cube's face, a stripe's side), give or take a few levels.
bool seamless(const Seam& s) { return s.acrossEdge <= s.sharpestInside + 3; }

struct AlphaSpread {
    double mean = 0, lowest = 1, highest = 0;
};

AlphaSpread alphaOf(const stage::Surface& s)
{
    AlphaSpread out;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            const double a = s.pixel(x, y).a / 255.0;
            out.mean += a;
            out.lowest = std::min(out.lowest, a);
            out.highest = std::max(out.highest, a);
        }
    out.mean /= double(s.width()) * s.height();
    return out;
}

// ---- Cases ------------------------------------------------------------------------------------

struct TileCase {
    std::string name;
    std::function<Tile()> tile;
};

std::vector<TileCase> contractTiles()
{
    std::vector<TileCase> out;
    for (std::string_view key : pc::kPatternBitmaps)
        out.push_back({std::string(key), [k = std::string(key)] { return library().bitmap(k); }});
    return out;
}

std::vector<TileCase> everyTile()
{
    std::vector<TileCase> out = contractTiles();
    out.push_back({"goldFoil", [] { return art::patterns::goldFoil(); }});
    return out;
}

std::string caseName(const testing::TestParamInfo<TileCase>& info) { return info.param.name; }
void PrintTo(const TileCase& c, std::ostream* os) { *os << c.name; }

class PatternTileTest : public testing::TestWithParam<TileCase> {};

TEST_P(PatternTileTest, IsARegisteredBitmap)
{
    ASSERT_TRUE(library().hasBitmap(GetParam().name));
    Tile tile = GetParam().tile();
    ASSERT_NE(tile, nullptr);
    EXPECT_GE(std::min(tile->width(), tile->height()), 4);
    EXPECT_EQ(library().bitmap(GetParam().name), tile) << "built once and shared";
}

TEST_P(PatternTileTest, AlphaCarriesAMotif)
{
    Tile tile = GetParam().tile();
    ASSERT_NE(tile, nullptr);
    const AlphaSpread a = alphaOf(*tile);
    EXPECT_GT(a.mean, 0.01) << "next to nothing is painted";
    EXPECT_LT(a.mean, 0.95) << "the tile is solid, so a tint would colour the whole piece";
    EXPECT_GE(a.highest - a.lowest, 0.3) << "one opacity everywhere: a tint shows no motif";
}

INSTANTIATE_TEST_SUITE_P(Contract, PatternTileTest, testing::ValuesIn(contractTiles()), caseName);

class SeamlessTileTest : public testing::TestWithParam<TileCase> {};

TEST_P(SeamlessTileTest, OppositeEdgesContinueEachOther)
{
    Tile tile = GetParam().tile();
    ASSERT_NE(tile, nullptr);
    for (bool columns : {true, false}) {
        const Seam s = seamAcross(*tile, columns);
        EXPECT_TRUE(seamless(s)) << (columns ? "left and right" : "top and bottom") << " edges: " << s.acrossEdge
                                 << " across the edge against at most " << s.sharpestInside << " inside";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTile, SeamlessTileTest, testing::ValuesIn(everyTile()), caseName);

// The measure above, and the kit's wrapping, on a dot that crosses the tile's right edge: drawn
// around the edges it comes back in at the left; drawn once it is cut off, and the seam shows.
TEST(SeamMeasureTest, FindsAMotifCutOffAtTheEdge)
{
    using art::patterns::Coverage;
    using art::patterns::TileCanvas;
    using art::patterns::Wrap;
    stage::GraphicsData dot;
    dot.beginFill(stage::Rgba{0, 0, 0, 255}).drawCircle(30, 16, 6).endFill();
    for (Wrap wrap : {Wrap::Both, Wrap::None}) {
        TileCanvas canvas(32, 32);
        canvas.paint(Coverage::of(32, 32, dot, wrap), stage::Rgba{200, 60, 90, 255});
        EXPECT_EQ(seamless(seamAcross(*canvas.surface(), true)), wrap == Wrap::Both) << (wrap == Wrap::Both ? "wrapped" : "cut off");
        EXPECT_TRUE(seamless(seamAcross(*canvas.surface(), false)));
    }
}

// ---- The pattern table ------------------------------------------------------------------------

struct LinedUpCase {
    int pattern;
    std::string first, second;
};

std::vector<LinedUpCase> linedUpPairs()
{
    std::vector<LinedUpCase> out;
    for (const pc::PatternLayers& row : pc::kPatternLayers)
        if (row.linedUp) out.push_back({row.pattern, std::string(row.first), std::string(row.second)});
    return out;
}

class LinedUpPairTest : public testing::TestWithParam<LinedUpCase> {};

TEST_P(LinedUpPairTest, BothLayersHaveOneSize)
{
    Tile first = library().bitmap(GetParam().first), second = library().bitmap(GetParam().second);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->width(), second->width());
    EXPECT_EQ(first->height(), second->height());
}

INSTANTIATE_TEST_SUITE_P(Contract, LinedUpPairTest, testing::ValuesIn(linedUpPairs()),
                         [](const auto& info) { return info.param.first; });

struct LayerCase {
    const char* name;
    int pattern;
    pc::ListGroup group;
    std::string_view first, second;
};

const LayerCase kLayerCases[] = {
    {"stripesOnPants", 8, pc::ListGroup::Pants, pc::kPantStripes, ""},
    {"stripesOnGloves", 8, pc::ListGroup::Others, pc::kStrip, ""},
    {"stripesOnAJacket", 8, pc::ListGroup::Tops, pc::kTopStripes, ""},
    {"sparklesOnASkirt", 10, pc::ListGroup::Skirt, pc::kSkirtSparkles, pc::kSparkles2},
    {"cubesOnSleeves", 3, pc::ListGroup::Others, pc::kBiggerCube, ""},
    {"plaidLaysItsSecondBitmapFirst", 11, pc::ListGroup::Tops, pc::kPlaid2, pc::kPlaid1},
    {"gradientAlone", 18, pc::ListGroup::Skirt, pc::kCatGradient, ""},
    {"noPattern", 1, pc::ListGroup::Tops, "", ""},
    {"pastTheLastPattern", 19, pc::ListGroup::Tops, "", ""},
};

class PatternTableTest : public testing::TestWithParam<LayerCase> {};

TEST_P(PatternTableTest, GivesTheLayersOfTheListGroup)
{
    const LayerCase& c = GetParam();
    EXPECT_EQ(pc::firstLayer(c.pattern, c.group), c.first);
    EXPECT_EQ(pc::secondLayer(c.pattern), c.second);
}

INSTANTIATE_TEST_SUITE_P(Contract, PatternTableTest, testing::ValuesIn(kLayerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Gold -------------------------------------------------------------------------------------

TEST(GoldFoilTest, AGarmentsGoldIsTheFoilAtTheTileScale)
{
    art::PieceDesign design;
    design.silhouette.beginFill(stage::Rgba{255, 255, 255, 255}).drawRect(0, 0, 40, 60).endFill();
    const art::Layer layer = art::garmentLayer({design});
    const art::DesignLayer* gold = layer.sub("gold");
    ASSERT_NE(gold, nullptr);
    const stage::BeginFill* fill = gold->design(1).firstFill();
    ASSERT_NE(fill, nullptr);
    const auto* foil = std::get_if<stage::BitmapFill>(&fill->fill);
    ASSERT_NE(foil, nullptr) << "gold is a flat colour";
    EXPECT_EQ(foil->bitmap, art::patterns::goldFoil());
    EXPECT_EQ(foil->matrix, stage::Matrix::scaling(pc::kTileScale, pc::kTileScale));
    EXPECT_EQ(foil->repeat, stage::Repeat::Yes);
}

TEST(GoldFoilTest, ShinesFromShadowToGlint)
{
    const stage::Surface& foil = *art::patterns::goldFoil();
    int darkest = 255 * 3, brightest = 0, seeThrough = 0;
    for (int y = 0; y < foil.height(); ++y)
        for (int x = 0; x < foil.width(); ++x) {
            const stage::Rgba c = foil.pixel(x, y);
            seeThrough += c.a != 255;
            darkest = std::min(darkest, c.r + c.g + c.b);
            brightest = std::max(brightest, c.r + c.g + c.b);
        }
    EXPECT_EQ(seeThrough, 0) << "foil is opaque wherever the pattern lets it through";
    EXPECT_GT(brightest - darkest, 180) << "a flat gold, not a foil";
}

}  // namespace
