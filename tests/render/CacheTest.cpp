// Bitmap caching as a real render cache: a cached subtree renders into its surface once, is
// reused when the node moves, and renders again after a change inside it or a new device
// scale. The RenderCache's build count says how often the subtree was rendered.
#include <gtest/gtest.h>

#include "stage/Capture.h"
#include "stage/detail/RenderCache.h"
#include "tests/render/RenderScene.h"

namespace rendertest {
namespace {

class CacheTest : public testing::Test {
protected:
    CacheTest() : scene(32, kSetups[0])
    {
        group = &scene.add(std::make_unique<Container>());
        inner = &group->add(rectShape(0, 0, 8, 8, kRed));
        group->addChild(rectShape(4, 4, 8, 8, kBlack));
        group->setCacheAsBitmap(true);
        scene.render();
    }
    uint64_t builds() const { return group->renderCache() ? group->renderCache()->builds : 0; }

    Scene scene;
    Container* group;
    Shape* inner;
};

TEST_F(CacheTest, RenderedOnceThenReused)
{
    EXPECT_EQ(builds(), 1u);
    scene.render();
    scene.render();
    EXPECT_EQ(builds(), 1u);
}

TEST_F(CacheTest, MovingTheNodeKeepsItsCache)
{
    group->setPosition(16, 16);
    scene.render();
    EXPECT_EQ(builds(), 1u);
    EXPECT_EQ(scene.probe(17, 17), kRed);  // drawn at the new place from the cache
    EXPECT_EQ(scene.probe(1, 1), (Rgba{255, 255, 255, 255}));
}

TEST_F(CacheTest, MovedByAFractionOfAPixelStaysCrisp)
{
    group->setPosition(10.3, 10.3);
    scene.render();
    EXPECT_EQ(builds(), 1u);
    // Copied onto whole pixels, not blended across two.
    EXPECT_EQ(scene.target().pixel(10, 12), kRed);
    EXPECT_EQ(scene.target().pixel(9, 12), (Rgba{255, 255, 255, 255}));
}

TEST_F(CacheTest, ChangeInsideRendersAgain)
{
    inner->setColorTransform(ColorTransform::solid(Rgba{0, 0, 255, 255}));
    scene.render();
    EXPECT_EQ(builds(), 2u);
    EXPECT_EQ(scene.probe(1, 1), (Rgba{0, 0, 255, 255}));
}

TEST_F(CacheTest, NewDeviceScaleRendersAgain)
{
    scene.holder().setScale(2);
    scene.render();
    EXPECT_EQ(builds(), 2u);
    EXPECT_EQ(scene.probe(15, 15), kBlack);  // the black square now reaches 24 px
}

TEST_F(CacheTest, PixelsWrittenIntoAShownBitmapRenderAgain)
{
    auto pixels = Surface::create(2, 2);
    pixels->fill(kRed);
    auto& b = group->add(std::make_unique<Bitmap>(pixels));
    b.setPosition(20, 20);
    scene.render();
    uint64_t before = builds();
    pixels->fill(Rgba{0, 255, 0, 255});  // a direct write, no call on any node
    scene.render();
    EXPECT_EQ(builds(), before + 1);
    EXPECT_EQ(scene.probe(20.5, 20.5), (Rgba{0, 255, 0, 255}));
}

// The cached group holds a shape masked by a node that lives outside the group: moving the
// mask, or redrawing it, changes the group's picture, though nothing inside the group changed.
TEST_F(CacheTest, MaskOutsideACachedAncestorMoves)
{
    auto& mask = scene.add(rectShape(0, 0, 4, 16, kBlack));
    inner->setMask(&mask);
    scene.render();
    EXPECT_EQ(scene.probe(1, 1), kRed);
    EXPECT_EQ(scene.probe(6, 2), (Rgba{255, 255, 255, 255}));
    const uint64_t before = builds();
    mask.setX(4);
    scene.render();
    EXPECT_EQ(builds(), before + 1);
    EXPECT_EQ(scene.probe(1, 1), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(scene.probe(6, 2), kRed);
    mask.editGraphics() = GraphicsData{}.beginFill(kBlack).drawRect(-4, 0, 12, 16).endFill();
    scene.render();
    EXPECT_EQ(builds(), before + 2);
    EXPECT_EQ(scene.probe(1, 1), kRed);
}

// On a display of 2 pixels a point the cache holds device pixels; a capture in the tree's own
// units (as sampling makes) is drawn at another scale and leaves the display's cache alone.
TEST(CacheDensityTest, CachesHoldDevicePixelsAndCapturesLeaveThem)
{
    Scene scene(32, kSetups[3]);
    ASSERT_EQ(scene.density(), 2);
    auto& group = scene.add(std::make_unique<Container>());
    group.addChild(rectShape(0, 0, 8, 8, kRed));
    group.setCacheAsBitmap(true);
    scene.render();
    const auto* cache = group.renderCache();
    ASSERT_TRUE(cache && cache->surface);
    EXPECT_EQ(cache->builds, 1u);
    EXPECT_GE(cache->surface->width(), 16);  // 8 points at 2 pixels each, and a spare pixel
    EXPECT_LE(cache->surface->width(), 20);
    auto sample = capture(scene.root(), 32, 32);
    EXPECT_EQ(sample->pixel(4, 4), kRed);
    scene.render();
    EXPECT_EQ(cache->builds, 1u);
}

TEST(CacheSizeTest, HugeCachedGroupRendersWholeAtALowerScale)
{
    // 40000 units wide at scale 1 would be a 40000-pixel surface: it is held at a lower
    // scale instead, and its far end still shows.
    Scene scene(32, kSetups[0]);
    auto& strip = scene.add(std::make_unique<Container>());
    strip.addChild(rectShape(0, 0, 40000, 16, kBlack));
    strip.addChild(rectShape(39980, 0, 20, 16, kRed));
    strip.setCacheAsBitmap(true);
    strip.setX(-39984);
    scene.render();
    const auto* cache = strip.renderCache();
    ASSERT_TRUE(cache && cache->surface);
    EXPECT_LE(cache->surface->width(), 16384);
    EXPECT_EQ(cache->builds, 1u);
    Rgba far = scene.probe(8, 8);
    EXPECT_GT(far.r, 200);
    EXPECT_LT(far.g, 60);
}

TEST_F(CacheTest, FadingTheCachedNodeReusesItsPixels)
{
    group->setAlpha(0.5);
    scene.render();
    EXPECT_NEAR(scene.probe(1, 1).g, 128, 1);
    // An alpha change may or may not mark the node's own cache; either way the pixels are right
    // and a second frame reuses them.
    uint64_t after = builds();
    scene.render();
    EXPECT_EQ(builds(), after);
}

}  // namespace
}  // namespace rendertest
