// The splash, pressed or not, is removed on its 72nd frame; the slogan shows a random frame.
#include <gtest/gtest.h>

#include <set>

#include "stage/Clip.h"
#include "tests/support/GameHarness.h"

namespace {

using testsupport::GameHarness;

struct SplashCase {
    const char* name;
    bool pressed;
};

class SplashTest : public testing::TestWithParam<SplashCase> {};

// Both branches must spend exactly one tick, or the frame counts below would differ between the
// rows. Ten ticks, one in the branch and 59 more make 70, which is frame 71; the next tick reaches
// frame 72.
TEST_P(SplashTest, GoneOnItsLastFrameWhetherPressedOrNot)
{
    GameHarness h(600, 800);
    auto* splash = h.host().find("splash");
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->hasListener(stage::EventType::Press, "splashClick"));
    h.tick(10);
    if (GetParam().pressed) {
        ASSERT_TRUE(h.tapNode("splash"));  // one more tick
        EXPECT_FALSE(h.find("splash")->visible()) << "a press hides it at once";
    } else {
        h.tick();
        EXPECT_TRUE(h.find("splash")->visible());
    }
    // Made on frame 1, one frame per tick: frame 71 after 70 ticks, frame 72 after 71.
    h.tick(59);
    // A press hides the splash but leaves it in the tree and still playing, so the pressed row
    // also finds it here; removal belongs to the last frame.
    ASSERT_NE(h.host().find("splash"), nullptr) << "still there on frame 71";
    EXPECT_EQ(h.get<stage::Clip>("splash").currentFrame(), 71);
    h.tick();
    EXPECT_EQ(h.host().find("splash"), nullptr);
    EXPECT_TRUE(h.find("titleScreen")->visible());
}

INSTANTIATE_TEST_SUITE_P(Splash, SplashTest, testing::Values(SplashCase{"notPressed", false}, SplashCase{"pressed", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Slogan, EachTitleShowsOneSloganDrawnAtRandom)
{
    std::set<int> seen;
    int frames = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        GameHarness h(360, 640, seed);
        auto& slogan = h.get<stage::Clip>("titleScreen.sloganBox");
        frames = slogan.totalFrames();
        EXPECT_GE(slogan.currentFrame(), 1);
        EXPECT_LE(slogan.currentFrame(), frames);
        EXPECT_FALSE(slogan.isPlaying());
        // The frame is recorded after three more ticks, by which time a clip that was still
        // playing could have moved on from its drawn slogan. The set drops repeats, so its size
        // counts distinct slogans.
        h.tick(3);
        seen.insert(slogan.currentFrame());
    }
    ASSERT_GT(frames, 1);
    EXPECT_GE(seen.size(), 3u) << "twelve seeds should show several slogans";
}

}  // namespace
