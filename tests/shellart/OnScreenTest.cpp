// The shell's and the menu's controls as a player meets them: the whole game starts at each
// device class, the title is dismissed, and every control of the dressing menu and of the
// scene, once the game has laid it out, lies on the display and is large enough to tap on its
// shorter side (measured at 375 x 812: 44 pixels for a button, 32 for a thumbnail).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/GameHarness.h"
#include "stage/Stage.h"

namespace {

struct Display {
    const char* name;
    int width, height;
};

class OnScreenTest : public testing::TestWithParam<Display> {
protected:
    // The control's drawn bounds in display pixels, cut to the window it shows through when it
    // has one (a thumbnail): inside the display, and at the tall phone's size at least
    // `minPixels` (44 for a button, 32 for a preview such as a thumbnail).
    void expectTappable(testsupport::GameHarness& h, const std::string& path, double minPixels = 44)
    {
        auto* node = h.find(path);
        ASSERT_NE(node, nullptr) << path;
        stage::Rect b = node->boundsIn(&h.stage().root());
        if (const stage::Node* window = node->mask()) {
            const stage::Rect w = window->boundsIn(&h.stage().root());
            const double x1 = std::max(b.x, w.x), y1 = std::max(b.y, w.y);
            b = {x1, y1, std::min(b.right(), w.right()) - x1, std::min(b.bottom(), w.bottom()) - y1};
        }
        const auto& d = GetParam();
        EXPECT_GE(b.x, -0.5) << path;
        EXPECT_GE(b.y, -0.5) << path;
        EXPECT_LE(b.right(), d.width + 0.5) << path;
        EXPECT_LE(b.bottom(), d.height + 0.5) << path;
        if (d.width == 375) {
            EXPECT_GE(std::min(b.width, b.height), minPixels) << path;
        }
    }
};

TEST_P(OnScreenTest, DraggiePanelToolsAndArrows)
{
    const auto& d = GetParam();
    testsupport::GameHarness h(d.width, d.height);
    h.tick(75);
    ASSERT_TRUE(h.tapNode("titleScreen.playGame"));
    h.tick(2);
    ASSERT_TRUE(h.tapNode("characters.#top.panels.nextPanel"));
    ASSERT_TRUE(h.tapNode("characters.#top.panels.nextPanel"));
    h.tick(1);
    const std::string panel = "characters.#top.panels.panels3.";
    for (const char* name : {"turnhairsLeft", "turnhairsRight", "fliphairs", "placement", "enlargehairs",
                             "shrinkhairs", "clearhairs"})
        expectTappable(h, panel + name);
    expectTappable(h, "characters.#top.panels.nextPanel");
    expectTappable(h, "characters.#top.panels.prevPanel");
}

TEST_P(OnScreenTest, SceneControlsAfterDone)
{
    const auto& d = GetParam();
    testsupport::GameHarness h(d.width, d.height);
    h.tick(75);
    ASSERT_TRUE(h.tapNode("titleScreen.playGame"));
    h.tick(2);
    for (int i = 0; i < 16; ++i) ASSERT_TRUE(h.tapNode("characters.#top.panels.nextPanel"));
    expectTappable(h, "characters.#top.panels.panels17.doneDoll");
    ASSERT_TRUE(h.tapNode("characters.#top.panels.panels17.doneDoll"));
    h.tick(2);
    for (const char* name : {"addGendersToggle", "saveToDisc"}) expectTappable(h, std::string("backgrounds.") + name);
    for (const char* name : {"backdrop.#0", "backdrop.#5"}) expectTappable(h, std::string("backgrounds.") + name, 32);
    // A press on the doll's middle selects her and shows the character buttons.
    h.tap(d.width / 2.0, d.height * 0.3);
    h.tick(1);
    for (const char* name : {"enlargeCharacter", "shrinkCharacter", "flipCharacter", "editCharacter", "removeCharacter"})
        expectTappable(h, name);
}

const Display kDisplays[] = {{"tablet600x800", 600, 800}, {"tall375x812", 375, 812}, {"standard360x640", 360, 640}};
INSTANTIATE_TEST_SUITE_P(Displays, OnScreenTest, testing::ValuesIn(kDisplays),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
