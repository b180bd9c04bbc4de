// The two random draws at the ends of [0, 1), and the master palette laid out for the tables:
// the seven family skins run from fair to deep, and every fill is distinct, so a sampled colour
// tells its swatch.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "art/panels/Palettes.h"
#include "panels/LookTables.h"

namespace {

using namespace poppet::looks;

struct DrawCase {
    const char* name;
    double r;
    int n;
    int whole, index;
};

const DrawCase kDraws[] = {
    {"zeroGivesOneAndTheFirstEntry", 0.0, 7, 1, 0},
    {"justAboveZero", 1e-9, 7, 1, 0},
    {"middle", 0.5, 7, 4, 3},
    {"exactBoundary", 3.0 / 7.0, 7, 3, 3},
    {"justBelowOne", 0.9999999, 7, 7, 6},
    {"singleEntry", 0.7, 1, 1, 0},
};

class DrawTest : public testing::TestWithParam<DrawCase> {};

TEST_P(DrawTest, StaysInRange)
{
    const DrawCase& c = GetParam();
    EXPECT_EQ(wholeNumber(c.r, c.n), c.whole);
    EXPECT_EQ(indexFor(c.r, c.n), c.index);
}

INSTANTIATE_TEST_SUITE_P(Draws, DrawTest, testing::ValuesIn(kDraws),
                         [](const auto& info) { return std::string(info.param.name); });

double lightness(stage::Rgba c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }

TEST(MasterPalette, FamilySkinsRunFromFairToDeep)
{
    const auto& skins = art::palettes::skinColours();
    ASSERT_GE(skins.size(), 75u);
    for (int f = 1; f < kFamilies; ++f)
        EXPECT_GT(lightness(skins[size_t(skinFamily(f).skinSwatch)].fill),
                  lightness(skins[size_t(skinFamily(f + 1).skinSwatch)].fill))
            << "family " << f;
}

TEST(MasterPalette, EveryFillIsDistinctAndEveryLineDarker)
{
    for (const auto* list : {&art::palettes::skinColours(), &art::palettes::lipsColours()}) {
        std::set<uint32_t> fills;
        for (const auto& s : *list) {
            EXPECT_TRUE(fills.insert(s.fill.hex()).second) << std::hex << s.fill.hex();
            EXPECT_LT(lightness(s.line), lightness(s.fill)) << std::hex << s.fill.hex();
        }
    }
    EXPECT_GE(art::palettes::lipsColours().size(), 5u);
}

}  // namespace
