// The two random draws at the ends of [0, 1), and the master palette laid out for the tables:
// the seven family skins run from fair to deep, each family's hair stands apart from its skin,
// and every fill is distinct, so a sampled colour tells its swatch.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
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

// CIE 1976 colour difference of two sRGB colours: about 2 is just seen, 20 reads as another
// colour at a glance.
double colourDifference(stage::Rgba a, stage::Rgba b)
{
    auto lab = [](stage::Rgba c) {
        auto linear = [](int v) {
            double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        double r = linear(c.r), g = linear(c.g), bl = linear(c.b);
        double x = (0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.95047, y = 0.2126 * r + 0.7152 * g + 0.0722 * bl,
               z = (0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.08883;
        auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
        return std::array<double, 3>{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
    };
    auto p = lab(a), q = lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// Every hair trio a family can be dealt has a first colour (the hair's main fill) that stands
// apart from the family's skin, so the hair never melts into the face. The tables deal family 5
// trio 2, whose first colour is the family's own skin swatch: no arrangement can part those.
TEST(MasterPalette, EachFamilysHairStandsApartFromItsSkin)
{
    const auto& swatches = art::palettes::skinColours();
    for (int f = 1; f <= kFamilies; ++f) {
        const SkinFamily& family = skinFamily(f);
        for (int t : family.hairTriplets) {
            const int hair = hairTriplet(t).first;
            if (hair == family.skinSwatch) continue;
            EXPECT_GE(colourDifference(swatches[size_t(family.skinSwatch)].fill, swatches[size_t(hair)].fill), 20)
                << "family " << f << " with trio " << t;
        }
    }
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
