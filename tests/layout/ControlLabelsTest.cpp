// The controls that could leave a player guessing say what they change, readably at 375 x 812:
// each hair colour strip has its badge at its left, on every tab; each of the face panel's
// opacity rows has its see-through sign after its last button, shown and hidden with the row;
// and the end of the hairstyle strip is marked by a small sign that is no button.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameHarness.h"

namespace {

const std::string kMenu = "characters.#top.panels.";
constexpr double kReadable = 18;  // pixels across, at least

class ControlLabelsTest : public testing::Test {
protected:
    void SetUp() override
    {
        h.tick(80);
        ASSERT_TRUE(h.tapNode("titleScreen.playGame"));
        h.tick(2);
    }
    stage::Rect onDisplay(const std::string& path) { return h.find(path)->boundsIn(&h.stage().root()); }
    bool shownOnDisplay(const std::string& path)
    {
        for (const stage::Node* n = h.find(path); n; n = n->parent())
            if (!n->visible()) return false;
        return true;
    }
    void expectReadableOnDisplay(const stage::Rect& b, const std::string& what)
    {
        EXPECT_GE(b.width, kReadable) << what;
        EXPECT_GE(b.height, kReadable) << what;
        EXPECT_GE(b.x, 0) << what;
        EXPECT_LE(b.right(), h.stage().width()) << what;
    }

    testsupport::GameHarness h{375, 812};
};

TEST_F(ControlLabelsTest, EveryHairColourStripHasItsBadge)
{
    const std::string panel = kMenu + "panels2.";
    ASSERT_TRUE(h.tapNode(kMenu + "nextPanel"));
    for (int tab = 1; tab <= 3; ++tab) {
        ASSERT_TRUE(h.tapNode(panel + "tab" + std::to_string(tab)));
        h.tick();
        for (const char* strip : {"hairColours", "hairColours2", "hairColours3"}) {
            const std::string badge = panel + strip + "Badge";
            ASSERT_TRUE(shownOnDisplay(badge)) << badge;
            const stage::Rect b = onDisplay(badge), window = onDisplay(panel + strip + "Window");
            expectReadableOnDisplay(b, badge);
            EXPECT_LT(b.right(), window.x) << badge << " stands left of its strip";
            EXPECT_NEAR(b.y + b.height / 2, window.y + window.height / 2, 2) << badge;
        }
    }
}

TEST_F(ControlLabelsTest, EveryOpacityRowHasItsSeeThroughSign)
{
    const std::string panel = kMenu + "panels1.";
    for (int tab = 1; tab <= 3; ++tab) {
        ASSERT_TRUE(h.tapNode(panel + "tab" + std::to_string(tab)));
        h.tick();
        for (const char* row : {"linerAlpha", "shadowAlpha"}) {
            const std::string sign = panel + row + "Well.opacitySign";
            ASSERT_EQ(shownOnDisplay(sign), tab == 2) << sign << " on tab " << tab;
            if (tab != 2) continue;
            const stage::Rect b = onDisplay(sign), last = onDisplay(panel + row + ".#4");
            expectReadableOnDisplay(b, sign);
            EXPECT_GT(b.x, last.right() + 4) << sign << " stands after the last button";
            EXPECT_NEAR(b.y + b.height / 2, last.y + last.height / 2, 2) << sign;
        }
    }
}

TEST_F(ControlLabelsTest, TheHairstyleStripsEndSignIsNoButton)
{
    const std::string panel = kMenu + "panels2.";
    ASSERT_TRUE(h.tapNode(kMenu + "nextPanel"));
    ASSERT_TRUE(h.tapNode(panel + "tab3"));
    h.tick();
    const std::string arrow = panel + "arrow";
    ASSERT_TRUE(shownOnDisplay(arrow));
    const stage::Rect b = onDisplay(arrow), window = onDisplay(panel + "hairWindow");
    EXPECT_GT(b.x, window.right()) << "beside the strip's end";
    // A row of dots, a fraction of a button's 44 pixels, and nothing listens to it.
    EXPECT_LT(b.width, 22);
    EXPECT_LT(b.height, 8);
    const stage::Node& node = *h.find(arrow);
    EXPECT_FALSE(node.hasListeners(stage::EventType::Click) || node.hasListeners(stage::EventType::Press));
}

}  // namespace
