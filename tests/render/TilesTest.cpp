// Tiles: a frame cut into bands and drawn on several threads is the frame drawn whole on one,
// on the real game's screens (the face panel and a lit scene, at density 1 and 3); and the
// cut covers every region exactly once.
#include <algorithm>
#include <atomic>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "art/Art.h"
#include "host/common/HeadlessHost.h"
#include "shell/Game.h"
#include "stage/AssetLibrary.h"
#include "stage/render/Renderer.h"
#include "stage/render/Tiles.h"
#include "tests/support/ImageCompare.h"

namespace rendertest {
namespace {

using namespace stage;
using render::cutIntoTiles;
using render::runTiles;

struct TileCut {
    const char* name;
    std::vector<PixelRect> regions;
    int threads;
    bool cut;  // whether the regions are cut at all
};
void PrintTo(const TileCut& c, std::ostream* os) { *os << c.name; }

const TileCut kCuts[] = {
    {"oneThreadKeepsTheRegions", {{0, 0, 1170, 2532}}, 1, false},
    {"smallAreaKeepsTheRegions", {{10, 10, 100, 100}, {300, 300, 40, 40}}, 8, false},
    {"wholeFrameInBands", {{0, 0, 1170, 2532}}, 8, true},
    {"twoRegionsInBands", {{0, 0, 1170, 600}, {100, 1800, 500, 700}}, 4, true},
    {"oddSizes", {{3, 7, 1001, 1333}}, 3, true},
};

class TileCutTest : public testing::TestWithParam<TileCut> {};

TEST_P(TileCutTest, EveryPixelOnceInsideTheRegions)
{
    const TileCut& c = GetParam();
    const std::vector<PixelRect> tiles = cutIntoTiles(c.regions, c.threads);
    EXPECT_EQ(tiles.size() > c.regions.size(), c.cut);
    int width = 0, height = 0;
    for (const PixelRect& r : c.regions) {
        width = std::max(width, r.x + r.width);
        height = std::max(height, r.y + r.height);
    }
    std::vector<int> hits(size_t(width) * height, 0), inside(hits.size(), 0);
    for (const PixelRect& r : c.regions)
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) inside[size_t(y) * width + x] = 1;
    for (const PixelRect& t : tiles) {
        EXPECT_GT(t.width, 0);
        EXPECT_GT(t.height, 0);
        for (int y = t.y; y < t.y + t.height; ++y)
            for (int x = t.x; x < t.x + t.width; ++x) ++hits[size_t(y) * width + x];
    }
    EXPECT_EQ(hits, inside);
}

INSTANTIATE_TEST_SUITE_P(Cuts, TileCutTest, testing::ValuesIn(kCuts),
                         [](const auto& info) { return std::string(info.param.name); });

// Jobs run once each, on as many threads as asked, however many rounds follow one another.
TEST(RunTiles, EveryJobOnceRoundAfterRound)
{
    for (int round = 0; round < 50; ++round) {
        std::vector<std::atomic<int>> runs(37);
        runTiles(37, 1 + round % 8, [&](int i) { runs[size_t(i)].fetch_add(1); });
        for (auto& r : runs) ASSERT_EQ(r.load(), 1) << "round " << round;
    }
}

struct Screen {
    const char* name;
    double density;
    bool lit;
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

const Screen kScreens[] = {
    {"facePanel", 1, false},
    {"facePanelDensity3", 3, false},
    {"litScene", 1, true},
    {"litSceneDensity3", 3, true},
};

void play(host::HeadlessHost& h, bool lit)
{
    h.tick(80);
    ASSERT_TRUE(h.tapNode("titleScreen.playGame"));
    h.tick(4);
    if (!lit) return;
    for (int i = 0; i < 16; ++i) {
        ASSERT_TRUE(h.tapNode("characters.#top.panels.nextPanel"));
        h.tick();
    }
    ASSERT_TRUE(h.tapNode("characters.#top.panels.panels17.doneDoll"));
    h.tick(2);
    ASSERT_TRUE(h.tapNode("backgrounds.backdrop.#2"));
    h.tick(2);
}

class TiledFrameTest : public testing::TestWithParam<Screen> {};

TEST_P(TiledFrameTest, EightThreadsDrawTheOneThreadFrame)
{
    host::HeadlessOptions o;
    o.width = 375;
    o.height = 812;
    o.density = GetParam().density;
    host::HeadlessHost h(o, [](stage::AssetLibrary& library) {
        art::registerArt(library);
        poppet::registerGame(library);
    });
    ASSERT_TRUE(h.start());
    h.stage().setRenderThreads(1);
    play(h, GetParam().lit);
    // A few frames first, so the still layers are drawn from their images in both frames.
    auto warm = Surface::create(h.stage().pixelWidth(), h.stage().pixelHeight());
    for (int i = 0; i < 4; ++i) render::renderFrame(h.stage().root(), *warm, h.stage().density(), 1);
    auto one = Surface::create(h.stage().pixelWidth(), h.stage().pixelHeight());
    auto eight = Surface::create(h.stage().pixelWidth(), h.stage().pixelHeight());
    render::renderFrame(h.stage().root(), *one, h.stage().density(), 1);
    render::renderFrame(h.stage().root(), *eight, h.stage().density(), 8);
    // A tile is drawn on a surface of its own, where Cairo rounds a level or two differently.
    EXPECT_TRUE(testsupport::imagesMatch(std::string("tiles_") + GetParam().name, *eight, *one, 2));
    // And drawn anew, layer by layer, the frame is the same picture: still layers drawn from
    // their images composite their insides before what lies beneath, which Cairo rounds a few
    // levels differently where many translucent layers stack, at a few pixels in ten thousand.
    auto fresh = Surface::create(h.stage().pixelWidth(), h.stage().pixelHeight());
    render::drawFresh(h.stage().root(), *fresh, h.stage().density());
    const int pixels = one->width() * one->height();
    EXPECT_LE(testsupport::compareImages(*one, *fresh, 2).differingPixels, pixels / 10000);
    EXPECT_TRUE(testsupport::imagesMatch(std::string("fresh_") + GetParam().name, *one, *fresh, 10));
}

INSTANTIATE_TEST_SUITE_P(Screens, TiledFrameTest, testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rendertest
