// Dressing mode and scene mode, the character buttons and their bounds, on SceneFixture.
#include <gtest/gtest.h>

#include <ostream>

#include <functional>

#include "shell/SceneParts.h"
#include "stage/Stage.h"
#include "tests/scene/SceneFixture.h"

namespace scenetest {
namespace {

using poppet::scene::characterMenuOf;
using poppet::scene::dollOf;
using poppet::scene::effectsLayerOf;

// Folds the buttons into "all shown" and "at least one shown", which agree when the buttons share
// one state. A mixed state records a failure without stopping the test and returns false, because
// one hidden button clears `all`.
bool buttonsShown(SceneFixture& f)
{
    bool all = true, any = false;
    for (auto name : poppet::scene::kCharacterButtons) {
        bool v = f.button(std::string(name)).visible();
        all = all && v;
        any = any || v;
    }
    EXPECT_EQ(all, any) << "the five buttons are shown and hidden together";
    return all;
}

// One row per moment of the visibility table.
struct ModeCase {
    const char* name;
    // Runs after both characters are done, so a row holds just the taps that follow; the empty
    // function of afterDone checks the state addDone itself leaves.
    std::function<void(SceneFixture&)> reach;
    bool buttons;
    bool panel;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ModeCase; without it a failure would print the struct's raw bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }  // failures name the row


class ModeTable : public testing::TestWithParam<ModeCase> {};

TEST_P(ModeTable, ButtonsAndPanel)
{
    SceneFixture f;
    f.addDone("c0", -200);
    f.addDone("c1", 100);
    GetParam().reach(f);
    EXPECT_EQ(buttonsShown(f), GetParam().buttons);
    EXPECT_EQ(f.panel().visible(), GetParam().panel);
}

// The taps fit the 360 x 640 layout, whose button rows are 640 / 8 = 80 apart: edit is at (336,
// 320), flip at (336, 240) and remove at (24, 80). The characters are scaled by 0.5 about x 180,
// so c0 at -200 stands at 180 - 100 = 80 and c1 at 100 stands at 230; x 40 therefore picks c0 well
// away from c1.
const ModeCase kModes[] = {
    {"afterDone", [](SceneFixture&) {}, false, true},
    {"afterPick", [](SceneFixture& f) { f.host().tap(40, 200); }, true, true},
    {"afterEdit", [](SceneFixture& f) { f.host().tap(40, 200); f.host().tap(336, 320); }, false, false},
    {"afterRemove", [](SceneFixture& f) { f.host().tap(40, 200); f.host().tap(24, 80); }, false, true},
    {"afterBackdrop", [](SceneFixture& f) { f.host().tap(40, 200); f.chooseBackdrop(1); }, false, true},
    {"afterFlip", [](SceneFixture& f) { f.host().tap(40, 200); f.host().tap(336, 240); }, true, true},
};
// Row names become part of the test names, so they must be unique and hold just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Moments, ModeTable, testing::ValuesIn(kModes), [](const auto& info) { return std::string(info.param.name); });

TEST(SceneMode, DoneShowsEveryCharacterUndressableWithItsMenuHidden)
{
    SceneFixture f;
    stage::Clip& c0 = f.addDone("c0", -200);
    stage::Clip& c1 = f.addDone("c1", 100);
    for (stage::Clip* c : {&c0, &c1}) {
        EXPECT_TRUE(c->visible());
        EXPECT_FALSE(c->mouseChildren());
        EXPECT_FALSE(characterMenuOf(*c).visible());
    }
    EXPECT_EQ(c1.x(), 100);
    EXPECT_TRUE(f.stage().root().hasListener(stage::EventType::Press, "startDraggingFairy"));
    // The flag is still set because nothing was captured on backdrop 1; done on a lit backdrop
    // captures at once and leaves it false, as the next test checks.
    EXPECT_TRUE(f.scene().redrawBitmap);
    EXPECT_EQ(f.redrawLines(), 0) << "done on backdrop 1 captures nothing";
}

TEST(SceneMode, EditingAMirroredEnlargedCharacterDressesItPlainAndDoneRestoresIt)
{
    SceneFixture f;
    f.addDone("c0", -200);
    stage::Clip& c1 = f.addDone("c1", 100);
    f.chooseBackdrop(1);  // lit
    f.host().tap(280, 200);                           // pick c1
    f.host().tap(336, 240);                           // flip
    for (int i = 0; i < 3; ++i) f.host().tap(336, 80);  // enlarge x3
    f.host().tap(280, 200);                           // pick again: the buttons come back
    // Stops unless the character really is mirrored, enlarged and lit, since the checks after edit
    // would otherwise prove nothing. The flip turns 1 into -1 and three steps of 0.1 take it to
    // -1.3.
    ASSERT_NEAR(c1.scaleX(), -1.3, 1e-9);
    ASSERT_FALSE(dollOf(c1).filters().empty());

    f.host().tap(336, 320);  // edit
    EXPECT_EQ(c1.scaleX(), 1);
    EXPECT_EQ(c1.scaleY(), 1);
    EXPECT_EQ(c1.x(), 0);
    EXPECT_TRUE(c1.mouseChildren());
    EXPECT_TRUE(characterMenuOf(c1).visible());
    EXPECT_FALSE(effectsLayerOf(c1).visible());
    EXPECT_TRUE(dollOf(c1).filters().empty());
    EXPECT_FALSE(f.character("c0")->visible());

    // Counted just before done, so that lines from the earlier steps on the lit backdrop do not
    // enter the comparison.
    const int before = f.redrawLines();
    f.scene().doneDollClick(characterMenuOf(c1));
    EXPECT_NEAR(c1.scaleX(), -1.3, 1e-9);
    EXPECT_NEAR(c1.scaleY(), 1.3, 1e-9);
    EXPECT_NEAR(c1.x(), 100 + 0, 1e-9);
    // Done on a lit backdrop lights the character and captures at once.
    EXPECT_FALSE(dollOf(c1).filters().empty());
    EXPECT_TRUE(effectsLayerOf(c1).visible());
    EXPECT_EQ(f.redrawLines(), before + 1);
    EXPECT_FALSE(f.scene().redrawBitmap);
}

TEST(SceneMode, EditAndButtonsDoNothingOnAnEmptyScene)
{
    SceneFixture f;
    f.addDone("c0", 0);
    f.host().tap(180, 200);
    f.host().tap(24, 80);  // remove the only character
    EXPECT_EQ(f.characters().numChildren(), 0);
    // The handlers are called directly because the buttons are hidden by now; each one has to cope
    // with a scene that holds no character.
    f.scene().editCharacterClick();
    f.scene().flipCharacterClick();
    f.scene().enlargeCharacterClick();
    f.scene().shrinkCharacterClick();
    f.scene().removeCharacterClick();
    EXPECT_TRUE(f.panel().visible()) << "an empty scene stays in scene mode";
    EXPECT_FALSE(buttonsShown(f));
}

// Enlarge and shrink bounds on the vertical scale, mirrored or not.
struct ResizeCase {
    const char* name;
    double scaleX, scaleY;
    const char* button;  // "enlargeCharacter", "shrinkCharacter" or "flipCharacter"
    int taps;
    double wantX, wantY;
};
void PrintTo(const ResizeCase& c, std::ostream* os) { *os << c.name; }  // failures name the row


class Resize : public testing::TestWithParam<ResizeCase> {};

TEST_P(Resize, StepsWithinTheBounds)
{
    const ResizeCase& c = GetParam();
    SceneFixture f;
    stage::Clip& ch = f.addDone("c0", 0);
    ch.setScaleX(c.scaleX);
    ch.setScaleY(c.scaleY);
    f.host().tap(180, 150);  // pick: the buttons show
    // Rows are 80 apart: enlarge is the first, shrink the second, and any other name falls through
    // to flip on the third at 240.
    const double y = std::string(c.button) == "enlargeCharacter" ? 80 : std::string(c.button) == "shrinkCharacter" ? 160 : 240;
    for (int i = 0; i < c.taps; ++i) {
        // The buttons stay shown while the character is picked; pick again when a tap lands on
        // the character itself rather than the button.
        f.host().tap(336, y);
    }
    EXPECT_NEAR(ch.scaleX(), c.wantX, 1e-9);
    EXPECT_NEAR(ch.scaleY(), c.wantY, 1e-9);
}

// The bound is compared before the step and the result is not clamped: 1.95 is below 2, so one tap
// gives 2.05, while 2.3 is refused. Surplus taps change nothing: from 1, six of nine shrinks reach
// 0.4 and the other three are ignored. In mirrored rows the horizontal scale keeps its sign, so
// shrinking takes -0.6 towards -0.4.
const ResizeCase kResizes[] = {
    {"enlargeOnce", 1, 1, "enlargeCharacter", 1, 1.1, 1.1},
    {"enlargeTenTimesReachesTwo", 1, 1, "enlargeCharacter", 10, 2, 2},
    {"enlargeStopsAtTwo", 1, 1, "enlargeCharacter", 14, 2, 2},
    {"enlargeJustBelowTwoSteps", 1.95, 1.95, "enlargeCharacter", 1, 2.05, 2.05},
    {"enlargeAboveTwoRefused", 2.3, 2.3, "enlargeCharacter", 1, 2.3, 2.3},
    {"enlargeMirrored", -1, 1, "enlargeCharacter", 2, -1.2, 1.2},
    {"shrinkOnce", 1, 1, "shrinkCharacter", 1, 0.9, 0.9},
    {"shrinkStopsAtPointFour", 1, 1, "shrinkCharacter", 9, 0.4, 0.4},
    {"shrinkBelowPointFourRefused", 0.3, 0.3, "shrinkCharacter", 1, 0.3, 0.3},
    {"shrinkMirroredTowardsMinusPointFour", -0.6, 0.6, "shrinkCharacter", 5, -0.4, 0.4},
    {"flipMirrors", 1.2, 1.2, "flipCharacter", 1, -1.2, 1.2},
    {"flipTwiceRestores", -1.5, 1.5, "flipCharacter", 2, -1.5, 1.5},
};
INSTANTIATE_TEST_SUITE_P(Buttons, Resize, testing::ValuesIn(kResizes), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scenetest
