// The draggie panels' tool columns as a player meets them at every device class: the character
// moves the column by half the menu's own y, up on tall phones and down where the menu sits
// above its art's place (a standard phone wider than 9:16), so the column must stand where every
// such move keeps it on the display and clear of the panel's card, whose tabs and palette take
// the presses there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/MenuContract.h"
#include "stage/Stage.h"
#include "tests/support/GameHarness.h"

namespace {

struct ToolsCase {
    const char* name;
    int width, height;
    int panel;
};

std::vector<ToolsCase> cases()
{
    struct Display {
        const char* name;
        int width, height;
    };
    static const Display displays[] = {{"tablet600x800", 600, 800}, {"tall375x812", 375, 812},
                                       {"standard360x640", 360, 640}, {"tall400x712", 400, 712},
                                       {"tall360x641", 360, 641}, {"standard640x960", 640, 960},
                                       {"tall1170x2532", 1170, 2532}};
    std::vector<ToolsCase> out;
    for (const Display& d : displays)
        for (const auto& names : assets::menu::kDraggiePanels) out.push_back({d.name, d.width, d.height, names.panel});
    return out;
}

class DraggieToolsTest : public testing::TestWithParam<ToolsCase> {};

TEST_P(DraggieToolsTest, ToolsStandOnTheDisplayAboveTheCard)
{
    const ToolsCase& c = GetParam();
    testsupport::GameHarness h(c.width, c.height);
    h.tick(75);
    ASSERT_TRUE(h.tapNode("titleScreen.playGame"));
    h.tick(2);
    for (int n = 1; n < c.panel; ++n) ASSERT_TRUE(h.tapNode("characters.#top.panels.nextPanel"));
    h.tick(1);
    const std::string panel = "characters.#top.panels." + assets::menu::panelName(c.panel) + ".";
    auto* card = h.find(panel + "panelBackground");
    ASSERT_NE(card, nullptr);
    const stage::Rect cardBox = card->boundsIn(&h.stage().root());
    const assets::menu::DraggiePanelNames* names = nullptr;
    for (const auto& row : assets::menu::kDraggiePanels)
        if (row.panel == c.panel) names = &row;
    ASSERT_NE(names, nullptr);
    std::vector<std::string_view> buttons(names->tools.begin(), names->tools.end());
    buttons.push_back(names->clear);
    for (std::string_view name : buttons) {
        auto* button = h.find(panel + std::string(name));
        ASSERT_NE(button, nullptr) << name;
        const stage::Rect b = button->boundsIn(&h.stage().root());
        EXPECT_GE(b.y, -0.5) << name;
        EXPECT_LT(b.bottom(), cardBox.y) << name << " reaches into the card";
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, DraggieToolsTest, testing::ValuesIn(cases()), [](const auto& info) {
    return std::string(info.param.name) + "_panel" + std::to_string(info.param.panel);
});

}  // namespace
