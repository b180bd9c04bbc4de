// Timelines: instance persistence across a run of frames, code children on top, tweened
// placements, frame-script timing and wrapping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/stage/StageFixture.h"

namespace stagetest {
namespace {

using stage::Clip;
using stage::Placement;
using stage::Symbol;

// Frames 1-3 place "bar" (one symbol); frames 1-2 and 4 place "dot" (a run, a gap, again);
// frame 3 moves "bar" (a tween).
struct Film {
    Symbol bar = stage::makeSymbol([] { return rect("", 0, 0, 10, 10); });
    Symbol dot = stage::makeSymbol([] { return rect("", 0, 0, 2, 2); });
    std::shared_ptr<stage::Timeline> timeline = std::make_shared<stage::Timeline>();
    Film()
    {
        auto& f1 = timeline->addFrame();
        f1.placements = {{.name = "bar", .symbol = bar}, {.name = "dot", .symbol = dot}};
        auto& f2 = timeline->addFrame();
        f2.placements = {{.name = "bar", .symbol = bar}, {.name = "dot", .symbol = dot}};
        auto& f3 = timeline->addFrame();
        f3.placements = {{.name = "bar", .symbol = bar, .x = 30}};
        auto& f4 = timeline->addFrame();
        f4.placements = {{.name = "dot", .symbol = dot}};
    }
    std::unique_ptr<Clip> clip() const { return std::make_unique<Clip>(timeline); }
};

TEST(Timeline, NewClipShowsFrameOneAndStartsStopped)
{
    Film film;
    auto clip = film.clip();
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->totalFrames(), 4);
    EXPECT_FALSE(clip->isPlaying());
    ASSERT_EQ(clip->numChildren(), 2);
    EXPECT_EQ(clip->childAt(0)->name(), "bar");
    EXPECT_EQ(clip->childAt(1)->name(), "dot");
    EXPECT_EQ(Clip().totalFrames(), 1);
}

struct RunCase {
    const char* name;
    std::vector<int> path;  // frames visited with gotoAndStop after frame 1
    const char* child;
    bool sameInstance;
};

class Persistence : public testing::TestWithParam<RunCase> {};

TEST_P(Persistence, InstancePersistsWithinRun)
{
    Film film;
    auto clip = film.clip();
    stage::NodeRef first = clip->childByName(GetParam().child);
    for (int f : GetParam().path) clip->gotoAndStop(f);
    stage::Node* now = clip->childByName(GetParam().child);
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(first.get() == now, GetParam().sameInstance);
}

const RunCase kRuns[] = {
    {"nextFrameInRun", {2}, "bar", true},
    {"jumpWithinRun", {3}, "bar", true},
    {"jumpBackWithinRun", {3, 1}, "bar", true},
    {"JumpOutOfRunMakesNewInstance", {4}, "dot", false},
    {"leftAndCameBack", {3, 2}, "dot", false},
};
INSTANTIATE_TEST_SUITE_P(Runs, Persistence, testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Timeline, CodeChildrenStayOnTop)
{
    Film film;
    auto clip = film.clip();
    auto& mine = clip->addChild(rect("mine", 0, 0, 1, 1));
    clip->gotoAndStop(4);  // bar goes, a new dot comes
    clip->gotoAndStop(1);  // both come back, new
    ASSERT_EQ(clip->numChildren(), 3);
    EXPECT_EQ(clip->childAt(0)->name(), "bar");
    EXPECT_EQ(clip->childAt(1)->name(), "dot");
    EXPECT_EQ(clip->childAt(2), &mine);
}

// A kept instance takes a changed placement (the tween to frame 3); an unchanged placement
// leaves what code did to it.
TEST(Timeline, ChangedPlacementReapplies)
{
    Film film;
    auto clip = film.clip();
    stage::Node* bar = clip->childByName("bar");
    bar->setY(7);
    bar->setVisible(false);
    clip->gotoAndStop(2);
    EXPECT_EQ(bar->y(), 7);
    EXPECT_FALSE(bar->visible());
    clip->gotoAndStop(3);
    EXPECT_EQ(clip->childByName("bar"), bar);
    EXPECT_EQ(bar->x(), 30);
    EXPECT_EQ(bar->y(), 0);
    EXPECT_TRUE(bar->visible());
}

// A timeline child that leaves while its own listener runs is destroyed after the event.
TEST(Timeline, ChildLeavingDuringItsOwnEventSurvivesTheEvent)
{
    StageFixture f;
    auto film = std::make_shared<stage::Timeline>();
    auto buttonSymbol = stage::makeSymbol([] {
        auto b = box("");
        b->addChild(rect("art", 0, 0, 50, 50));
        return b;
    });
    film->addFrame().placements = {{.name = "go", .symbol = buttonSymbol}};
    film->addFrame();
    auto& clip = f.root().add(std::make_unique<Clip>(film));
    stage::NodeRef go = clip.childByName("go");
    bool aliveAfterGoto = false;
    go->addListener(stage::EventType::Press, "goClick", [&](stage::Event&) {
        clip.gotoAndStop(2);
        aliveAfterGoto = bool(go);
    });
    f.stage.pointerPress({10, 10});
    EXPECT_TRUE(aliveAfterGoto);
    EXPECT_FALSE(go);
    EXPECT_EQ(clip.numChildren(), 0);
}

// Records frame scripts and EnterFrame into one list, to read the order.
struct Scripted {
    StageFixture f;
    std::vector<std::string> log;
    Clip* clip;
    explicit Scripted(int frames)
    {
        auto film = std::make_shared<stage::Timeline>();
        for (int i = 0; i < frames; ++i) film->addFrame();
        clip = &f.root().add(std::make_unique<Clip>(film));
        for (int i = 1; i <= frames; ++i) clip->setFrameScript(i, [this, i] { log.push_back("script" + std::to_string(i)); });
        clip->addListener(stage::EventType::EnterFrame, "onTick", [this](stage::Event&) {
            log.push_back("tick@" + std::to_string(clip->currentFrame()));
        });
    }
};

TEST(FrameScripts, GotoRunsTheScriptAtOnce)
{
    Scripted s(3);
    s.clip->gotoAndStop(3);
    EXPECT_EQ(s.log, (std::vector<std::string>{"script3"}));
    s.clip->gotoAndStop(3);  // already there: nothing runs again
    s.clip->prevFrame();
    s.clip->gotoAndPlay(1);
    s.clip->nextFrame();
    EXPECT_EQ(s.log, (std::vector<std::string>{"script3", "script2", "script1", "script2"}));
    EXPECT_FALSE(s.clip->isPlaying());
    s.clip->gotoAndStop(99);  // clamped
    EXPECT_EQ(s.clip->currentFrame(), 3);
}

// A playing clip steps, listeners hear the new frame, then its script runs; it wraps from
// the last frame to 1 (the test below pins both).
TEST(FrameScripts, FrameScriptsRunAfterListeners)
{
    Scripted s(2);
    s.clip->play();
    s.f.stage.tick();
    s.f.stage.tick();
    s.f.stage.tick();
    EXPECT_EQ(s.log, (std::vector<std::string>{"tick@2", "script2", "tick@1", "script1", "tick@2", "script2"}));
}

// A listener that stops a playing clip on the frame it just stepped into ("stay here") does
// not cancel that frame's script; sending it elsewhere runs the other frame's script instead.
TEST(FrameScripts, StopOnTheSteppedFrameKeepsItsScript)
{
    Scripted s(3);
    s.clip->addListener(stage::EventType::EnterFrame, "stopOnTwo", [&](stage::Event&) {
        if (s.clip->currentFrame() == 2) s.clip->gotoAndStop(2);
        if (s.clip->currentFrame() == 3) s.clip->gotoAndStop(1);
    });
    s.clip->play();
    s.f.stage.tick();
    s.f.stage.tick();
    EXPECT_EQ(s.log, (std::vector<std::string>{"tick@2", "script2", "tick@2"}));  // once, stopped
    EXPECT_FALSE(s.clip->isPlaying());
    s.log.clear();
    s.clip->play();
    s.f.stage.tick();
    EXPECT_EQ(s.log, (std::vector<std::string>{"tick@3", "script1"}));
}

TEST(FrameScripts, RunFirstFrameRunsFrameOnesScript)
{
    Scripted s(2);
    s.clip->runFirstFrame();
    EXPECT_EQ(s.log, (std::vector<std::string>{"script1"}));
}

// A clip that a parent's new frame brings in shows frame 1 at once, and first steps on the
// next tick.
TEST(FrameScripts, ClipMadeDuringTickStepsNextTick)
{
    StageFixture f;
    auto inner = std::make_shared<stage::Timeline>();
    inner->addFrame();
    inner->addFrame();
    auto innerSymbol = stage::makeSymbol([inner] {
        auto c = std::make_unique<Clip>(inner);
        c->play();
        return c;
    });
    auto outer = std::make_shared<stage::Timeline>();
    outer->addFrame();
    outer->addFrame().placements = {{.name = "inner", .symbol = innerSymbol}};
    auto& clip = f.root().add(std::make_unique<Clip>(outer));
    clip.play();
    f.stage.tick();
    auto* made = clip.child<Clip>("inner");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->currentFrame(), 1);
    f.stage.tick();  // outer wraps to 1 (inner leaves), so check a second instance instead
    EXPECT_EQ(clip.currentFrame(), 1);
    clip.gotoAndStop(2);
    auto* again = clip.child<Clip>("inner");
    ASSERT_NE(again, nullptr);
    f.stage.tick();
    EXPECT_EQ(again->currentFrame(), 2);
}

}  // namespace
}  // namespace stagetest
