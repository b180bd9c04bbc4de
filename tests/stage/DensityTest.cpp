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

}  // namespace
}  // namespace stagetest
