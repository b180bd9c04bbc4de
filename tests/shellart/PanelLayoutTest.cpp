// The panels that are not garment panels (3 and 11 to 17) laid out as a player sees them: on
// every tab, at the tablet's, the tall phone's and the standard phone's sizes and at the
// standard class's widest bound, the controls the tab shows (its tabs, previews, strips, rows,
// palettes and buttons) lie on the display and apart from each other and from the menu's
// arrows. The card, the white box, the ribbon picture, the title and the sunken wells behind
// the controls are the background they stand on; the draggie tools stand beside the doll.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/MenuContract.h"
#include "menu/SelectionMarks.h"
#include "stage/Text.h"
#include "tests/garmentpanels/GarmentFixture.h"

namespace {

using garmenttest::gapBetween;
using garmenttest::screenBounds;

struct Screen {
    const char* name;
    int width, height;
};
constexpr Screen kScreens[] = {
    {"tablet", 600, 800}, {"tall", 375, 812}, {"standard", 360, 640}, {"standard640x960", 640, 960}};
constexpr int kPanels[] = {3, 11, 12, 13, 14, 15, 16, 17};

struct LayoutCase {
    std::string name;
    int panel, tab;
    Screen screen;
};

std::vector<LayoutCase> cases()
{
    std::vector<LayoutCase> out;
    for (const Screen& screen : kScreens)
        for (int panel : kPanels) {
            const int tabs = assets::menu::kTabsOfPanel[size_t(panel)];
            for (int tab = tabs > 0 ? 1 : 0; tab <= tabs; ++tab)
                out.push_back({"panel" + std::to_string(panel) + "tab" + std::to_string(tab) + "_" + screen.name, panel,
                               tab, screen});
        }
    return out;
}

bool endsWith(const std::string& s, std::string_view end)
{
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// What a panel's controls stand on, and the tools that stand beside the doll.
bool isBackground(int panel, const stage::Node& node)
{
    const std::string& name = node.name();
    if (node.isMask() || dynamic_cast<const stage::Text*>(&node) || endsWith(name, "Well")) return true;
    if (name == poppet::kMarksLayerName) return true;  // the rings lie over the controls they mark
    if (name == "panelBackground" || name == assets::menu::kWhiteBox || name == assets::menu::kRibbon) return true;
    for (const auto& names : assets::menu::kDraggiePanels)
        if (names.panel == panel) {
            if (name == names.clear) return true;
            for (auto tool : names.tools)
                if (name == tool) return true;
        }
    return false;
}

class PanelLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(PanelLayoutTest, TheTabsControlsAreOnTheDisplayAndApartFromEachOtherAndTheArrows)
{
    const LayoutCase& c = GetParam();
    garmenttest::Dressing d(c.screen.width, c.screen.height);
    d.openPanel(c.panel);
    if (c.tab > 0) {
        ASSERT_TRUE(d.h.tapNode(d.pathOf("tab" + std::to_string(c.tab))));
        d.h.tick();
    }
    constexpr double kSlack = 0.5;  // anti-aliasing of the outermost edge
    std::vector<std::pair<std::string, stage::Rect>> shown;
    for (const auto& child : d.panel().children()) {
        if (isBackground(c.panel, *child)) continue;
        auto b = screenBounds(*child);
        if (!b) continue;
        EXPECT_GE(b->x, -kSlack) << child->name();
        EXPECT_GE(b->y, -kSlack) << child->name();
        EXPECT_LE(b->right(), c.screen.width + kSlack) << child->name();
        EXPECT_LE(b->bottom(), c.screen.height + kSlack) << child->name();
        shown.emplace_back(child->name(), *b);
    }
    for (const char* arrow : {"prevPanel", "nextPanel"})
        if (auto b = screenBounds(d.h.get<stage::Node>(garmenttest::kMenu + arrow))) shown.emplace_back(arrow, *b);
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_GT(gapBetween(shown[i].second, shown[j].second), 0)
                << shown[i].first << " overlaps " << shown[j].first << " by "
                << -gapBetween(shown[i].second, shown[j].second) << " pixels";
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelLayoutTest, testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
