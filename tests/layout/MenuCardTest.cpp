// The menu's card keeps its bottom rim and shadow on the display, clear of its bottom edge, on
// every panel: the standard phones and the tablets put the bottom of the menu's 1200-unit frame
// on that edge, and the tall phones a little above it.
#include <gtest/gtest.h>

#include <string>

#include "assets/MenuContract.h"
#include "tests/support/GameHarness.h"

namespace {

struct Display {
    const char* name;
    int width, height;
};

const Display kDisplays[] = {
    {"standard360x640", 360, 640},     {"tablet600x800", 600, 800},       {"tall375x812", 375, 812},
    {"tallBound400x712", 400, 712},    {"standardBound400x711", 400, 711}, {"tabletBound601x900", 601, 900},
    {"standardBound640x960", 640, 960},
};

class MenuCardTest : public testing::TestWithParam<Display> {};

TEST_P(MenuCardTest, EndsAboveTheBottomEdgeOnEveryPanel)
{
    const Display& d = GetParam();
    testsupport::GameHarness h(d.width, d.height);
    h.tick(80);
    ASSERT_TRUE(h.tapNode("titleScreen.playGame"));
    h.tick(2);
    constexpr double kClear = 2;  // pixels between the card's shadow and the edge
    for (int n = 1; n <= assets::menu::kPanelCount; ++n) {
        const std::string panel = "characters.#top.panels." + assets::menu::panelName(n);
        const stage::Rect card = h.find(panel + ".panelBackground")->boundsIn(&h.stage().root());
        EXPECT_LE(card.bottom(), d.height - kClear) << panel;
        if (n < assets::menu::kPanelCount) ASSERT_TRUE(h.tapNode("characters.#top.panels.nextPanel"));
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, MenuCardTest, testing::ValuesIn(kDisplays),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
