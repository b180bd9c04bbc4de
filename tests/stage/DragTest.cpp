// Dragging: the grab offset is kept in the parent's space; a bounds rectangle clamps x and y.
#include <gtest/gtest.h>

#include <optional>

#include "tests/stage/StageFixture.h"

namespace stagetest {
namespace {

struct DragCase {
    const char* name;
    double parentScale;
    std::optional<stage::Rect> bounds;
    stage::Point to;        // pointer after the move, display space
    stage::Point expected;  // node position, parent space
};

class Drag : public testing::TestWithParam<DragCase> {};

TEST_P(Drag, DragKeepsOffsetAndClampsToBounds)
{
    const auto& c = GetParam();
    StageFixture f;
    auto& parent = f.root().add(box("parent"));
    parent.setScale(c.parentScale);
    auto& node = button(parent, "piece", 0, 0, 10, 10);
    node.setPosition(10, 10);
    f.stage.pointerPress({10 * c.parentScale + 2, 10 * c.parentScale + 3});  // grabbed off its origin
    f.stage.startDrag(node, c.bounds);
    EXPECT_EQ(f.stage.draggedNode(), &node);
    f.stage.pointerMove(c.to);
    EXPECT_NEAR(node.x(), c.expected.x, 1e-9);
    EXPECT_NEAR(node.y(), c.expected.y, 1e-9);
    f.stage.stopDrag();
    f.stage.pointerMove({0, 0});
    EXPECT_NEAR(node.x(), c.expected.x, 1e-9);  // no longer follows
    EXPECT_EQ(f.stage.draggedNode(), nullptr);
}

const DragCase kDrags[] = {
    {"DragKeepsOffset", 1, std::nullopt, {52, 23}, {50, 20}},
    {"offsetInParentSpace", 2, std::nullopt, {42, 43}, {20, 20}},
    {"DragClampsToBounds", 1, stage::Rect{0, 5, 30, 0}, {82, 73}, {30, 5}},
    {"clampsBelowToo", 1, stage::Rect{0, 5, 30, 10}, {-50, -50}, {0, 5}},
};
INSTANTIATE_TEST_SUITE_P(Drags, Drag, testing::ValuesIn(kDrags),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Drag, DraggedNodeThatDiesIsDropped)
{
    StageFixture f;
    auto& node = f.root().addChild(rect("piece", 0, 0, 10, 10));
    f.stage.startDrag(node);
    f.root().discardChild(node);
    EXPECT_EQ(f.stage.draggedNode(), nullptr);
    f.stage.pointerMove({5, 5});  // nothing to move, nothing breaks
}

}  // namespace
}  // namespace stagetest
