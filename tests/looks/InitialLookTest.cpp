// The initial look: what every new character wears after the menu's start-up, and the
// distributions of the family table over many deals (bounds loose enough never to flake: at
// least five standard deviations).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "panels/GirlInit.h"
#include "panels/LookTables.h"
#include "tests/looks/LooksFixture.h"

namespace lookstest {
namespace {

using poppet::looks::hairTriplet;
using poppet::looks::skinFamilies;

int familyOfSkin(int swatch)
{
    for (int f = 1; f <= 7; ++f)
        if (skinFamilies()[size_t(f - 1)].skinSwatch == swatch) return f;
    return 0;
}

int tripletOfFirst(int swatch)
{
    for (int t = 1; t <= 8; ++t)
        if (hairTriplet(t).first == swatch) return t;
    return 0;
}

bool contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

TEST_F(LooksFixture, TheFirstCharacterStartsWithAMatchingLook)
{
    Look l = look();
    int family = familyOfSkin(l.skin);
    ASSERT_NE(family, 0) << "skin swatch " << l.skin;
    const auto& row = skinFamilies()[size_t(family - 1)];
    EXPECT_TRUE(contains(row.eyeSwatches, l.eyes)) << l.eyes;
    EXPECT_EQ(l.lips, row.lipSwatch);
    int trio = tripletOfFirst(l.hair1);
    EXPECT_TRUE(contains(row.hairTriplets, trio)) << trio;
    EXPECT_EQ(l.hair2, hairTriplet(trio).second);
    EXPECT_EQ(l.hair3, hairTriplet(trio).third);
    // Eye and lip previews show the dealt colours as soon as the menu is up.
    const std::string face = "characters.#top.panels.panels1.";
    EXPECT_EQ(h.get<stage::Node>(face + "eyes.#3.colours").colorTransform(), doll("body.eyes.colours").colorTransform());
    EXPECT_EQ(h.get<stage::Node>(face + "lips.#2.lines").colorTransform(), doll("body.lips.lines").colorTransform());
    EXPECT_TRUE(menu().hairChanged);
    EXPECT_TRUE(menu().draggiesNeedReRunning);
}

TEST_F(LooksFixture, ManyInitialLooksFollowTheFamilyTable)
{
    const int deals = 1400;
    std::map<int, int> families, family5Trios, family7Eyes;
    int family5 = 0, family7 = 0;
    std::set<int> hairstyles, brows, lips;
    for (int i = 0; i < deals; ++i) {
        poppet::girlInit(menu());
        Look l = look();
        int family = familyOfSkin(l.skin);
        ASSERT_NE(family, 0) << "skin swatch " << l.skin;
        const auto& row = skinFamilies()[size_t(family - 1)];
        ++families[family];
        ASSERT_TRUE(contains(row.eyeSwatches, l.eyes)) << "family " << family << " eyes " << l.eyes;
        ASSERT_EQ(l.lips, row.lipSwatch) << "family " << family;
        int trio = tripletOfFirst(l.hair1);
        ASSERT_TRUE(contains(row.hairTriplets, trio)) << "family " << family << " triplet " << trio;
        ASSERT_EQ(l.hair3, hairTriplet(trio).third);
        // The brows share the line colour of the third hair colour; shade follows the brows.
        ASSERT_EQ(l.browsColour, skinLine(hairTriplet(trio).third));
        ASSERT_EQ(l.shade, l.brows);
        ASSERT_TRUE(l.eyePartsAgree);
        ASSERT_GE(l.eyeStyle, 1);
        ASSERT_LE(l.eyeStyle, 5);
        ASSERT_GE(l.hairstyle, 1);
        ASSERT_LE(l.hairstyle, 4);
        ASSERT_EQ(l.hairstyle2, l.hairstyle);
        hairstyles.insert(l.hairstyle);
        brows.insert(l.brows);
        lips.insert(l.lipStyle);
        if (family == 5) ++family5, ++family5Trios[trio];
        if (family == 7) ++family7, ++family7Eyes[l.eyes];
    }
    for (int f = 1; f <= 7; ++f) {
        double share = double(families[f]) / deals;  // 1/7 = 0.143, sd 0.009
        EXPECT_GT(share, 0.095) << "family " << f;
        EXPECT_LT(share, 0.19) << "family " << f;
    }
    EXPECT_EQ(hairstyles.size(), 4u);
    // Brows and lips come from every preview of their lists, and from no further frame.
    EXPECT_EQ(brows, rangeOf(previewCount("brows")));
    EXPECT_EQ(lips, rangeOf(previewCount("lips")));
    // Family 5: triplet 1 three times as often as triplet 2 (0.75, sd about 0.03).
    ASSERT_GT(family5, 100);
    EXPECT_GT(double(family5Trios[1]) / family5, 0.6);
    EXPECT_LT(double(family5Trios[1]) / family5, 0.9);
    EXPECT_EQ(family5Trios[1] + family5Trios[2], family5);
    // Family 7: eye swatch 0 with 3/11, 31 and 13 with 2/11 each.
    ASSERT_GT(family7, 100);
    EXPECT_GT(double(family7Eyes[0]) / family7, 0.15);
    EXPECT_LT(double(family7Eyes[0]) / family7, 0.40);
    for (int eye : {31, 13}) {
        EXPECT_GT(double(family7Eyes[eye]) / family7, 0.07) << eye;
        EXPECT_LT(double(family7Eyes[eye]) / family7, 0.30) << eye;
    }
}

}  // namespace
}  // namespace lookstest
