// The pick-and-drag rule in scene mode, played with taps on the small scene of SceneFixture:
// three characters at x -200, 0 and 200 (display centres 80, 180, 280; c2 on top).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

#include "stage/Stage.h"
#include "tests/scene/SceneFixture.h"

namespace scenetest {
namespace {

struct PickCase {
    const char* name;
    std::function<void(SceneFixture&)> before;  // extra set-up, may be empty
    stage::Point press;
    std::string top;        // the selected character afterwards
    bool buttonsShown;
    bool dragging;
    int characters = 3;
};
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }  // failures name the row


class PickRule : public testing::TestWithParam<PickCase> {};

TEST_P(PickRule, SelectsTheFrontMostCharacterUnderTwoShapes)
{
    const PickCase& c = GetParam();
    SceneFixture f;
    f.addDone("c0", -200);
    f.addDone("c1", 0);
    f.addDone("c2", 200);
    if (c.before) c.before(f);

    f.stage().pointerPress(c.press);
    EXPECT_EQ(f.topName(), c.top);
    EXPECT_EQ(f.button("flipCharacter").visible(), c.buttonsShown);
    EXPECT_EQ(f.button("removeCharacter").visible(), c.buttonsShown);
    EXPECT_EQ(f.stage().draggedNode() != nullptr, c.dragging);
    EXPECT_EQ(bool(f.scene().currentFairyDrag), c.dragging);
    f.stage().pointerRelease(c.press);
    f.host().tick();
    EXPECT_EQ(f.stage().draggedNode(), nullptr);
    EXPECT_FALSE(f.scene().currentFairyDrag);
    EXPECT_EQ(f.characters().numChildren(), c.characters);
}

const PickCase kPicks[] = {
    // The back one's uncovered left edge: lines, shapes and the sky under the pointer.
    {"backCharacterUncovered", {}, {40, 200}, "c0", true, true},
    // Only the doll's body and the sky: still two shapes.
    {"lowerBodyOverSky", {}, {40, 450}, "c0", true, true},
    // The same point with the backdrop hidden leaves one shape: no hit.
    {"oneShapeOnly", [](SceneFixture& f) { f.backdrop().setVisible(false); }, {40, 450}, "c2", false, false},
    // The sky alone under the pointer.
    {"skyOnly", {}, {180, 620}, "c2", false, false},
    // The front one covers the middle one here.
    {"overlapGoesToFront", {}, {260, 100}, "c2", true, true},
    // removeCharacter (shown once c2 is picked) is a bitmap over c0: the first two shapes are
    // c0's, but the press went to the button, so it removes c2 and c0 is not picked.
    {"removeButtonOverCharacter", [](SceneFixture& f) { f.host().tap(340, 200); }, {24, 80}, "c1", false, false, 2},
    // saveToDisc, a direct child of the panel, is a bitmap over c2's lower body: the press went
    // to it, so nothing is picked (the click saves).
    {"panelButtonOverCharacter", {}, {305, 495}, "c2", false, false},
    // editCharacter lies over c2 while c0 is selected: c0 is edited, nothing is dragged.
    {"editButtonOverAnotherCharacter",
     [](SceneFixture& f) {
         f.host().tap(40, 200);  // select c0
     },
     {336, 320}, "c0", false, false},
};
INSTANTIATE_TEST_SUITE_P(Presses, PickRule, testing::ValuesIn(kPicks), [](const auto& info) { return std::string(info.param.name); });

TEST(PickRule, EditedCharacterStandsAloneAfterAnEditPressOverAnother)
{
    SceneFixture f;
    f.addDone("c0", -200);
    f.addDone("c2", 200);
    f.host().tap(40, 200);
    f.host().tap(336, 320);
    EXPECT_TRUE(f.character("c0")->visible());
    EXPECT_FALSE(f.character("c2")->visible());
    EXPECT_EQ(f.character("c0")->x(), 0);
    EXPECT_EQ(f.scene().currentCharacterX, -200);
    // Dressing mode: presses on the display no longer pick.
    f.host().tap(280, 200);
    EXPECT_EQ(f.topName(), "c0");
}

TEST(PickRule, ShapesTooDeepInTheDollSelectNothing)
{
    FixtureOptions deep;
    deep.dollDepth = 2;  // the character becomes P's fifth ancestor
    SceneFixture f(deep);
    f.addDone("c0", -200);
    f.addDone("c2", 200);
    f.host().tap(40, 200);
    EXPECT_EQ(f.topName(), "c2");
    EXPECT_FALSE(f.button("editCharacter").visible());
}

TEST(Drag, TheCharacterFollowsThePointerAndStaysWhereDropped)
{
    SceneFixture f;
    f.addDone("c0", -200);
    f.addDone("c1", 0);
    f.host().drag(40, 200, 100, 300);
    stage::Clip& c0 = *f.character("c0");
    // Display moves of 60 and 100 are 120 and 200 character units at the container's scale 0.5.
    EXPECT_NEAR(c0.x(), -80, 1e-6);
    EXPECT_NEAR(c0.y(), 200, 1e-6);
    EXPECT_EQ(f.topName(), "c0");
    EXPECT_TRUE(c0.cacheAsBitmap());
    EXPECT_FALSE(f.stage().root().hasListener(stage::EventType::Release, "releaseDraggingFairy"));
    // A later move without a press leaves it alone.
    f.host().move(10, 10);
    f.host().tick();
    EXPECT_NEAR(c0.x(), -80, 1e-6);
}


// A real pointer can leave the display while it drags (the window host captures it). However
// far it goes, the character keeps the centre of its doll on the display and can be picked
// and dragged back.
struct FarCase {
    const char* name;
    stage::Point far;
};
void PrintTo(const FarCase& c, std::ostream* os) { *os << c.name; }

class DraggedPastTheEdge : public testing::TestWithParam<FarCase> {};

TEST_P(DraggedPastTheEdge, StaysReachable)
{
    SceneFixture f;
    stage::Clip& c0 = f.addDone("c0", -200);
    f.stage().pointerPress({40, 200});
    f.stage().pointerMove(GetParam().far);
    f.stage().pointerRelease(GetParam().far);
    f.host().tick();
    ASSERT_TRUE(std::isfinite(c0.x()) && std::isfinite(c0.y()));
    const stage::Rect drawn = f.character("c0")->boundsIn(&f.stage().root());
    const stage::Point centre{drawn.x + drawn.width / 2, drawn.y + drawn.height / 2};
    EXPECT_GE(centre.x, 0);
    EXPECT_LE(centre.x, 360);
    EXPECT_GE(centre.y, 0);
    EXPECT_LE(centre.y, 640);

    auto grip = f.host().pointTargeting(c0);
    ASSERT_TRUE(grip.has_value()) << "no point of the display reaches the character";
    f.host().drag(grip->x, grip->y, 180, 320);
    EXPECT_NEAR(f.character("c0")->boundsIn(&f.stage().root()).x + drawn.width / 2, centre.x + 180 - grip->x, 1e-6);
}

const FarCase kFar[] = {
    {"pastTheRight", {1e6, 200}},
    {"pastTheLeft", {-1e6, 200}},
    {"belowTheBottom", {40, 1e6}},
    {"aboveTheTop", {40, -1e6}},
    {"farOffDiagonally", {-1e308, 3e307}},
    {"toTheLimitOfDoubles", {1e308, 1e308}},
};
INSTANTIATE_TEST_SUITE_P(Far, DraggedPastTheEdge, testing::ValuesIn(kFar), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scenetest
