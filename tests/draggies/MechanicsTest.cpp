// The draggie mechanics on each of the three panels, played with presses, moves and releases at
// display points: a press on a piece puts a copy under the finger (at three device classes) that
// follows it; a release in the bottom fifth deletes, just above it keeps; a placed copy is
// dragged again from another panel without leaving its container; each placement level puts
// its copies in its own container; the clear empties its kind's containers and no others; and
// the handlers go on and off with the panel under their names.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "tests/draggies/DraggieFixture.h"

namespace draggietest {
namespace {

using stage::EventType;

// ---- Copy on press --------------------------------------------------------------------------

struct Display {
    const char* name;
    int width, height;
};
// Googletest finds this by argument-dependent lookup, so a failing case prints the display's name
// instead of its raw bytes.
void PrintTo(const Display& d, std::ostream* os) { *os << d.name; }
const Display kDisplays[] = {{"tall375x812", 375, 812}, {"standard360x640", 360, 640}, {"tablet600x800", 600, 800}};

// The fixture holds no game, because the display size is part of the parameter and each test must
// build its own DraggieGame from it.
class CopyOnPressTest : public testing::TestWithParam<std::tuple<Display, PanelCase>> {};

TEST_P(CopyOnPressTest, APressCopiesThePieceUnderTheFingerAndTheCopyFollowsIt)
{
    const auto& [d, c] = GetParam();
    DraggieGame g(d.width, d.height);
    g.pageTo(c.panel);
    const std::string piecePath = DraggieGame::panelOf(c.panel) + c.palette + ".#" + std::to_string(c.piece);
    auto& piece = g.container(piecePath);
    // A tint of its own on each part the piece has, so the copy shows whether it took them.
    for (size_t i = 0; i < c.tinted.size(); ++i)
        if (stage::Node* part = piece.childByName(c.tinted[i]))
            part->setColorTransform(stage::ColorTransform::solid({uint8_t(40 * i), 90, 200}, 0.5 + 0.1 * double(i)));
    // Levels count from 1 and the vector from 0: hair starts at level 4, so its copies land in
    // levels[3], "hairsContainer4".
    auto& container = g.doll(c.levels[size_t(c.startLevel - 1)]);
    const int before = container.numChildren();

    // Taken before the press and kept, since the later moves and the expected box are all measured
    // from this grab point.
    const stage::Point at = g.pointOf(piecePath);
    g.h.press(at.x, at.y);
    // No tick comes between the press and this check, so the copy has to exist as soon as the
    // press is handled. The assertion also guards the childAt(before) below, which takes the
    // newcomer as the last child.
    ASSERT_EQ(container.numChildren(), before + 1);
    auto& copy = dynamic_cast<stage::Container&>(*container.childAt(before));
    EXPECT_EQ(copy.classKey(), piece.classKey());
    EXPECT_TRUE(near(g.screenBox(copy), g.screenBox(piece), 1.0))
        << "copy " << show(g.screenBox(copy)) << ", piece " << show(g.screenBox(piece));
    EXPECT_TRUE(copy.cacheAsBitmap());
    for (const std::string& part : c.tinted) {
        const stage::Node* from = piece.childByName(part);
        const stage::Node* to = copy.childByName(part);
        // A piece need not have every sub-layer, but the copy must have the same ones. Stopping
        // here on a mismatch also keeps `to` from being dereferenced when null.
        ASSERT_EQ(from == nullptr, to == nullptr) << part;
        if (from) {
            EXPECT_EQ(to->colorTransform(), from->colorTransform()) << part;
        }
    }
    EXPECT_EQ(g.stage().draggedNode(), &copy);
    // The release handler sits on the root and lasts for one drag (it must be gone after the drop
    // below), while the press handler sits on the copy itself and stays, so it can be picked up
    // again.
    EXPECT_TRUE(g.stage().root().hasListener(EventType::Release, c.release));
    EXPECT_TRUE(copy.hasListener(EventType::Press, c.mouse));

    // It follows the finger, keeping the point it was grabbed at.
    const stage::Rect grabbed = g.screenBox(copy);
    const stage::Point to = g.onTheDoll();
    for (int i = 1; i <= 4; ++i) {
        g.h.move(at.x + (to.x - at.x) * i / 4, at.y + (to.y - at.y) * i / 4);
        g.h.tick();
    }
    // The box shifts by the finger's travel and keeps its size: grabbed at x 110 with its left
    // edge at 100, then taken to 180, the copy's left edge must be at 170, still 10 behind the
    // finger.
    const stage::Rect moved{grabbed.x + to.x - at.x, grabbed.y + to.y - at.y, grabbed.width, grabbed.height};
    EXPECT_TRUE(near(g.screenBox(copy), moved, 0.5)) << show(g.screenBox(copy)) << " instead of " << show(moved);

    g.h.release(to.x, to.y);
    g.h.tick();
    // `copy` is a plain reference, usable here only because a drop on the torso keeps the node; a
    // drop in the bottom fifth would delete it.
    EXPECT_EQ(copy.parent(), &container);
    EXPECT_EQ(g.stage().draggedNode(), nullptr);
    EXPECT_FALSE(g.stage().root().hasListener(EventType::Release, c.release));
}

INSTANTIATE_TEST_SUITE_P(Panels, CopyOnPressTest,
                         testing::Combine(testing::ValuesIn(kDisplays), testing::ValuesIn(panelCases())),
                         [](const auto& info) {
                             // Gives names such as "tall375x812_hair". Googletest accepts only
                             // letters, digits and underscores here and needs each name to be
                             // unique, so new displays and panels must be named accordingly.
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// ---- Drop, delete and re-drag ---------------------------------------------------------------

class DraggiePanelTest : public testing::TestWithParam<PanelCase> {
protected:
    const PanelCase& c() const { return GetParam(); }
    // Where copies go while the placement button is untouched; after a tap on it, new copies go
    // elsewhere and this no longer finds them.
    stage::Container& startContainer() { return g.doll(c().levels[size_t(c().startLevel - 1)]); }
    DraggieGame g;
};

TEST_P(DraggiePanelTest, AReleaseInTheBottomFifthDeletesAndJustAboveItKeeps)
{
    g.pageTo(c().panel);
    auto& container = startContainer();
    // On the default display, 812 high, this is 812 - 162.4 = 649.6. The drop at 648.6 must
    // survive and the one at exactly 649.6 must not, so the line itself belongs to the deleting
    // side.
    const double line = g.deleteLine();
    const stage::Point spot = g.onTheDoll();

    stage::NodeRef onTheDoll = g.place(c(), c().piece, spot);
    stage::NodeRef justAbove = g.place(c(), c().piece, {spot.x, line - 1});
    stage::NodeRef onTheLine = g.place(c(), c().piece, {spot.x, line});
    EXPECT_TRUE(onTheDoll && justAbove);
    EXPECT_FALSE(onTheLine) << "released on the line, it stays";
    EXPECT_EQ(container.numChildren(), 2);

    // A placed copy dragged again: moved on the doll it stays, into the bottom fifth it goes.
    const std::string first = kGirl + c().levels[size_t(c().startLevel - 1)] + ".#0";
    // "#0" is the first copy placed. The point is looked up afresh for each drag because the copy
    // has moved, and the second lookup finds the same copy only if the first drag left its index
    // alone.
    g.dragFromTo(g.h.pointOf(first), {spot.x, spot.y - 60});
    ASSERT_TRUE(onTheDoll);
    EXPECT_EQ(onTheDoll->parent(), &container);
    g.dragFromTo(g.h.pointOf(first), {spot.x, line + 20});
    EXPECT_FALSE(onTheDoll);
    EXPECT_EQ(container.numChildren(), 1);
    EXPECT_FALSE(g.stage().root().hasListener(EventType::Release, c().release));
}

TEST_P(DraggiePanelTest, APlacedCopyIsDraggedAgainFromAnotherPanelInItsContainer)
{
    g.pageTo(c().panel);
    const stage::Point spot = g.onTheDoll();
    stage::NodeRef first = g.place(c(), c().piece, spot);
    // Set apart from the first: dropped on the same spot, an identical copy would lie right over
    // it and take its presses.
    stage::NodeRef second = g.place(c(), c().piece, {spot.x + 70, spot.y + 90});
    ASSERT_TRUE(first && second);
    auto& container = startContainer();
    const double scaleX = first->scaleX(), scaleY = first->scaleY(), rotation = first->rotation();
    const stage::ColorTransform tint = first->colorTransform();
    const stage::Point secondAt{second->x(), second->y()};

    // The palette's handlers went off with the panel, so only the copy's own press handler can
    // start this drag. For fabric the next panel is 16, the animals, which must not claim the copy
    // either.
    g.pageTo(c().panel + 1);
    const stage::Point grab = g.h.pointOf(kGirl + c().levels[size_t(c().startLevel - 1)] + ".#0");
    const stage::Rect before = g.screenBox(*first.get());
    g.dragFromTo(grab, {grab.x + 20, grab.y + 40});
    EXPECT_TRUE(near(g.screenBox(*first.get()), {before.x + 20, before.y + 40, before.width, before.height}, 0.5));
    EXPECT_EQ(first->parent(), &container);
    EXPECT_EQ(first->indexInParent(), 0) << "it keeps its place in the stacking";
    EXPECT_EQ(first->scaleX(), scaleX);
    EXPECT_EQ(first->scaleY(), scaleY);
    EXPECT_EQ(first->rotation(), rotation);
    EXPECT_EQ(first->colorTransform(), tint);
    EXPECT_EQ(second->x(), secondAt.x) << "the other copy stays";
    EXPECT_EQ(second->y(), secondAt.y);
}

// ---- Placement levels -----------------------------------------------------------------------

TEST_P(DraggiePanelTest, EachLevelPutsItsCopiesInItsContainerAndTheCycleWraps)
{
    g.pageTo(c().panel);
    auto& placement = g.h.get<stage::Clip>(kMenu + DraggieGame::panelOf(c().panel) + c().placement.name);
    const int levels = int(c().levels.size());
    // The placement clip shows the level as its frame number, so the frame is compared with the
    // level directly.
    EXPECT_EQ(placement.currentFrame(), c().startLevel);
    int level = c().startLevel;
    std::map<std::string, int> placed;
    for (int step = 0; step < levels; ++step) {
        SCOPED_TRACE("level " + std::to_string(level));
        stage::NodeRef copy = g.place(c(), c().piece, g.onTheDoll());
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->parent(), &g.doll(c().levels[size_t(level - 1)]));
        ++placed[c().levels[size_t(level - 1)]];
        g.tap(c().panel, c().placement.name);
        // Wraps while counting from 1: hair, with 4 levels, goes from 4 to 4 % 4 + 1 = 1, then 2,
        // 3 and back to 4.
        level = level % levels + 1;
        EXPECT_EQ(placement.currentFrame(), level);
    }
    EXPECT_EQ(level, c().startLevel) << "the cycle comes round";
    // The level was fixed at each press: the later clicks moved nothing.
    for (const auto& [path, count] : placed) EXPECT_EQ(g.doll(path).numChildren(), count) << path;
    // No level names these two containers as a copy's resting place, so a child left in either
    // would be a copy that never reached its own.
    EXPECT_EQ(g.doll("tempContainer").numChildren(), 0);
    EXPECT_EQ(g.doll("tattooContainer").numChildren(), 0);
    // Only one of the fabric panel's six levels is `fabricContainer`, and one copy was dropped at
    // each, hence a single line; the other panels have no such level.
    EXPECT_EQ(g.logCount("added to fabricContainer!"), c().panel == 15 ? 1 : 0);
}

TEST(FabricLevel, ADropInTheBottomFifthNeverReachesFabricContainer)
{
    DraggieGame g;
    g.pageTo(15);
    const PanelCase& c = panelCase(15);
    // Two taps take the fabric panel from its starting level 1 to level 3, `fabricContainer`.
    g.tap(15, c.placement.name);
    g.tap(15, c.placement.name);
    ASSERT_EQ(g.menu().currentDraggieLevel, 3);
    g.place(c, c.piece, {g.onTheDoll().x, g.deleteLine() + 5});
    EXPECT_EQ(g.doll("tempContainer").numChildren(), 0);
    EXPECT_EQ(g.doll("fabricContainer").numChildren(), 0);
    // The log would betray a copy that was added and then removed, which the empty container alone
    // would not.
    EXPECT_EQ(g.logCount("added to fabricContainer!"), 0);
}

// ---- Handlers -------------------------------------------------------------------------------

TEST_P(DraggiePanelTest, HandlersGoOnWithThePanelAndOffWithItButACopyKeepsItsOwn)
{
    // Checks both ways, present or absent, by handler name. The palette's children include the
    // pieces of tabs not showing, so those must be wired too. Tools answer to the press, placement
    // and clear to the click.
    auto attached = [&](bool on) {
        auto& palette = g.container(DraggieGame::panelOf(c().panel) + c().palette);
        for (const auto& piece : palette.children())
            EXPECT_EQ(piece->hasListener(EventType::Press, c().down), on) << piece->name();
        for (const Control& tool : {c().flip, c().turnRight, c().turnLeft, c().shrink, c().enlarge})
            EXPECT_EQ(g.node(DraggieGame::panelOf(c().panel) + tool.name).hasListener(EventType::Press, tool.key), on)
                << tool.key;
        for (const Control& button : {c().placement, c().clear})
            EXPECT_EQ(g.node(DraggieGame::panelOf(c().panel) + button.name).hasListener(EventType::Click, button.key), on)
                << button.key;
    };
    attached(false);
    g.pageTo(c().panel);
    attached(true);
    stage::NodeRef copy = g.place(c(), c().piece, g.onTheDoll());
    ASSERT_TRUE(copy);
    // For the animals this is panel 15, also a draggie panel, but its handlers have other names,
    // so the animals' own must still be gone.
    g.pageTo(c().panel - 1);
    attached(false);
    EXPECT_TRUE(copy->hasListener(EventType::Press, c().mouse));
}

INSTANTIATE_TEST_SUITE_P(Panels, DraggiePanelTest, testing::ValuesIn(panelCases()), caseName);

// ---- Clear ----------------------------------------------------------------------------------

class ClearTest : public DraggiePanelTest {};

TEST_P(ClearTest, ClearEmptiesItsKindsContainersAndNoOthers)
{
    // A copy at every level of every panel.
    std::set<std::string> containers;
    for (const PanelCase& p : panelCases()) {
        g.pageTo(p.panel);
        // One tap per level brings the cycle back to where it started, having left one copy at
        // each level.
        for (size_t step = 0; step < p.levels.size(); ++step) {
            ASSERT_TRUE(g.place(p, p.piece, g.onTheDoll()));
            g.tap(p.panel, p.placement.name);
        }
        // A set, because fabric and animals share the four `draggieContainer` layers: 4 hair and 6
        // fabric containers make 10 in all, and the animals add none.
        containers.insert(p.levels.begin(), p.levels.end());
    }
    // Without this, a container that was empty from the start would pass for one that was cleared.
    for (const std::string& path : containers) ASSERT_GT(g.doll(path).numChildren(), 0) << path;

    g.pageTo(c().panel);
    g.tap(c().panel, c().clear.name);
    const std::set<std::string> cleared(c().cleared.begin(), c().cleared.end());
    // Each container must be empty exactly when it is listed. The animals' clear empties 4 of the
    // 10, fabric copies in those shared layers included, and leaves `fabricContainer`,
    // `body.draggieContainer` and the hair alone.
    for (const std::string& path : containers)
        EXPECT_EQ(g.doll(path).numChildren() == 0, cleared.count(path) == 1) << path;
}

// Parameterized tests belong to the suite they are named under, so this runs the clear test alone
// and does not repeat those of DraggiePanelTest, though the fixture is inherited.
INSTANTIATE_TEST_SUITE_P(Panels, ClearTest, testing::ValuesIn(panelCases()), caseName);

}  // namespace
}  // namespace draggietest
