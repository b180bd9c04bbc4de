// Every control of every mode lies on the display, at the sizes where the device classes meet
// (tall from H / W = 1.78, tablet above W / H = 2/3) and at the three presets. The game is
// played as a player would: the splash and the title, then every panel of the menu with every
// one of its tabs tapped in turn, then done, the scene and a picked character. In each state a
// control is whatever is shown and listens for a tap (a press or a click), found by walking the
// whole tree, so a panel that gets its handlers later is covered without a change here. A
// control that scrolls in a strip is measured through its window; one scrolled wholly out of it
// is not on show and is skipped. A control that covers the whole display (the splash, which a
// press anywhere hides) is within reach wherever its drawing ends. The containers whose press
// listener only watches for the pressed look (the menu, the scene bar) are no controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "assets/MenuContract.h"
#include "menu/MarksDriver.h"
#include "stage/Container.h"
#include "stage/Stage.h"
#include "tests/support/GameHarness.h"

namespace {

struct Display {
    const char* name;
    int width, height;
};

const Display kDisplays[] = {
    {"tallBound400x712", 400, 712},     {"tallBound360x641", 360, 641}, {"standardBound400x711", 400, 711},
    {"tabletBound601x900", 601, 900},   {"standardBound640x960", 640, 960}, {"tablet600x800", 600, 800},
    {"tall375x812", 375, 812},          {"standard360x640", 360, 640},
};

const std::string kMenu = "characters.#top.panels.";

bool listensForTaps(const stage::Node& n)
{
    return n.hasListeners(stage::EventType::Click) ||
           (n.hasListeners(stage::EventType::Press) && !poppet::MarksDriver::watches(n));
}

std::optional<stage::Rect> cut(const stage::Rect& a, const stage::Rect& b)
{
    const double x1 = std::max(a.x, b.x), y1 = std::max(a.y, b.y);
    const double x2 = std::min(a.right(), b.right()), y2 = std::min(a.bottom(), b.bottom());
    if (x2 <= x1 || y2 <= y1) return std::nullopt;
    return stage::Rect{x1, y1, x2 - x1, y2 - y1};
}

// What shows of the node on the display: its bounds cut by its own mask and every mask above.
std::optional<stage::Rect> onShow(const stage::Node& node, const stage::Node& root)
{
    std::optional<stage::Rect> box = node.boundsIn(&root);
    if (box->isEmpty()) return std::nullopt;
    for (const stage::Node* n = &node; n && box; n = n->parent())
        if (const stage::Node* mask = n->mask()) box = cut(*box, mask->boundsIn(&root));
    return box;
}

std::string pathOf(const stage::Node& node, const stage::Node& root)
{
    std::string path;
    for (const stage::Node* n = &node; n && n != &root; n = n->parent())
        path = (n->name().empty() ? "#" + std::to_string(n->indexInParent()) : n->name()) + (path.empty() ? "" : "." + path);
    return path;
}

class ControlsOnDisplayTest : public testing::TestWithParam<Display> {
protected:
    // Every shown control lies on the display, within half a pixel of anti-aliasing.
    void expectEveryControlOnDisplay(testsupport::GameHarness& h, const std::string& state)
    {
        SCOPED_TRACE(state);
        const Display& d = GetParam();
        stage::Container& root = h.stage().root();
        int controls = 0;
        std::vector<const stage::Node*> todo = {&root};
        while (!todo.empty()) {
            const stage::Node* n = todo.back();
            todo.pop_back();
            if (!n->visible() || n->isMask()) continue;
            if (n != &root && listensForTaps(*n)) {
                const stage::Rect display{0, 0, double(d.width), double(d.height)};
                auto box = onShow(*n, root);
                const bool coversDisplay = box && cut(*box, display) == display;
                if (box && !coversDisplay) {
                    ++controls;
                    const std::string path = pathOf(*n, root);
                    constexpr double kSlack = 0.5;
                    EXPECT_GE(box->x, -kSlack) << path;
                    EXPECT_GE(box->y, -kSlack) << path;
                    EXPECT_LE(box->right(), d.width + kSlack) << path;
                    EXPECT_LE(box->bottom(), d.height + kSlack) << path;
                }
            }
            if (auto* c = dynamic_cast<const stage::Container*>(n))
                for (const auto& child : c->children()) todo.push_back(child.get());
        }
        EXPECT_GT(controls, 0) << "nothing to tap";
    }
};

TEST_P(ControlsOnDisplayTest, InEveryModeEveryPanelAndEveryTab)
{
    const Display& d = GetParam();
    testsupport::GameHarness h(d.width, d.height);
    h.tick(4);
    expectEveryControlOnDisplay(h, "splash and title");
    h.tick(76);
    expectEveryControlOnDisplay(h, "title");
    ASSERT_TRUE(h.tapNode("titleScreen.playGame"));
    h.tick(2);

    for (int panel = 1; panel <= assets::menu::kPanelCount; ++panel) {
        const std::string name = assets::menu::panelName(panel);
        const int tabs = assets::menu::kTabsOfPanel[size_t(panel)];
        expectEveryControlOnDisplay(h, name);
        for (int tab = 1; tab <= tabs; ++tab) {
            ASSERT_TRUE(h.tapNode(kMenu + name + "." + assets::menu::tabName(tab))) << name << " tab " << tab;
            h.tick(2);
            expectEveryControlOnDisplay(h, name + " tab " + std::to_string(tab));
        }
        if (panel < assets::menu::kPanelCount) {
            ASSERT_TRUE(h.tapNode(kMenu + std::string(assets::menu::kNextPanel))) << "from " << name;
            h.tick(2);
        }
    }

    ASSERT_TRUE(h.tapNode(kMenu + "panels17.doneDoll"));
    h.tick(2);
    expectEveryControlOnDisplay(h, "scene");
    // A press on the doll's middle picks her and shows the character buttons.
    h.tap(d.width / 2.0, d.height * 0.3);
    h.tick(2);
    expectEveryControlOnDisplay(h, "scene with a character picked");
}

INSTANTIATE_TEST_SUITE_P(Displays, ControlsOnDisplayTest, testing::ValuesIn(kDisplays),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
