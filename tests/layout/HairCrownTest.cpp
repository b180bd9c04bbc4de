// The hair panel shows every hairstyle and every fringe whole: on the tablet and the standard
// phones its zoom (the doll at scale 3 and y -50 in `characters`, which stands where the art
// places it) puts the display's top edge near doll y 17, and no crown rises past it. The player
// picks each style from the panel's previews, swiping the hairstyle strip along to reach them.
// And the doll still stands whole in the saved picture: her soles lie inside its height.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/HairPanelContract.h"
#include "shell/BackgroundsPanel.h"
#include "stage/Clip.h"
#include "tests/support/GameHarness.h"

namespace {

namespace hair = assets::hair;

struct Display {
    const char* name;
    int width, height;
};

const Display kDisplays[] = {
    {"tablet600x800", 600, 800},           {"standard360x640", 360, 640},   {"standardBound400x711", 400, 711},
    {"tabletBound601x900", 601, 900},      {"standardBound640x960", 640, 960}, {"tall375x812", 375, 812},
};

const std::string kMenu = "characters.#top.panels.";
const std::string kPanel = kMenu + "panels2.";
const std::string kGirl = "characters.#top.girl.";

class HairCrownTest : public testing::TestWithParam<Display> {
protected:
    void SetUp() override
    {
        const Display& d = GetParam();
        h = std::make_unique<testsupport::GameHarness>(d.width, d.height);
        h->tick(80);
        ASSERT_TRUE(h->tapNode("titleScreen.playGame"));
        h->tick(2);
        ASSERT_TRUE(h->tapNode(kMenu + "nextPanel"));
        h->tick(2);
    }

    stage::Rect onDisplay(const std::string& path) { return h->find(path)->boundsIn(&h->stage().root()); }

    // Swipes the hairstyle strip to the left until preview i shows whole in its window, holding
    // the finger still before lifting it so the strip does not coast on.
    void bringIntoWindow(int i)
    {
        const std::string preview = kPanel + std::string(hair::kHair) + ".#" + std::to_string(i);
        const stage::Rect window = onDisplay(kPanel + std::string(hair::kHair) + "Window");
        for (int tries = 0; tries < 8 && onDisplay(preview).right() > window.right() - 1; ++tries) {
            const double y = window.y + window.height / 2, from = window.right() - 4;
            const double by = std::min(onDisplay(preview).right() - window.right() + 8, window.width - 8);
            h->press(from, y);
            for (int step = 1; step <= 12; ++step) {
                h->move(from - by * step / 12, y);
                h->tick();
            }
            h->tick(30);
            h->release(from - by, y);
            h->tick(30);
        }
    }

    // Taps the preview until the doll wears its style (a tap on the worn style takes it off).
    void wear(const std::string& list, int i, const std::string& layer)
    {
        for (int taps = 0; taps < 2; ++taps) {
            ASSERT_TRUE(h->tapNode(kPanel + list + ".#" + std::to_string(i))) << list << " " << i;
            h->tick();
            if (h->get<stage::Clip>(kGirl + layer).visible()) break;
        }
        ASSERT_TRUE(h->get<stage::Clip>(kGirl + layer).visible()) << list << " " << i;
        EXPECT_EQ(h->get<stage::Clip>(kGirl + layer + ".lines").currentFrame(), i + 1) << list;
    }

    std::unique_ptr<testsupport::GameHarness> h;
};

TEST_P(HairCrownTest, EveryHairstyleShowsWhole)
{
    ASSERT_TRUE(h->tapNode(kPanel + "tab3"));
    h->tick();
    for (int i = 0; i < hair::kHairPreviews; ++i) {
        bringIntoWindow(i);
        wear(std::string(hair::kHair), i, "hair");
        for (const char* layer : {"hair", "hair2"})
            EXPECT_GE(onDisplay(kGirl + layer).y, -0.5) << "hairstyle " << i + 1 << " " << layer;
    }
}

TEST_P(HairCrownTest, EveryFringeShowsWhole)
{
    ASSERT_TRUE(h->tapNode(kPanel + "tab1"));
    h->tick();
    for (int i = 0; i < hair::kBangsPreviews; ++i) {
        wear(std::string(hair::kBangs), i, "bangs");
        EXPECT_GE(onDisplay(kGirl + "bangs").y, -0.5) << "bangs " << i + 1;
    }
}

TEST_P(HairCrownTest, TheSavedPictureHoldsTheFeet)
{
    for (int i = 1; i < 16; ++i) ASSERT_TRUE(h->tapNode(kMenu + "nextPanel"));
    ASSERT_TRUE(h->tapNode(kMenu + "panels17.doneDoll"));
    h->tick(2);
    auto* panel = h->get<stage::Clip>("backgrounds").behaviour<poppet::BackgroundsPanel>();
    ASSERT_NE(panel, nullptr);
    // The capture stands the characters at y 0 in the tall layout and where the art put them
    // otherwise; they stand so now, but for the tall layout's H / 30.
    const double tallShift = GetParam().height / double(GetParam().width) >= 1.78 ? GetParam().height / 30.0 : 0;
    EXPECT_LE(onDisplay("characters.#top.girl").bottom() - tallShift, panel->savingHeight + 0.5);
}

INSTANTIATE_TEST_SUITE_P(Displays, HairCrownTest, testing::ValuesIn(kDisplays),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
