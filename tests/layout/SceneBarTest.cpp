// The scene's bar as a player meets it after done: at every size where the device classes meet
// and at the presets it rests on the display's bottom edge, a few pixels above it; and where the
// layout leaves room below the doll (the standard phones near 16:9, the taller phones) the doll's
// feet stand above the bar instead of behind it.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/GameHarness.h"

namespace {

struct Display {
    const char* name;
    int width, height;
};

const Display kDisplays[] = {
    {"tallBound400x712", 400, 712},     {"tallBound360x641", 360, 641}, {"standardBound400x711", 400, 711},
    {"tabletBound601x900", 601, 900},   {"standardBound640x960", 640, 960}, {"tablet600x800", 600, 800},
    {"tall375x812", 375, 812},          {"standard360x640", 360, 640},
};
// Where the doll leaves room below her: elsewhere she reaches the bottom edge (the tablets, the
// wider standard phones) or the tall layout's formula keeps the bar up against her shins.
const Display kRoomBelowTheDoll[] = {
    {"standardBound400x711", 400, 711}, {"tall375x812", 375, 812}, {"standard360x640", 360, 640}};

class SceneBarTest : public testing::TestWithParam<Display> {
protected:
    void SetUp() override
    {
        const Display& d = GetParam();
        h = std::make_unique<testsupport::GameHarness>(d.width, d.height);
        h->tick(80);
        ASSERT_TRUE(h->tapNode("titleScreen.playGame"));
        h->tick(2);
        for (int i = 0; i < 16; ++i) ASSERT_TRUE(h->tapNode("characters.#top.panels.nextPanel"));
        ASSERT_TRUE(h->tapNode("characters.#top.panels.panels17.doneDoll"));
        h->tick(2);
    }
    stage::Rect onDisplay(const std::string& path) { return h->find(path)->boundsIn(&h->stage().root()); }

    std::unique_ptr<testsupport::GameHarness> h;
};

TEST_P(SceneBarTest, RestsOnTheBottomEdge)
{
    const stage::Rect bar = onDisplay("backgrounds.bar");
    const double below = GetParam().height - bar.bottom();
    EXPECT_GE(below, 0.5);
    EXPECT_LE(below, 4);
}

class FeetAboveTheBarTest : public SceneBarTest {};

TEST_P(FeetAboveTheBarTest, WhereThereIsRoom)
{
    const stage::Rect bar = onDisplay("backgrounds.bar");
    const stage::Rect doll = onDisplay("characters.#top.girl");
    EXPECT_LE(doll.bottom(), bar.y + 0.5) << "the soles at " << doll.bottom() << ", the bar from " << bar.y;
}

INSTANTIATE_TEST_SUITE_P(Displays, SceneBarTest, testing::ValuesIn(kDisplays),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Displays, FeetAboveTheBarTest, testing::ValuesIn(kRoomBelowTheDoll),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
