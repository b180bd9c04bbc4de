// mainScene's start-up played as the player sees it: the layout of each device class and at the
// class boundaries, the order and tick delays of the three frames, the debug lines, the title
// screen, the character buttons' wiring and a second character's creation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "shell/MainScene.h"
#include "stage/Clip.h"
#include "stage/Stage.h"
#include "tests/support/GameHarness.h"

namespace {

using testsupport::GameHarness;

// One display size and the layout expected on it. Several nodes share a value: backdropScale also
// holds for the book and the five buttons, charactersScale for the backgrounds panel, and the
// splash values for the title screen.
struct LayoutCase {
    const char* name;
    int w, h;
    const char* line;
    // For 375 x 812 the backdrop scale is 375 / 360, the characters' is 375 / 720 and both stand
    // at y 812 / 30 = 27.07. The panel's y is 375 / 720 * 163 + 27.07 = 111.96. On 360 x 640 it is
    // 640 - 600 = 40 instead, which rests the 600-unit height on the bottom edge.
    double backdropScale, backdropY, charactersScale, charactersY, backgroundsY;  // NAN: as placed
    // On phones the splash is scaled by width / 400 and centred vertically: 375 / 400 = 0.9375 and
    // (812 - 600 * 0.9375) / 2 = 124.75. The button columns stand width / 15 in from each side, 25
    // at width 375, but width / 10 on the tablet, 60 at width 600.
    double splashScale, splashY, rightX, removeX;
};

// The backdrop and the characters "as placed" in the art stand at y 0; the backdrop panel's own
// start-up moves them to 0 too.
const LayoutCase kLayouts[] = {
    {"tablet600x800", 600, 800, "ipad", 800.0 / 600, 0, 800.0 / 1200, 0, NAN, 800.0 / 600, 0, 540, 60},
    {"tall375x812", 375, 812, "iphonex", 375.0 / 360, 812.0 / 30, 375.0 / 720, 812.0 / 30, 111.9625, 0.9375, 124.75,
     350, 25},
    {"standard360x640", 360, 640, "other", 1, 0, 0.5, 0, 40, 0.9, 50, 336, 24},
    // W / H equals 2/3 exactly: not a tablet; the panel's y lies above the top edge.
    {"twoThirds640x960", 640, 960, "other", 640.0 / 360, 0, 640.0 / 720, 0, 960 - 640.0 / 360 * 600, 1.6, 0,
     640 - 640.0 / 15, 640.0 / 15},
    // H / W = 1.78 exactly is tall; just below it is standard.
    {"tallBound400x712", 400, 712, "iphonex", 400.0 / 360, 712.0 / 30, 400.0 / 720, 712.0 / 30,
     400.0 / 720 * 163 + 712.0 / 30, 1, 56, 400 - 400.0 / 15, 400.0 / 15},
    {"belowTallBound400x711", 400, 711, "other", 400.0 / 360, 0, 400.0 / 720, 0, 711 - 400.0 / 360 * 600, 1, 55.5,
     400 - 400.0 / 15, 400.0 / 15},
};

class LayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, ThirdFrameLaysOutTheDeviceClass)
{
    const LayoutCase& c = GetParam();
    GameHarness h(c.w, c.h);
    // The first frame has already run when the scene is made, so two ticks bring it to the third,
    // where the layout is done.
    h.tick(2);
    auto& main = h.get<stage::Clip>(".");
    const auto& log = h.logLines();
    // Guards the index below. Just the first line is compared, because a tall phone logs its two y
    // values after the class name.
    ASSERT_GE(log.size(), 1u);
    EXPECT_EQ(log[0], c.line);

    EXPECT_NEAR(h.find("backdrop")->scaleX(), c.backdropScale, 1e-6);
    EXPECT_NEAR(h.find("backdrop")->scaleY(), c.backdropScale, 1e-6);
    EXPECT_NEAR(h.find("book")->scaleX(), c.backdropScale, 1e-6);
    EXPECT_NEAR(h.find("backdrop")->y(), c.backdropY, 1e-4);
    EXPECT_NEAR(h.find("book")->y(), c.backdropY, 1e-4);
    EXPECT_NEAR(h.find("backdrop")->x(), c.w / 2.0, 1e-9);
    EXPECT_NEAR(h.find("characters")->scaleX(), c.charactersScale, 1e-6);
    EXPECT_NEAR(h.find("characters")->x(), c.w / 2.0, 1e-9);
    EXPECT_NEAR(h.find("characters")->y(), c.charactersY, 1e-4);
    EXPECT_NEAR(h.find("backgrounds")->scaleX(), c.charactersScale, 1e-6);
    EXPECT_NEAR(h.find("backgrounds")->x(), c.w / 2.0, 1e-9);
    // A comparison with NAN fails whatever the panel's y is, so rows that leave it as placed have
    // to skip this check.
    if (!std::isnan(c.backgroundsY)) {
        EXPECT_NEAR(h.find("backgrounds")->y(), c.backgroundsY, 1e-3);
    }
    EXPECT_NEAR(h.find("splash")->scaleX(), c.splashScale, 1e-6);
    EXPECT_NEAR(h.find("splash")->x(), c.w / 2.0, 1e-9);
    EXPECT_NEAR(h.find("splash")->y(), c.splashY, 1e-4);
    EXPECT_NEAR(h.find("titleScreen")->scaleX(), c.splashScale, 1e-6);
    EXPECT_NEAR(h.find("titleScreen")->y(), c.splashY, 1e-4);

    // The order of the names is the order of the rows: at height 640 they stand at 80, 160, 240
    // and 320. The remove button shares the first row on the opposite side.
    const char* right[] = {"enlargeCharacter", "shrinkCharacter", "flipCharacter", "editCharacter"};
    for (int i = 0; i < 4; ++i) {
        stage::Node* b = h.find(right[i]);
        EXPECT_NEAR(b->x(), c.rightX, 1e-9) << right[i];
        EXPECT_NEAR(b->y(), (i + 1) * c.h / 8.0, 1e-9) << right[i];
        EXPECT_NEAR(b->scaleX(), c.backdropScale, 1e-6) << right[i];
        EXPECT_FALSE(b->visible()) << right[i] << " is hidden in dressing mode";
    }
    stage::Node* remove = h.find("removeCharacter");
    EXPECT_NEAR(remove->x(), c.removeX, 1e-9);
    EXPECT_NEAR(remove->y(), c.h / 8.0, 1e-9);
    EXPECT_NEAR(remove->scaleX(), c.backdropScale, 1e-6);
    EXPECT_EQ(main.currentFrame(), 3);
    EXPECT_FALSE(main.isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Classes, LayoutTest, testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartUp, FramesRunOnePerTickAndTheFirstCharacterFollows)
{
    GameHarness h(375, 812);
    auto& main = h.get<stage::Clip>(".");
    auto& scene = *main.behaviour<poppet::MainScene>();
    EXPECT_TRUE(h.stage().platform().display->unscaledTopLeft()) << "the first frame runs when the scene is made";
    // The size is still zero here because the second frame reads it; code that runs on the first
    // frame cannot use it.
    EXPECT_EQ(scene.screenWidth, 0);
    EXPECT_TRUE(h.logLines().empty());

    h.tick();
    EXPECT_EQ(main.currentFrame(), 2);
    EXPECT_EQ(scene.screenWidth, 375);
    EXPECT_EQ(scene.screenHeight, 812);
    EXPECT_NEAR(h.find("splash")->scaleX(), 0.9375, 1e-9) << "the second frame sizes the splash";
    EXPECT_NEAR(h.find("splash")->y(), 124.75, 1e-9);
    EXPECT_TRUE(h.logLines().empty());
    EXPECT_EQ(h.get<stage::Container>("characters").numChildren(), 0);

    h.tick();
    // The lines are compared as text, so the number format matters as well as the value: 812 / 30
    // is written with all its digits, once for each of the two y values.
    const std::vector<std::string> lines = {"iphonex", "27.066666666666666", "27.066666666666666"};
    EXPECT_EQ(h.logLines(), lines);
    EXPECT_TRUE(scene.redrawBitmap);
    ASSERT_EQ(h.get<stage::Container>("characters").numChildren(), 1);
    // Held by reference across the next tick, so the later checks follow this same character from
    // its first frame to its second.
    auto& character = h.get<stage::Clip>("characters.#top");
    EXPECT_EQ(character.currentFrame(), 1) << "a new character shows its first frame until the next tick";
    EXPECT_EQ(character.x(), 0);
    EXPECT_EQ(character.scaleX(), 1);
    EXPECT_FALSE(h.find("characters.#top.effectsLayer")->visible());
    EXPECT_FALSE(h.find("backgrounds")->visible());

    h.tick();
    EXPECT_EQ(character.currentFrame(), 2);
    EXPECT_FALSE(character.isPlaying());
    EXPECT_EQ(main.currentFrame(), 3) << "mainScene stays on its third frame";
    EXPECT_EQ(h.find("characters.#top.girl")->scaleX(), 4) << "the menu opened panel 1";
}

TEST(StartUp, CharacterButtonsGetTheirHandlers)
{
    // The event is part of the check: enlarge and shrink answer to Click, the other three to
    // Press, so a handler added under the right key but for the wrong event fails.
    struct Wiring {
        const char* button;
        stage::EventType event;
        const char* key;
    };
    const Wiring wiring[] = {
        {"editCharacter", stage::EventType::Press, "editCharacterClick"},
        {"removeCharacter", stage::EventType::Press, "removeCharacterClick"},
        {"flipCharacter", stage::EventType::Press, "flipCharacterClick"},
        {"enlargeCharacter", stage::EventType::Click, "enlargeCharacterClick"},
        {"shrinkCharacter", stage::EventType::Click, "shrinkCharacterClick"},
    };
    GameHarness h(360, 640);
    h.tick(2);
    for (const Wiring& w : wiring) EXPECT_TRUE(h.find(w.button)->hasListener(w.event, w.key)) << w.button;
    EXPECT_TRUE(h.find("titleScreen.playGame")->hasListener(stage::EventType::Click, "playGameClick"));
}

TEST(StartUp, TitleScreenWaitsForPlayGame)
{
    GameHarness h(360, 640);
    // The splash is removed on tick 71, so 80 ticks leave a margin of nine.
    h.tick(80);  // the splash is gone by now
    ASSERT_EQ(h.host().find("splash"), nullptr) << "expected the splash removed";
    EXPECT_TRUE(h.find("titleScreen")->visible());
    ASSERT_TRUE(h.tapNode("titleScreen.playGame"));
    EXPECT_FALSE(h.find("titleScreen")->visible());
    EXPECT_NE(h.find("characters.#top.panels.nextPanel"), nullptr);
}

TEST(StartUp, AnotherCharacterHidesTheFirstAndPutsTheTallLayoutBack)
{
    GameHarness h(375, 812);
    h.tick(3);
    auto& scene = *h.get<stage::Clip>(".").behaviour<poppet::MainScene>();
    // Taken while there is one character; after the second is added, the new one is the child at
    // index 1 and this reference still means the old one.
    stage::Node& first = *h.find("characters.#top");
    // This alpha, the zero y values and the 40 below all differ from what addCharacterToScene
    // should leave, so each check afterwards shows a real reset and not a value that was already
    // right.
    first.setAlpha(0.3);
    h.find("backdrop")->setY(0);  // as the backdrop panel's start-up or an export leaves it
    h.find("characters")->setY(0);
    scene.currentCharacterX = 40;
    h.logLines();

    scene.addCharacterToScene();
    auto& characters = h.get<stage::Container>("characters");
    ASSERT_EQ(characters.numChildren(), 2);
    EXPECT_FALSE(first.visible());
    EXPECT_EQ(first.alpha(), 1);
    EXPECT_EQ(characters.childAt(1)->visible(), true);
    EXPECT_EQ(scene.currentCharacterX, 0);
    EXPECT_NEAR(h.find("backdrop")->y(), 812 / 30.0, 1e-9);
    EXPECT_NEAR(characters.y(), 812 / 30.0, 1e-9);
    const auto& log = h.logLines();
    // Read from the end because the log still holds the start-up's lines. Both entries are "0" and
    // not 27.07, which shows that the y values are logged before they are restored.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "0") << "the y values before they are put back";
    EXPECT_EQ(log[log.size() - 1], "0");
}

}  // namespace
