// The web host's tick clock on the browser's animation frames: the game's rate whatever the
// screen's refresh, and a bounded catch-up after the frames stop (a hidden tab).
#include <gtest/gtest.h>

#include "host/common/DisplayPresets.h"
#include "host/web/FrameClock.h"

namespace {

// Ticks run over `seconds` of frames every `frameMs`, starting at `startMs`.
int ticksOver(host::web::FrameClock& clock, double startMs, double frameMs, double seconds)
{
    int ticks = 0;
    for (double t = startMs; t < startMs + seconds * 1000; t += frameMs) ticks += clock.ticksDue(t);
    return ticks;
}

struct Refresh {
    const char* name;
    double frameMs;
};

class FrameClockRate : public testing::TestWithParam<Refresh> {};

TEST_P(FrameClockRate, RunsTheGameRateWhateverTheRefresh)
{
    host::web::FrameClock clock(host::kTicksPerSecond, 4);
    const int ticks = ticksOver(clock, 1234.5, GetParam().frameMs, 10);
    EXPECT_NEAR(ticks, 10 * host::kTicksPerSecond, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, FrameClockRate,
                         testing::Values(Refresh{"hz60", 1000.0 / 60}, Refresh{"hz120", 1000.0 / 120},
                                         Refresh{"hz144", 1000.0 / 144}, Refresh{"hz30", 1000.0 / 30},
                                         Refresh{"hz20", 50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrameClock, AfterAStallCatchesUpAFewTicksThenKeepsTheRate)
{
    host::web::FrameClock clock(24, 4);
    ticksOver(clock, 0, 1000.0 / 60, 1);
    // Five seconds without frames (a hidden tab): one frame catches up four ticks at most...
    EXPECT_EQ(clock.ticksDue(6000), 4);
    // ...and the next second runs at the rate again, with no backlog left.
    EXPECT_NEAR(ticksOver(clock, 6000 + 1000.0 / 60, 1000.0 / 60, 1), 24, 1);
}

}  // namespace
