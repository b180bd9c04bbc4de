// Partial frames on the real game: after every tick of a short session (title, play, strip
// swipes, taps on items, the dice, the next panel, then the scene on lit backdrops with a
// character dragged), the frame the stage drew by redrawing only what changed, from the
// images it keeps, must equal the same tree drawn whole.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "stage/Stage.h"
#include "stage/detail/RenderCache.h"
#include "stage/render/Damage.h"
#include "stage/render/Renderer.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ImageCompare.h"

namespace rendertest {
namespace {

using testsupport::GameHarness;

// Each redrawn rectangle, and each tile of a frame on several threads, is drawn on a surface of
// its own with a margin round it, where Cairo rounds curves a little differently than at the
// whole frame's origin: a partial frame may differ from a whole one by a level or two there;
// anything the damage missed shows far larger differences.
constexpr int kClipRounding = 4;

// Draws the tree whole and anew into a new surface (no kept image used), without disturbing
// what the stage remembers of its own last frame or keeps.
std::shared_ptr<stage::Surface> drawnWhole(stage::Stage& s)
{
    auto whole = stage::Surface::create(s.pixelWidth(), s.pixelHeight());
    stage::render::drawFresh(s.root(), *whole, s.density());
    return whole;
}

struct Step {
    const char* name;
    std::function<void(GameHarness&, const std::function<void()>& check)> run;
};

// A drag that checks the frame after each of its ticks.
void checkedDrag(GameHarness& h, const std::function<void()>& check, double x1, double y1, double x2, double y2)
{
    const int steps = 8;
    h.press(x1, y1);
    for (int i = 1; i <= steps; ++i) {
        h.move(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
        h.tick();
        check();
    }
    h.release(x2, y2);
    for (int i = 0; i < 12; ++i) {  // the strip coasts
        h.tick();
        check();
    }
}

// Ticks that check every fourth frame and the last: animations change a little each frame.
void ticks(GameHarness& h, const std::function<void()>& check, int n)
{
    for (int i = 1; i <= n; ++i) {
        h.tick();
        if (i % 4 == 0 || i == n) check();
    }
}

const Step kSession[] = {
    {"title", [](GameHarness& h, auto& check) { ticks(h, check, 80); }},
    {"play", [](GameHarness& h, auto& check) { h.tapNode("titleScreen.playGame"); ticks(h, check, 20); }},
    {"swipeLeftStrip", [](GameHarness& h, auto& check) { checkedDrag(h, check, 150, 636, 40, 640); }},
    {"swipeRightStrip", [](GameHarness& h, auto& check) { checkedDrag(h, check, 240, 636, 340, 632); }},
    {"tapItem", [](GameHarness& h, auto& check) { h.tap(40, 679); check(); ticks(h, check, 4); }},
    {"tapAnotherItem", [](GameHarness& h, auto& check) { h.tap(90, 750); check(); ticks(h, check, 4); }},
    {"dice", [](GameHarness& h, auto& check) { h.tap(265, 697); check(); ticks(h, check, 8); }},
    {"nextPanel", [](GameHarness& h, auto& check) { h.tap(345, 587); check(); ticks(h, check, 24); }},
    {"tabs", [](GameHarness& h, auto& check) { h.tap(187, 587); check(); ticks(h, check, 6); h.tap(276, 587); check(); ticks(h, check, 6); }},
    {"toTheScene", [](GameHarness& h, auto& check) {
         while (!h.find("characters.#top.panels.panels17")->visible()) {
             h.tapNode("characters.#top.panels.nextPanel");
             check();
             h.tick();
         }
         h.tapNode("characters.#top.panels.panels17.doneDoll");
         check();
         ticks(h, check, 4);
     }},
    // Filters on the doll and its lit copy, kept between frames.
    {"litBackdrop", [](GameHarness& h, auto& check) { h.tapNode("backgrounds.backdrop.#2"); check(); ticks(h, check, 4); }},
    {"dragTheLitCharacter", [](GameHarness& h, auto& check) {
         const stage::Rect body = h.find("characters.#top.girl")->boundsIn(&h.stage().root());
         const double x = body.x + body.width / 2, y = body.y + body.height * 0.45;
         checkedDrag(h, check, x, y, x - 40, y + 10);
     }},
    {"anotherBackdrop", [](GameHarness& h, auto& check) { h.tapNode("backgrounds.backdrop.#4"); check(); ticks(h, check, 4); }},
};

TEST(GameFramesTest, EveryPartialFrameEqualsTheWholeFrame)
{
    GameHarness h(375, 812);
    h.stage().setRendersOnTick(true);  // every tick draws its partial frame, as in a window
    h.startUp();
    int frame = 0;
    for (const Step& step : kSession) {
        SCOPED_TRACE(step.name);
        bool failed = false;
        auto check = [&] {
            ++frame;
            if (failed) return;  // one image per step is enough to look at
            auto whole = drawnWhole(h.stage());
            auto result = testsupport::imagesMatch("game_" + std::string(step.name) + "_" + std::to_string(frame),
                                                   h.stage().frame(), *whole, kClipRounding);
            EXPECT_TRUE(result);
            failed = !result;
        };
        step.run(h, check);
    }
    EXPECT_GT(frame, 60);
}

}  // namespace
}  // namespace rendertest
