// The re-deal buttons: a tap on either deals a new face and hair; over many deals the style
// phase follows the bangs table and the freckle and blush odds, randomize keeps to the family
// skins and chaos roams the whole palette. Liner and shadow are never touched.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "panels/LookDeal.h"
#include "panels/LookTables.h"
#include "panels/Redeal.h"
#include "tests/looks/LooksFixture.h"

namespace lookstest {
namespace {

using poppet::looks::bangsFor;

// The name does two jobs: it is the child of the face panel that gets tapped and the suffix of the
// test's name. The handler is kept beside it so that a long run of deals can call it directly.
struct ButtonCase {
    const char* name;
    void (*click)(poppet::MenuPanel&);
};

const ButtonCase kButtons[] = {
    {"randomize", poppet::randomizeClick},
    {"chaos", poppet::chaosClick},
};

class RedealTest : public LooksFixture, public testing::WithParamInterface<ButtonCase> {};

// The hair is hidden and both flags are cleared first, so only the tap itself can satisfy the
// checks that follow.
TEST_P(RedealTest, ATapShowsHiddenHairAndSetsTheFlags)
{
    // The brow previews keep their tint: only the doll's brows follow the third hair colour.
    stage::Node& browPreview = h.get<stage::Node>(panelPath + "brows.#2");
    // Starts the preview from the identity, so that a tint written to it by the deal would show.
    browPreview.setColorTransform({});
    doll("hair").setVisible(false);
    doll("hair2").setVisible(false);
    menu().hairChanged = false;
    menu().draggiesNeedReRunning = false;
    ASSERT_TRUE(tap(GetParam().name));
    EXPECT_TRUE(doll("hair").visible());
    EXPECT_TRUE(doll("hair2").visible());
    EXPECT_TRUE(menu().hairChanged);
    EXPECT_TRUE(menu().draggiesNeedReRunning);
    EXPECT_TRUE(browPreview.colorTransform().isIdentity());
}

TEST_P(RedealTest, ManyDealsFollowTheBangsTableAndTheSpotOdds)
{
    // The bounds below are worked out for this count; fewer deals widen the spread and could make
    // them flake.
    const int deals = 1000;
    const auto linerTint = doll("body.eyes.liner").colorTransform();
    const auto shadowTint = doll("body.eyes.shadow").colorTransform();
    const bool linerShown = doll("body.eyes.liner").visible();
    std::set<int> hairstyles, eyeStyles, brows, lips;
    std::map<int, int> freckles, blush;
    for (int i = 0; i < deals; ++i) {
        // Taken before each deal because some fringes leave the pull-back as the previous deal
        // left it.
        Look before = look();
        // No tick runs between the click and the next reading, so the handler must have changed
        // the doll by the time it returns.
        GetParam().click(menu());
        Look l = look();
        ASSERT_TRUE(l.hairShown && l.hair2Shown);
        ASSERT_EQ(l.hairstyle2, l.hairstyle);
        ASSERT_EQ(l.shade, l.brows);
        ASSERT_TRUE(l.eyePartsAgree);
        hairstyles.insert(l.hairstyle);
        eyeStyles.insert(l.eyeStyle);
        brows.insert(l.brows);
        lips.insert(l.lipStyle);
        ++freckles[l.freckles];
        ++blush[l.blush];
        const std::vector<int>& row = bangsFor(l.hairstyle);
        // An empty row means the hairstyle takes no fringe: both layers must be off, and there is
        // no bangs frame to look up.
        if (row.empty()) {
            ASSERT_FALSE(l.bangsShown) << "hairstyle " << l.hairstyle;
            ASSERT_FALSE(l.pullBackShown) << "hairstyle " << l.hairstyle;
            continue;
        }
        ASSERT_TRUE(l.bangsShown) << "hairstyle " << l.hairstyle;
        ASSERT_NE(std::find(row.begin(), row.end(), l.bangs), row.end()) << l.hairstyle << " bangs " << l.bangs;
        // Bangs frames 8 and 9 bring the pull-back with them, on its frame 1. After them, a deal
        // of another frame must still find the pull-back shown on frame 1.
        if (l.bangs == 8 || l.bangs == 9) {
            ASSERT_TRUE(l.pullBackShown);
            ASSERT_EQ(l.pullBack, 1);
        } else {
            ASSERT_EQ(l.pullBackShown, before.pullBackShown);
            ASSERT_EQ(l.pullBack, before.pullBack);
        }
    }
    // Comparing whole sets checks both ways: each frame was reached and none lies outside the
    // list.
    EXPECT_EQ(hairstyles, rangeOf(poppet::looks::kHairstyles));
    EXPECT_EQ(eyeStyles, rangeOf(previewCount("eyes")));
    EXPECT_EQ(brows, rangeOf(previewCount("brows")));
    EXPECT_EQ(lips, rangeOf(previewCount("lips")));
    // Frame 1 three times in five (sd 0.015), frames 2 and 3 once in five each.
    for (auto* spots : {&freckles, &blush}) {
        // 0.6 plus or minus 0.08 is about five standard deviations.
        EXPECT_GT((*spots)[1] / double(deals), 0.52);
        EXPECT_LT((*spots)[1] / double(deals), 0.68);
        for (int f : {2, 3}) {
            EXPECT_GT((*spots)[f] / double(deals), 0.13) << f;
            EXPECT_LT((*spots)[f] / double(deals), 0.27) << f;
        }
        // The three counts add up to all the deals only if no fourth frame was dealt.
        EXPECT_EQ((*spots)[1] + (*spots)[2] + (*spots)[3], deals);
    }
    EXPECT_EQ(doll("body.eyes.liner").colorTransform(), linerTint);
    EXPECT_EQ(doll("body.eyes.shadow").colorTransform(), shadowTint);
    EXPECT_EQ(doll("body.eyes.liner").visible(), linerShown);
}

INSTANTIATE_TEST_SUITE_P(Buttons, RedealTest, testing::ValuesIn(kButtons),
                         [](const auto& info) { return std::string(info.param.name); });

bool isFamilySkin(int swatch)
{
    for (const auto& row : poppet::looks::skinFamilies())
        if (row.skinSwatch == swatch) return true;
    return false;
}

// The two buttons alternate on one menu, so each randomize after the first must bring the skin
// back to a family one from whatever chaos left.
TEST_F(LooksFixture, RandomizeDealsOnlyFamilySkinsAndChaosAnySwatch)
{
    const int deals = 600;
    int familySkins = 0;
    std::set<int> chaosSkins, chaosHair;
    for (int i = 0; i < deals; ++i) {
        poppet::randomizeClick(menu());
        ASSERT_TRUE(isFamilySkin(look().skin)) << look().skin;
        poppet::chaosClick(menu());
        Look l = look();
        // -1 would mean that the doll's tint matches no swatch of the strip.
        ASSERT_GE(l.skin, 0);
        familySkins += isFamilySkin(l.skin);
        chaosSkins.insert(l.skin);
        chaosHair.insert(l.hair1);
        // Chaos still gives the brows the third hair colour's line.
        ASSERT_EQ(l.browsColour, skinLine(l.hair3));
    }
    // 7/21 plus 14/21 x 7/85 = 0.388 (sd 0.02).
    EXPECT_GT(familySkins / double(deals), 0.28);
    EXPECT_LT(familySkins / double(deals), 0.50);
    // The family table has seven rows, so its skins alone could never pass 50 different swatches.
    EXPECT_GT(chaosSkins.size(), 50u);
    EXPECT_GT(chaosHair.size(), 50u);
}

}  // namespace
}  // namespace lookstest
