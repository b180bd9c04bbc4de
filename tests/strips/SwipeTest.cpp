// The swipe numbers: holding measures the velocity, releasing coasts with friction 0.85, brakes
// within 50 units of an end, stops in the band |v| < 0.05 and stops dead at either end. Each
// coasting case grabs and releases a fixture strip, then sets its x and velocity and ticks.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "tests/strips/StripFixture.h"

namespace stripstest {
namespace {

constexpr double kEps = 1e-9;

struct CoastCase {
    const char* name;
    double width;
    std::optional<double> rightLimit;  // set after the release, as the hair handlers do
    double x0, v0;
    double x1, v1;
    bool tickingAfter1;
    std::optional<double> x2;  // after a second tick
    bool tickingAfter2 = false;
};

const CoastCase kCoasts[] = {
    // 0.06 -> 0.051 (moves, keeps going) -> 0.04335 (moves, inside the band: stops).
    {"slowCoastMovesTwiceAndStops", 800, {}, -200, 0.06, -199.949, 0.051, true, -199.90565, false},
    {"flungLeftStopsExactlyAtMinus500", 800, {}, -480, -40, -500, -34, false},
    {"flungRightStopsExactlyAtZero", 800, {}, -30, 40, 0, 34, false},
    // A strip narrower than the window was pulled right while held: back to 0 at once.
    {"narrowStripJumpsBackToZero", 200, {}, 60, 0, 0, 0, false},
    // Heading left and within 50 units of the left end: the velocity halves after the move.
    {"brakesNearTheLeftEnd", 800, {}, -55, 10, -46.5, 4.25, true, -42.8875, true},
    {"brakesNearTheRightEnd", 800, {}, -445, -10, -453.5, -4.25, true},
    {"noBrakeMovingAwayFromAnEnd", 800, {}, -40, -10, -48.5, -8.5, true},
    // The hair handlers' fixed limit wins over the strip's own width.
    {"fixedRightLimitClampsTheCoast", 2000, -1450, -1400, -80, -1450, -68, false},
};

class CoastTest : public testing::TestWithParam<CoastCase> {};

TEST_P(CoastTest, MovesAndStopsAsTheNumbersSay)
{
    const CoastCase& c = GetParam();
    StripFixture f(c.width);
    f.host().press(50, kStripY + 40);  // grab and let go without moving
    f.host().release(50, kStripY + 40);
    ASSERT_TRUE(f.ticking());
    EXPECT_DOUBLE_EQ(*f.menu().rightLimit, 300 - c.width);
    if (c.rightLimit) poppet::setRightLimit(f.menu(), *c.rightLimit);
    f.strip().setX(c.x0);
    f.menu().velocity = c.v0;

    f.host().tick();
    EXPECT_NEAR(f.strip().x(), c.x1, kEps);
    EXPECT_NEAR(f.menu().velocity, c.v1, kEps);
    EXPECT_EQ(f.ticking(), c.tickingAfter1);
    if (!c.x2) return;
    f.host().tick();
    EXPECT_NEAR(f.strip().x(), *c.x2, kEps);
    EXPECT_EQ(f.ticking(), c.tickingAfter2);
}

INSTANTIATE_TEST_SUITE_P(Swipe, CoastTest, testing::ValuesIn(kCoasts),
                         [](const testing::TestParamInfo<CoastCase>& info) { return std::string(info.param.name); });

TEST(SwipeTest, HeldTicksAverageTheMovesAndTheReleaseCoasts)
{
    StripFixture f(800);
    f.host().press(100, kStripY + 40);
    EXPECT_TRUE(f.menu().isDragging);
    EXPECT_EQ(f.menu().velocity, 0);
    f.host().move(70, kStripY + 40);
    EXPECT_DOUBLE_EQ(f.strip().x(), -30);  // follows the finger
    f.host().tick();
    EXPECT_DOUBLE_EQ(f.menu().velocity, -15);  // (0 + -30) / 2
    f.host().tick();
    EXPECT_DOUBLE_EQ(f.menu().velocity, -7.5);  // held still: halves, never exactly 0
    f.host().release(70, kStripY + 40);
    EXPECT_FALSE(f.menu().isDragging);
    f.host().tick();
    EXPECT_DOUBLE_EQ(f.strip().x(), -30 - 7.5 * 0.85);
}

TEST(SwipeTest, DragKeepsTheStripBetweenItsLimitsAndItsRow)
{
    StripFixture f(800);
    f.host().press(100, kStripY + 40);
    f.host().move(400, kStripY + 70);  // right and down: x clamps at 0, y stays
    EXPECT_DOUBLE_EQ(f.strip().x(), 0);
    EXPECT_DOUBLE_EQ(f.strip().y(), kStripY);
    f.host().move(-700, kStripY);  // far left: clamps at 300 - 800
    EXPECT_DOUBLE_EQ(f.strip().x(), -500);
}

TEST(SwipeTest, RollOutEndsTheHoldAndAPressRestartsAtZeroVelocity)
{
    StripFixture f(800);
    f.host().press(100, kStripY + 40);
    f.host().move(60, kStripY + 40);
    f.host().tick();
    EXPECT_NE(f.menu().velocity, 0);
    f.host().move(60, kStripY + 200);  // off the strip: roll-out
    EXPECT_FALSE(f.menu().isDragging);
    EXPECT_EQ(f.stage().draggedNode(), nullptr);
    f.host().release(60, kStripY + 200);
    f.host().press(200, kStripY + 40);
    EXPECT_EQ(f.menu().velocity, 0);  // the guard opens again for a plain tap
    EXPECT_TRUE(poppet::swipeAtRest(f.menu()));
}

TEST(SwipeTest, AHeldTapOnAScrolledStripInAScaledMenuKeepsTheGuardOpen)
{
    // The menu's scale and the strip's odd x make the grab's round trip through the menu's
    // space inexact; the strip must not count that as a move.
    StripFixture f(800);
    f.menuClip().setScale(0.37);
    f.menuClip().setX(11.3);
    f.strip().setX(-222.038);
    const double x = 11.3 + 0.37 * 150, y = 0.37 * (kStripY + 40);
    f.host().press(x, y);
    f.host().tick(3);
    f.host().release(x, y);
    EXPECT_TRUE(poppet::swipeAtRest(f.menu())) << "velocity " << f.menu().velocity;
    EXPECT_DOUBLE_EQ(f.strip().x(), -222.038);
}

TEST(SwipeTest, ATapLeavesTheGuardOpenASwipeClosesIt)
{
    StripFixture f(800);
    f.host().tap(100, kStripY + 40);
    EXPECT_TRUE(poppet::swipeAtRest(f.menu()));
    f.host().drag(300, kStripY + 40, 200, kStripY + 40, 5);
    EXPECT_FALSE(poppet::swipeAtRest(f.menu()));
    // Pushed against its left end, the strip does not move: like a tap.
    StripFixture g(800);
    g.host().drag(100, kStripY + 40, 300, kStripY + 40, 5);
    EXPECT_DOUBLE_EQ(g.strip().x(), 0);
    EXPECT_TRUE(poppet::swipeAtRest(g.menu()));
}

}  // namespace
}  // namespace stripstest
