// Kept group images as real render caches: a cached subtree, and a filtered node's filter
// output, render into their surface once, are reused when the node moves, and render again
// after a change inside or a new device scale. The RenderCache's build count says how often
// the subtree was rendered. Every fixture test runs for both kinds of kept group; the
// filtered one has an identity colour matrix, so both show the same pixels.
#include <functional>

#include <gtest/gtest.h>

#include "stage/Capture.h"
#include "stage/detail/RenderCache.h"
#include "tests/render/RenderScene.h"
#include "tests/support/ImageCompare.h"

namespace rendertest {
namespace {

struct KeptKind {
    const char* name;
    std::function<void(Node&)> keep;
};
void PrintTo(const KeptKind& k, std::ostream* os) { *os << k.name; }
const KeptKind kKeptKinds[] = {
    {"cacheAsBitmap", [](Node& n) { n.setCacheAsBitmap(true); }},
    {"filtered", [](Node& n) { n.setFilters({BlurFilter{.blurX = 0, .blurY = 0}}); }},
};

class CacheTest : public testing::TestWithParam<KeptKind> {
protected:
    CacheTest() : scene(32, kSetups[0])
    {
        group = &scene.add(std::make_unique<Container>());
        inner = &group->add(rectShape(0, 0, 8, 8, kRed));
        group->addChild(rectShape(4, 4, 8, 8, kBlack));
        GetParam().keep(*group);
        scene.render();
    }
    uint64_t builds() const { return group->renderCache() ? group->renderCache()->builds : 0; }

    Scene scene;
    Container* group;
    Shape* inner;
};

TEST_P(CacheTest, RenderedOnceThenReused)
{
    EXPECT_EQ(builds(), 1u);
    scene.render();
    scene.render();
    EXPECT_EQ(builds(), 1u);
}

TEST_P(CacheTest, MovingTheNodeKeepsItsCache)
{
    group->setPosition(16, 16);
    scene.render();
    EXPECT_EQ(builds(), 1u);
    EXPECT_EQ(scene.probe(17, 17), kRed);  // drawn at the new place from the cache
    EXPECT_EQ(scene.probe(1, 1), (Rgba{255, 255, 255, 255}));
}

TEST_P(CacheTest, MovedByAFractionOfAPixelStaysCrisp)
{
    group->setPosition(10.3, 10.3);
    scene.render();
    EXPECT_EQ(builds(), 1u);
    // Copied onto whole pixels, not blended across two.
    EXPECT_EQ(scene.target().pixel(10, 12), kRed);
    EXPECT_EQ(scene.target().pixel(9, 12), (Rgba{255, 255, 255, 255}));
}

TEST_P(CacheTest, ChangeInsideRendersAgain)
{
    inner->setColorTransform(ColorTransform::solid(Rgba{0, 0, 255, 255}));
    scene.render();
    EXPECT_EQ(builds(), 2u);
    EXPECT_EQ(scene.probe(1, 1), (Rgba{0, 0, 255, 255}));
}

// A hidden child that keeps changing (a menu animating under a dragged character) is not in
// the picture, so the image stays; shown again, it is drawn as it now stands.
TEST_P(CacheTest, ChangesUnderAHiddenChildKeepTheImage)
{
    auto& hidden = group->add(std::make_unique<Container>());
    Shape& inside = hidden.add(rectShape(0, 0, 8, 8, kBlack));
    hidden.setVisible(false);
    scene.render();
    const uint64_t before = builds();
    for (Rgba c : {Rgba{0, 0, 255, 255}, Rgba{0, 255, 0, 255}}) {
        inside.setColorTransform(ColorTransform::solid(c));
        scene.render();
        EXPECT_EQ(builds(), before);
        EXPECT_EQ(scene.probe(1, 1), kRed);
    }
    hidden.setVisible(true);
    scene.render();
    EXPECT_EQ(builds(), before + 1);
    EXPECT_EQ(scene.probe(1, 1), (Rgba{0, 255, 0, 255}));
}

TEST_P(CacheTest, NewDeviceScaleRendersAgain)
{
    scene.holder().setScale(2);
    scene.render();
    EXPECT_EQ(builds(), 2u);
    EXPECT_EQ(scene.probe(15, 15), kBlack);  // the black square now reaches 24 px
}

TEST_P(CacheTest, PixelsWrittenIntoAShownBitmapRenderAgain)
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
TEST_P(CacheTest, MaskOutsideACachedAncestorMoves)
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

INSTANTIATE_TEST_SUITE_P(Kinds, CacheTest, testing::ValuesIn(kKeptKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// A kept image that no frame draws for a couple of seconds (a hidden screen) gives its memory
// back, and is made again when it shows again.
TEST_P(CacheTest, AnImageNotDrawnForAWhileIsLetGo)
{
    group->setVisible(false);
    for (int i = 0; i < 100; ++i) scene.render();
    EXPECT_EQ(group->renderCache()->surface, nullptr);
    group->setVisible(true);
    scene.render();
    EXPECT_EQ(builds(), 2u);
    EXPECT_EQ(scene.probe(1, 1), kRed);
    for (int i = 0; i < 100; ++i) scene.render();
    EXPECT_NE(group->renderCache()->surface, nullptr) << "drawn every frame: kept";
    EXPECT_EQ(builds(), 2u);
}

// A kept image covers of its node only what the display can show (and some slack round it):
// a strip 4000 units long on a 32-pixel display keeps a few hundred pixels, and is made again
// when its far end comes into view.
TEST(KeptViewTest, OnlyWhatTheDisplayCanShowIsKept)
{
    Scene scene(32, kSetups[0]);
    auto& strip = scene.add(std::make_unique<Container>());
    strip.addChild(rectShape(0, 0, 4000, 16, kBlack));
    strip.addChild(rectShape(3990, 0, 10, 16, kRed));
    strip.setCacheAsBitmap(true);
    scene.render();
    const auto* cache = strip.renderCache();
    ASSERT_TRUE(cache && cache->surface);
    EXPECT_LT(cache->surface->width(), 400);
    EXPECT_EQ(scene.probe(8, 8), kBlack);
    strip.setX(-10);  // still within the slack: the same image
    scene.render();
    EXPECT_EQ(cache->builds, 1u);
    strip.setX(-3984);
    scene.render();
    EXPECT_EQ(cache->builds, 2u);
    EXPECT_EQ(scene.probe(8, 8), kRed);
}

// A colour matrix that only scales and offsets red, green and blue works on each leaf's colour
// as a colour transform would: the node keeps no image, and shows what the same matrix run
// over its group image would (a blur of nothing added forces that group), overlaps and all.
TEST(FilterOutputTest, ScaleAndOffsetColourMatricesKeepNoImage)
{
    ColorMatrixFilter warm;
    warm.matrix = {1.02, 0, 0, 0, 6, 0, 0.94, 0, 0, 2, 0, 0, 0.85, 0, 0, 0, 0, 0, 1, 0};
    std::shared_ptr<Surface> frames[2];
    for (int grouped = 0; grouped < 2; ++grouped) {
        Scene scene(32, kSetups[1]);
        auto& node = scene.add(std::make_unique<Container>());
        node.addChild(rectShape(2, 2, 16, 16, Rgba{200, 120, 90, 255}));
        auto& over = node.add(rectShape(8, 8, 16, 16, Rgba{40, 160, 250, 255}));
        over.setAlpha(0.5);
        FilterList filters{warm};
        if (grouped) filters.push_back(BlurFilter{.blurX = 0, .blurY = 0});
        node.setFilters(filters);
        frames[grouped] = scene.render().copy();
        EXPECT_EQ(node.renderCache()->surface != nullptr, grouped == 1);
    }
    EXPECT_TRUE(testsupport::imagesMatch("foldedColourMatrix", *frames[0], *frames[1], 2));
}

// A new filter list is a new picture: the kept output is rendered again with it.
TEST(FilterOutputTest, NewFiltersRenderAgain)
{
    Scene scene(32, kSetups[0]);
    auto& shape = scene.add(rectShape(8, 8, 8, 8, kBlack));
    GlowFilter glow;
    glow.color = kRed;
    shape.setFilters({glow});
    scene.render();
    EXPECT_EQ(shape.renderCache()->builds, 1u);
    EXPECT_GT(scene.probe(7, 12).r, scene.probe(7, 12).b);  // just beside the square: the glow
    glow.color = kBlue;
    shape.setFilters({glow});
    scene.render();
    EXPECT_EQ(shape.renderCache()->builds, 2u);
    EXPECT_GT(scene.probe(7, 12).b, scene.probe(7, 12).r);
}

// A kept image holds only its pixels that show: a small figure in a big transparent bitmap
// costs the figure's size, and still shows where it did.
TEST(FilterOutputTest, KeptImagesAreTrimmedToWhatShows)
{
    Scene scene(64, kSetups[0]);
    auto& group = scene.add(std::make_unique<Container>());
    group.addChild(std::make_unique<Bitmap>(Surface::create(60, 60)));  // all transparent
    group.addChild(rectShape(40, 40, 6, 6, kRed));
    group.setCacheAsBitmap(true);
    scene.render();
    const auto* cache = group.renderCache();
    ASSERT_TRUE(cache && cache->surface);
    EXPECT_LE(cache->surface->width(), 12);
    EXPECT_LE(cache->surface->height(), 12);
    EXPECT_EQ(scene.probe(43, 43), kRed);
    EXPECT_EQ(scene.probe(38, 43), kWhite);
    group.setPosition(-30, -30);  // moved: drawn from the trimmed image at its new place
    scene.render();
    EXPECT_EQ(cache->builds, 1u);
    EXPECT_EQ(scene.probe(13, 13), kRed);
    EXPECT_EQ(scene.probe(43, 43), kWhite);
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

TEST_P(CacheTest, FadingTheCachedNodeReusesItsPixels)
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
