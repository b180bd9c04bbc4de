// Paint details: strokes (round caps, width in the shape's units), text (measured bounds that
// hold its pixels), and the transformed-image cache keyed by surface generation.
#include <gtest/gtest.h>

#include "stage/Text.h"
#include "stage/render/ColourPaint.h"
#include "tests/render/RenderScene.h"

namespace rendertest {
namespace {

class StrokeTest : public testing::TestWithParam<Setup> {};

TEST_P(StrokeTest, WidthScalesWithTheShapeAndCapsAreRound)
{
    Scene scene(32, GetParam());
    auto shape = std::make_unique<Shape>();
    shape->editGraphics().lineStyle(2, kBlack).moveTo(4, 8).lineTo(12, 8);
    shape->setScale(2);  // a 4-unit line from 8 to 24, 16 units down
    scene.add(std::move(shape));
    scene.render();
    EXPECT_EQ(scene.probe(16, 15.2), kBlack);
    EXPECT_EQ(scene.probe(16, 16.8), kBlack);
    EXPECT_EQ(scene.probe(16, 13.2), kWhite);
    EXPECT_EQ(scene.probe(7, 15.8), kBlack);   // the round cap passes the end point
    EXPECT_EQ(scene.probe(7, 13.5), kWhite);   // but is round: not the square cap's corner
}

INSTANTIATE_TEST_SUITE_P(Setups, StrokeTest, testing::ValuesIn(kSetups),
                         [](const testing::TestParamInfo<Setup>& info) { return std::string(info.param.name); });

TEST(BitmapFillTest, StrongDownscaleAveragesInsteadOfShimmering)
{
    // A 1-pixel checkerboard shown at 0.3: every pixel should be close to the average grey.
    std::vector<Rgba> checker;
    for (int i = 0; i < 64 * 64; ++i) checker.push_back(((i % 64) + (i / 64)) % 2 ? kWhite : kBlack);
    Container root;
    auto& s = root.add(std::make_unique<Shape>());
    s.editGraphics().beginBitmapFill(surfaceOf(64, checker), "checker", Matrix::scaling(0.3, 0.3)).drawRect(0, 0, 30, 30).endFill();
    auto frame = Surface::create(32, 32);
    render::renderFrame(root, *frame);
    int worst = 0;
    for (int y = 2; y < 28; ++y)
        for (int x = 2; x < 28; ++x) worst = std::max(worst, std::abs(frame->pixel(x, y).g - 128));
    EXPECT_LT(worst, 24);
}

TEST(TextTest, BoundsAreMeasuredAndHoldThePixels)
{
    Text shortText("Hi", TextStyle{.size = 20});
    Text longText("Hi there", TextStyle{.size = 20});
    Rect a = shortText.localBounds(), b = longText.localBounds();
    EXPECT_GT(b.width, a.width * 2);
    EXPECT_NEAR(a.height, 20 * 1.16, 4);  // DejaVu Sans: ascent + descent about 1.16 em
    EXPECT_LT(a.y, -12);                   // above the baseline
    EXPECT_TRUE(Text("", TextStyle{}).localBounds().isEmpty());

    Container root;
    auto& t = root.add(std::make_unique<Text>("Hi there", TextStyle{.size = 20, .align = TextAlign::Center}));
    t.setPosition(50, 30);
    auto frame = Surface::create(100, 40);
    render::renderFrame(root, *frame);
    Rect bounds = t.localBounds();
    int dark = 0, strays = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x) {
            if (frame->pixel(x, y).r > 128) continue;
            ++dark;
            double lx = x + 0.5 - 50, ly = y + 0.5 - 30;
            if (lx < bounds.x - 1 || lx > bounds.right() + 1 || ly < bounds.y - 1 || ly > bounds.bottom() + 1) ++strays;
        }
    EXPECT_GT(dark, 40);
    EXPECT_EQ(strays, 0);
    EXPECT_NEAR(bounds.x + bounds.width / 2, 0, 1);  // centred on x 0
}

TEST(ColourPaintTest, TransparentPixelsStayTransparent)
{
    auto s = surfaceOf(2, {Rgba{0, 0, 0, 0}, Rgba{100, 100, 100, 128}});
    ColorTransform ct;
    ct.alphaOffset = 200;
    ct.redOffset = 50;
    auto out = render::transformedImage(s, ct);
    EXPECT_EQ(out->pixel(0, 0).a, 0);
    EXPECT_EQ(out->pixel(1, 0).a, 255);
    EXPECT_NEAR(out->pixel(1, 0).r, 150, 1);
}

TEST(ColourPaintTest, TransformedImageCachedPerGeneration)
{
    auto s = surfaceOf(1, {Rgba{10, 10, 10, 255}});
    ColorTransform ct = ColorTransform::solid(Rgba{0, 200, 0, 255});
    auto first = render::transformedImage(s, ct);
    EXPECT_EQ(render::transformedImage(s, ct), first);
    EXPECT_EQ(render::transformedImage(s, ColorTransform{}), s);  // identity: no per-pixel work
    s->setPixel(0, 0, Rgba{10, 10, 10, 0});
    auto second = render::transformedImage(s, ct);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->pixel(0, 0).a, 0);
}

}  // namespace
}  // namespace rendertest
