// A pressed control shows that it was pressed: from the tick after the press a glow sits on the
// control the finger is on (the button, the tab, the preview, the one swatch of a strip, the
// thumbnail), grows to its held look and stays while the finger holds, then fades and is gone
// once the finger lifts. The glow takes no press itself. A press that turns into a swipe lets
// it fade at once; a press on no control shows none.
#include <string>

#include "tests/marks/MarksFixture.h"

namespace markstest {
namespace {

namespace m = assets::marks;

struct PressCase {
    const char* name;
    int panel;  // 1, 2, or 0 for the scene
    int tab;
    const char* host;     // where the glow is drawn
    const char* control;  // the pressed control, below the host
};

const PressCase kPresses[] = {
    {"redealButton", 1, 1, "characters.#top.panels", "panels1.randomize"},
    {"tab", 1, 0, "characters.#top.panels", "panels1.tab2"},
    {"browPreview", 1, 1, "characters.#top.panels", "panels1.brows.#2"},
    {"swatchOfAStrip", 1, 1, "characters.#top.panels", "panels1.skinColours.#1"},
    {"alphaButton", 1, 2, "characters.#top.panels", "panels1.linerAlpha.#1"},
    {"arrow", 1, 0, "characters.#top.panels", "nextPanel"},
    {"hairPreview", 2, 3, "characters.#top.panels", "panels2.hair.#1"},
    {"hairSwatch", 2, 0, "characters.#top.panels", "panels2.hairColours2.#3"},
    {"thumbnail", 0, 0, "backgrounds", "backdrop.#2"},
};

class PressedLookTest : public testing::TestWithParam<PressCase> {
protected:
    void open(const PressCase& c)
    {
        f.startGame();
        if (c.panel == 2) ASSERT_TRUE(f.h.tapNode(kMenu + "nextPanel"));
        if (c.panel == 0) f.toScene();
        if (c.tab > 0)
            ASSERT_TRUE(f.h.tapNode(kMenu + "panels" + std::to_string(c.panel) + ".tab" + std::to_string(c.tab)));
        f.h.tick(12);  // the tab's own glow fades
    }
    MarksFixture f;
};

TEST_P(PressedLookTest, GlowsWhileHeldAndFadesWhenLifted)
{
    const PressCase& c = GetParam();
    open(c);
    const std::string host = c.host, control = host + "." + c.control;
    const stage::Point p = f.h.pointOf(control);
    f.h.press(p.x, p.y);
    EXPECT_EQ(f.pressedLook(host), nullptr) << "nothing changes during the press itself";
    f.h.tick();
    const stage::Clip* glow = f.pressedLook(host);
    ASSERT_NE(glow, nullptr);
    const stage::Rect box = poppet::shownBounds(f.node(control), f.node(host));
    EXPECT_NEAR(glow->x(), box.x + box.width / 2, 0.5);
    EXPECT_NEAR(glow->y(), box.y + box.height / 2, 0.5);
    f.h.tick(6);
    ASSERT_NE(f.pressedLook(host), nullptr);
    EXPECT_EQ(f.pressedLook(host)->currentFrame(), m::kPressedHeld);
    // The glow takes no press: the control is still what the finger is on.
    const stage::Node* under = f.h.stage().pointerTarget(p);
    ASSERT_NE(under, nullptr);
    EXPECT_TRUE(f.node(control).isAncestorOf(*under)) << under->name();

    f.h.release(p.x, p.y);
    f.h.tick(m::kPressedFrames);
    EXPECT_EQ(f.pressedLook(host), nullptr) << "gone after the fade";
}

INSTANTIATE_TEST_SUITE_P(Controls, PressedLookTest, testing::ValuesIn(kPresses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PressedLookSwipeTest, ASwipeLetsTheGlowFadeWhileTheFingerIsDown)
{
    MarksFixture f;
    f.startGame();
    const std::string host = "characters.#top.panels";
    const stage::Point p = f.h.pointOf(host + ".panels1.skinColours.#2");
    f.h.press(p.x, p.y);
    f.h.tick();
    ASSERT_NE(f.pressedLook(host), nullptr);
    for (int step = 1; step <= 6; ++step) {
        f.h.move(p.x - 8 * step, p.y);
        f.h.tick();
    }
    f.h.tick(m::kPressedFrames);
    EXPECT_EQ(f.pressedLook(host), nullptr);
    f.h.release(p.x - 48, p.y);
}

TEST(PressedLookSwipeTest, APressOnNoControlShowsNone)
{
    MarksFixture f;
    f.startGame();
    const std::string host = "characters.#top.panels";
    // The doll's face, above the menu, and the card's empty corner.
    const stage::Rect card = f.node(host + ".panels1.panelBackground").boundsIn(&f.h.stage().root());
    for (stage::Point p : {stage::Point{f.h.stage().width() / 2.0, 120}, stage::Point{card.x + 12, card.bottom() - 12}}) {
        f.h.press(p.x, p.y);
        f.h.tick();
        EXPECT_EQ(f.pressedLook(host), nullptr) << p.x << ", " << p.y;
        f.h.release(p.x, p.y);
        f.h.tick();
    }
}

}  // namespace
}  // namespace markstest
