// Events: keyed listeners, bubbling to the root, the stage-wide press, click and roll-out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/stage/StageFixture.h"

namespace stagetest {
namespace {

using stage::Event;
using stage::EventType;

// A listener's key is its event type together with its name. Adding the same pair again leaves the
// first callback in place, so one Click counts in first and never in second, and removing the
// Click entry leaves the Press entry of the same name.
TEST(Listeners, SameKeyTwiceHasNoEffect)
{
    auto n = box("n");
    int first = 0, second = 0;
    n->addListener(EventType::Click, "okClick", [&](Event&) { ++first; });
    n->addListener(EventType::Click, "okClick", [&](Event&) { ++second; });
    n->addListener(EventType::Press, "okClick", [&](Event&) {});  // another type: its own key
    Event e{EventType::Click, n.get()};
    n->dispatchHere(e);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    n->removeListener(EventType::Click, "okClick");
    EXPECT_FALSE(n->hasListener(EventType::Click, "okClick"));
    EXPECT_TRUE(n->hasListener(EventType::Press, "okClick"));
}

// root > panel > ok (a button at 0..50); records "node:event" for every listener call.
struct Buttons {
    StageFixture f;
    std::vector<std::string> heard;
    // These point into the tree that f owns. Between ok (x 0..50) and other (x 60..100), and below
    // y 50, only the root takes the pointer.
    stage::Container* panel;
    stage::Container* ok;
    stage::Container* other;
    // The listeners capture this, so the object must stay where it was built: a copy's listeners
    // would still write to the original's heard.
    Buttons()
    {
        panel = &f.root().add(box("panel"));
        ok = &button(*panel, "ok", 0, 0, 50, 50);
        other = &button(f.root(), "other", 60, 0, 40, 50);
        for (stage::Node* n : {static_cast<stage::Node*>(&f.root()), static_cast<stage::Node*>(panel),
                               static_cast<stage::Node*>(ok), static_cast<stage::Node*>(other)})
            for (auto [type, word] : {std::pair{EventType::Press, "press"}, {EventType::Release, "release"},
                                      {EventType::Click, "click"}, {EventType::RollOut, "rollOut"}})
                n->addListener(type, "record", [this, n, word = std::string(word)](Event& e) {
                    std::string who = n->name().empty() ? "root" : n->name();
                    // The suffix tells a bubbled event from one aimed at the node itself: a press
                    // on ok reads "ok:press" there and "panel:press<ok" at its parent.
                    heard.push_back(who + ":" + word + (e.target == n ? "" : "<" + (e.target->name().empty() ? "root" : e.target->name())));
                });
    }
};

struct PointerCase {
    const char* name;
    std::vector<std::pair<char, stage::Point>> steps;  // 'p'ress, 'm'ove, 'r'elease
    std::vector<std::string> heard;
};

class Pointer : public testing::TestWithParam<PointerCase> {};

TEST_P(Pointer, Routing)
{
    Buttons b;
    for (auto [kind, p] : GetParam().steps) {
        if (kind == 'p') b.f.stage.pointerPress(p);
        if (kind == 'm') b.f.stage.pointerMove(p);
        if (kind == 'r') b.f.stage.pointerRelease(p);
    }
    EXPECT_EQ(b.heard, GetParam().heard);
}

// In ClickNeedsSameTarget the release at (70, 10) lands on other, so ok and panel roll out before
// the release is heard, and no click follows. Roll-outs carry no "<" because each node left is its
// own target. They stop below the common ancestor: going from ok to other leaves ok and panel but
// not the root.
const PointerCase kPointer[] = {
    {"BubblesToTheRoot", {{'p', {10, 10}}},
     {"ok:press", "panel:press<ok", "root:press<ok"}},
    {"RootHearsEveryPress", {{'p', {90, 90}}, {'r', {90, 90}}},
     {"root:press", "root:release", "root:click"}},
    {"ClickNeedsSameTarget", {{'p', {10, 10}}, {'r', {70, 10}}},
     {"ok:press", "panel:press<ok", "root:press<ok", "ok:rollOut", "panel:rollOut", "other:release",
      "root:release<other"}},
    {"pressAndReleaseClick", {{'p', {10, 10}}, {'r', {20, 20}}},
     {"ok:press", "panel:press<ok", "root:press<ok", "ok:release", "panel:release<ok", "root:release<ok",
      "ok:click", "panel:click<ok", "root:click<ok"}},
    {"RollOutUpToCommonAncestor", {{'m', {10, 10}}, {'m', {70, 10}}, {'m', {90, 90}}},
     {"ok:rollOut", "panel:rollOut", "other:rollOut"}},
    {"noRollOutWhileInside", {{'m', {10, 10}}, {'m', {40, 40}}}, {}},
};
INSTANTIATE_TEST_SUITE_P(Events, Pointer, testing::ValuesIn(kPointer),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Pointer, StopPropagationEndsTheBubble)
{
    Buttons b;
    // The panel's own recorder still hears the press; only the root, further up, misses it.
    b.panel->addListener(EventType::Press, "swallow", [](Event& e) { e.stopPropagation(); });
    b.f.stage.pointerPress({10, 10});
    EXPECT_EQ(b.heard, (std::vector<std::string>{"ok:press", "panel:press<ok"}));
}

// The path is fixed when dispatch begins: the target moving elsewhere from its own listener
// does not change who hears this press.
TEST(Pointer, BubblePathFixedAtDispatch)
{
    Buttons b;
    b.ok->addListener(stage::EventType::Press, "moveAway", [&](Event&) {
        // removeChild hands over ownership and addChild takes it, so ok survives the move and b.ok
        // stays valid. A path looked up parent by parent during dispatch would now record other
        // instead of panel.
        b.other->addChild(b.panel->removeChild(*b.ok));
    });
    b.f.stage.pointerPress({10, 10});
    EXPECT_EQ(b.heard, (std::vector<std::string>{"ok:press", "panel:press<ok", "root:press<ok"}));
    // Proves the move took place, without which the expected order would show nothing.
    EXPECT_EQ(b.ok->parent(), b.other);
}

}  // namespace
}  // namespace stagetest
