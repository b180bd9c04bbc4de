// Capture in own coordinates: the node's own transform, colour transform and visibility are
// not applied, its descendants' are, hidden descendants are not drawn, and the matrix maps the
// node's space onto the surface. captureOnWhite gives opaque pixels for colour sampling.
#include <gtest/gtest.h>

#include "stage/Capture.h"
#include "tests/render/RenderScene.h"

namespace rendertest {
namespace {

class CaptureTest : public testing::Test {
protected:
    CaptureTest()
    {
        node = &root.add(std::make_unique<Container>());
        node->setPosition(100, 50);
        node->setScale(3);
        node->setColorTransform(ColorTransform::solid(Rgba{0, 0, 255, 255}, 0.5));
        node->setVisible(false);
        auto& shown = node->add(rectShape(0, 0, 4, 4, kRed));
        shown.setX(2);  // a descendant's transform applies
        node->add(rectShape(8, 0, 4, 4, kGreen)).setVisible(false);
    }
    Container root;
    Container* node;
};

TEST_F(CaptureTest, OwnTransformColourAndVisibilityIgnored)
{
    auto shot = capture(*node, 16, 8);
    EXPECT_EQ(shot->pixel(3, 1), kRed);
    EXPECT_EQ(shot->pixel(0, 1), kClear);
}

TEST_F(CaptureTest, HiddenDescendantsNotDrawn)
{
    auto shot = capture(*node, 16, 8);
    EXPECT_EQ(shot->pixel(9, 1), kClear);
}

TEST_F(CaptureTest, MatrixMapsNodeSpace)
{
    auto shot = capture(*node, 32, 16, Matrix::fromParts(4, 2, 2, 2, 0));
    EXPECT_EQ(shot->pixel(4 + 2 * 2 + 1, 3), kRed);
    EXPECT_EQ(shot->pixel(4 + 2 * 2 - 1, 3), kClear);
}

TEST_F(CaptureTest, DescendantTintsApply)
{
    node->childAt(0)->setColorTransform(ColorTransform::solid(kGreen));
    EXPECT_EQ(capture(*node, 16, 8)->pixel(3, 1), kGreen);
}

TEST_F(CaptureTest, OnWhiteIsOpaque)
{
    node->childAt(0)->setAlpha(0.5);
    auto shot = captureOnWhite(*node, 16, 8);
    EXPECT_EQ(shot->pixel(0, 0), (Rgba{255, 255, 255, 255}));
    Rgba half = shot->pixel(3, 1);
    EXPECT_EQ(half.a, 255);
    EXPECT_EQ(half.r, 255);
    EXPECT_NEAR(half.g, 128, 1);
}

TEST_F(CaptureTest, DrawIntoBlendsOverTheTarget)
{
    auto target = Surface::create(16, 8);
    target->fill(kGreen);
    drawInto(*target, *node);
    EXPECT_EQ(target->pixel(3, 1), kRed);
    EXPECT_EQ(target->pixel(0, 0), kGreen);
}

}  // namespace
}  // namespace rendertest
