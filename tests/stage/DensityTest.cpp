// Density: the display's size, pointer input, hit testing and dragging are in points at every
// density; only the frame has density() device pixels a point.
#include <gtest/gtest.h>

#include <cmath>

#include "stage/Platform.h"
#include "tests/stage/StageFixture.h"

namespace stagetest {
namespace {

struct DensityCase {
    const char* name;
    double density;
    int frameWidth, frameHeight;  // device pixels of a 100 x 80 point display
};

class Density : public testing::TestWithParam<DensityCase> {};

TEST_P(Density, PointsForInputPixelsForTheFrame)
{
    const DensityCase& c = GetParam();
    stage::FixedDisplay display(100, 80, c.density);
    stage::SeededRandom random;
    stage::AssetLibrary library;
    stage::Stage stage(stage::Platform{&display, &random, nullptr, nullptr}, library);
    auto& piece = button(stage.root(), "piece", 0, 0, 20, 20);
    piece.setPosition(10, 10);
    int clicks = 0;
    piece.addListener(stage::EventType::Click, "pieceClick", [&](stage::Event&) { ++clicks; });

    EXPECT_EQ(stage.width(), 100);
    EXPECT_EQ(stage.height(), 80);
    stage.renderIfNeeded();
    EXPECT_EQ(stage.frame().width(), c.frameWidth);
    EXPECT_EQ(stage.frame().height(), c.frameHeight);
    // Point (29.5, 15) is inside the piece, (30.5, 15) beside it, whatever the density.
    EXPECT_EQ(stage.pointerTarget({29.5, 15}), &piece);
    EXPECT_EQ(stage.pointerTarget({30.5, 15}), nullptr);
    ASSERT_EQ(stage.objectsUnderPoint({29.5, 15}).size(), 1u);
    stage.pointerPress({29.5, 15});
    stage.pointerRelease({29.5, 15});
    EXPECT_EQ(clicks, 1);
    // The frame shows the piece over the device pixels of the points it covers.
    auto at = [&](double x, double y) { return stage.frame().pixel(int(x * c.density), int(y * c.density)); };
    EXPECT_EQ(at(29.5, 15).hex(), 0x3366cc);
    EXPECT_EQ(at(30.5, 15).hex(), 0xffffff);

    // A drag keeps its grab offset in points.
    stage.pointerPress({12, 13});
    stage.startDrag(piece);
    stage.pointerMove({52, 43});
    EXPECT_DOUBLE_EQ(piece.x(), 50);
    EXPECT_DOUBLE_EQ(piece.y(), 40);
    stage.stopDrag();
    stage.renderIfNeeded();
    EXPECT_EQ(at(69.5, 59.5).hex(), 0x3366cc);
    EXPECT_EQ(at(29.5, 15).hex(), 0xffffff);
}

const DensityCase kDensities[] = {
    {"one", 1, 100, 80},
    {"two", 2, 200, 160},
    {"three", 3, 300, 240},
    {"fractional", 2.625, 263, 210},  // 262.5 rounds to 263
};
INSTANTIATE_TEST_SUITE_P(Densities, Density, testing::ValuesIn(kDensities),
                         [](const auto& info) { return std::string(info.param.name); });

// What the last render redrew, in device pixels, for a host that copies only that: all of it
// at first, then the old and the new place of a moved piece.
TEST(Redrawn, TheLastRendersRectanglesInDevicePixels)
{
    stage::FixedDisplay display(100, 80, 2);
    stage::SeededRandom random;
    stage::AssetLibrary library;
    stage::Stage stage(stage::Platform{&display, &random, nullptr, nullptr}, library);
    auto& piece = button(stage.root(), "piece", 0, 0, 10, 10);
    piece.setPosition(10, 10);
    ASSERT_TRUE(stage.renderIfNeeded());
    ASSERT_EQ(stage.lastRedrawn().size(), 1u);
    EXPECT_EQ(stage.lastRedrawn()[0], (stage::PixelRect{0, 0, 200, 160}));
    piece.setPosition(60, 50);
    ASSERT_TRUE(stage.renderIfNeeded());
    auto covers = [&](int x, int y) {
        for (const stage::PixelRect& r : stage.lastRedrawn())
            if (x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height) return true;
        return false;
    };
    int area = 0;
    for (const stage::PixelRect& r : stage.lastRedrawn()) area += r.width * r.height;
    EXPECT_TRUE(covers(20, 20) && covers(39, 39)) << "the old place, points 10..20";
    EXPECT_TRUE(covers(120, 100) && covers(139, 119)) << "the new place, points 60..70";
    EXPECT_FALSE(covers(80, 70)) << "between them nothing changed";
    EXPECT_LT(area, 200 * 160 / 4);
}

}  // namespace
}  // namespace stagetest
