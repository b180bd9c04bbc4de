// The face panel's tabs, as a player meets them: a tab tap shows exactly that tab's controls,
// marks the tab, and attaches only its handlers; the open tab survives closing the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/facepanel/FaceFixture.h"

namespace facetest {
namespace {

// One row per tab. The test treats any name in kAll that is not in shown as one that must be
// hidden on that tab.
struct TabCase {
    const char* name;
    int tab;
    std::vector<std::string> shown;
    // A control of this tab with its handler, and one of another tab whose handler must be off.
    std::string liveControl, liveKey, deadControl, deadKey;
};

// The union of the three shown lists below: 6 + 10 + 3 = 19 names. The visibility loop walks this
// list, so a control added only to a row's shown list would go unchecked there.
const std::vector<std::string> kAll = {"randomize",   "chaos",       "skinColours",  "brows",       "eyes",
                                       "eyesColours", "linerAlpha",  "linerX",       "linerPic",    "linerColours",
                                       "shadowAlpha", "shadowX",     "shadowPic",    "shadowColours", "freckles",
                                       "blush",       "lips",        "lipsPic",      "lipsColours"};

// The panel opens on tab 1, so the dead controls of rows 2 and 3 (randomize, chaos) start out
// wired and prove that switching detaches handlers. Row 1's linerX shows only that tab 2's stay
// off.
const TabCase kTabs[] = {
    {"faceTab", 1, {"randomize", "chaos", "skinColours", "brows", "eyes", "eyesColours"}, "skinColours",
     "skinColoursClick", "linerX", "linerXClick"},
    {"makeUpTab", 2,
     {"linerAlpha", "linerX", "linerPic", "linerColours", "shadowAlpha", "shadowX", "shadowPic", "shadowColours",
      "freckles", "blush"},
     "shadowColours", "shadowColoursClick", "randomize", "randomizeClick"},
    {"lipsTab", 3, {"lips", "lipsPic", "lipsColours"}, "lipsColours", "lipsColoursClick", "chaos", "chaosClick"},
};

// FaceFixture already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FaceTabsTest : public FaceFixture, public testing::WithParamInterface<TabCase> {};

TEST_P(FaceTabsTest, ShowsMarksAndWiresOnlyItsTab)
{
    const TabCase& c = GetParam();
    ASSERT_TRUE(tap("tab" + std::to_string(c.tab)));
    EXPECT_EQ(menu().currentGeneticsTab, c.tab);
    // Frame 1 marks the open tab and frame 2 the others: with tab 2 open, the three clips stand on
    // 2, 1, 2.
    for (int t = 1; t <= 3; ++t)
        EXPECT_EQ(h.get<stage::Clip>(kPanel + "tab" + std::to_string(t) + ".tab").currentFrame(), t == c.tab ? 1 : 2);
    for (const std::string& name : kAll) {
        bool wanted = std::find(c.shown.begin(), c.shown.end(), name) != c.shown.end();
        EXPECT_EQ(control(name).visible(), wanted) << name;
    }
    EXPECT_TRUE(hasClick(c.liveControl, c.liveKey));
    EXPECT_FALSE(hasClick(c.deadControl, c.deadKey));
    // Tapping the open tab again leaves everything as it was.
    ASSERT_TRUE(tap("tab" + std::to_string(c.tab)));
    EXPECT_TRUE(hasClick(c.liveControl, c.liveKey));
    EXPECT_TRUE(control(c.shown.front()).visible());
}

// The row's name becomes the end of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Tabs, FaceTabsTest, testing::ValuesIn(kTabs),
                         [](const testing::TestParamInfo<TabCase>& info) { return std::string(info.param.name); });

// Nothing is tapped first, so this checks the state the fixture leaves.
TEST_F(FaceFixture, StartsOnTheFaceTabWithItsHandlers)
{
    EXPECT_EQ(menu().currentGeneticsTab, 1);
    EXPECT_TRUE(hasClick("skinColours", "skinColoursClick"));
    // For eyes the click handler sits on the list's children, #0 being the first, while
    // skinColours carries its own.
    EXPECT_TRUE(hasClick("eyes.#0", "eyesClick"));
    EXPECT_TRUE(hasClick("randomize", "randomizeClick"));
    EXPECT_TRUE(control("skinColours").hasListener(stage::EventType::Press, "startItemSwipe"));
    EXPECT_FALSE(hasClick("linerColours", "linerColoursClick"));
    EXPECT_FALSE(control("linerColours").hasListener(stage::EventType::Press, "startItemSwipe"));
}

TEST_F(FaceFixture, TheOpenTabOutlivesClosingThePanel)
{
    ASSERT_TRUE(tap("tab2"));
    // The arrows belong to the menu around the panels, hence the full path.
    ASSERT_TRUE(h.tapNode("characters.#top.panels.nextPanel"));
    EXPECT_FALSE(hasClick("linerColours", "linerColoursClick"));  // closed: nothing attached
    EXPECT_FALSE(hasClick("tab1", "tab1click"));
    ASSERT_TRUE(h.tapNode("characters.#top.panels.prevPanel"));
    // Reopening must attach handlers by this kept value; falling back to tab 1 would wire
    // skinColours instead.
    EXPECT_EQ(menu().currentGeneticsTab, 2);
    EXPECT_TRUE(hasClick("linerColours", "linerColoursClick"));
    EXPECT_TRUE(hasClick("linerAlpha.#0", "linerAlphaClick"));
    EXPECT_FALSE(hasClick("skinColours", "skinColoursClick"));
    EXPECT_TRUE(control("linerColours").visible());
    EXPECT_FALSE(control("randomize").visible());
}

}  // namespace
}  // namespace facetest
