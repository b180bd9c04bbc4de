// The garment panels laid out as a player sees them: on every tab of panels 4 to 10, at the
// tablet's, the tall phone's and the standard phone's display sizes, every control the tab shows
// lies on the display and no two of them, nor the menu's arrows, overlap; panel 9's card stays
// behind its tab row wherever the tab row goes; and at 375x812 the buttons are 44 pixels or more, the swatches,
// previews and alpha buttons 32, with room between neighbours for a selection ring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/garmentpanels/GarmentFixture.h"

namespace garmenttest {
namespace {

struct Screen {
    const char* name;
    int width, height;
};
constexpr Screen kScreens[] = {{"tablet", 600, 800}, {"tall", 375, 812}, {"standard", 360, 640}};

struct TabCase {
    std::string name;
    int panel, tab;
    Screen screen;
};

std::vector<TabCase> tabCases()
{
    std::vector<TabCase> cases;
    for (const Screen& screen : kScreens)
        for (int panel = g::kFirstPanel; panel <= g::kLastPanel; ++panel)
            for (int tab = tabsOf(panel) > 0 ? 1 : 0; tab <= tabsOf(panel); ++tab)
                cases.push_back({"panel" + std::to_string(panel) + "tab" + std::to_string(tab) + "_" + screen.name,
                                 panel, tab, screen});
    return cases;
}

class TabLayoutTest : public testing::TestWithParam<TabCase> {};

TEST_P(TabLayoutTest, EveryControlOfTheTabIsOnTheDisplayAndApartFromTheOthers)
{
    const TabCase& c = GetParam();
    Dressing d(c.screen.width, c.screen.height);
    d.openPanel(c.panel);
    d.openTab(c.tab);
    const stage::Rect display{0, 0, double(d.width()), double(d.height())};
    constexpr double kSlack = 0.5;  // anti-aliasing of the outermost edge
    auto expectOnDisplay = [&](const std::string& what, const stage::Rect& b) {
        EXPECT_GE(b.x, display.x - kSlack) << what;
        EXPECT_GE(b.y, display.y - kSlack) << what;
        EXPECT_LE(b.right(), display.right() + kSlack) << what;
        EXPECT_LE(b.bottom(), display.bottom() + kSlack) << what;
    };
    std::vector<std::pair<std::string, stage::Rect>> shown;
    for (const auto& name : controlsOn(c.panel, c.tab)) {
        auto bounds = screenBounds(d.control(name));
        ASSERT_TRUE(bounds) << name << " shows nothing";
        expectOnDisplay(name, *bounds);
        if (auto* well = d.panel().childByName(name + std::string(g::kWellSuffix)))
            if (auto b = screenBounds(*well)) expectOnDisplay(name + "'s well", *b);
        shown.emplace_back(name, *bounds);
    }
    // The menu's arrows stand at the ends of the header row, beside whatever the panel shows there.
    for (const char* arrow : {"prevPanel", "nextPanel"})
        if (auto bounds = screenBounds(d.h.get<stage::Node>(kMenu + arrow))) shown.emplace_back(arrow, *bounds);
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_GT(gapBetween(shown[i].second, shown[j].second), 0)
                << shown[i].first << " overlaps " << shown[j].first << " by "
                << -gapBetween(shown[i].second, shown[j].second) << " pixels";
    // Controls of the other tabs are hidden.
    for (const auto& name : controlsOf(c.panel)) {
        const auto on = controlsOn(c.panel, c.tab);
        if (std::find(on.begin(), on.end(), name) == on.end()) {
            EXPECT_FALSE(screenBounds(d.control(name))) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tabs, TabLayoutTest, testing::ValuesIn(tabCases()),
                         [](const auto& info) { return info.param.name; });

// Panel 9's card moves with its tab row: on both tabs it is behind the whole row and covers the
// kit's card beneath it, so no tab floats above the panel and no seam shows across it.
class BackdropTest : public testing::TestWithParam<int> {};

TEST_P(BackdropTest, TheCardHoldsTheTabRowOnEitherTab)
{
    Dressing d(375, 812);
    d.openPanel(g::kCollarPanel);
    d.openTab(GetParam());
    const auto card = screenBounds(d.control(std::string(g::kBackdrop)));
    const auto kitCard = screenBounds(d.control("panelBackground"));
    ASSERT_TRUE(card && kitCard);
    for (const char* tab : {"tab1", "tab2"}) {
        const auto row = screenBounds(d.control(tab));
        ASSERT_TRUE(row);
        EXPECT_LT(card->y, row->y) << tab;
        EXPECT_GT(card->right(), row->right()) << tab;
        EXPECT_LT(card->x, row->x) << tab;
    }
    // It covers the kit's card but for its bottom rim, which shows below it on both tabs.
    constexpr double kSlack = 0.1, kRim = 7;  // pixels: its rim and the shadow under it
    EXPECT_LE(card->y, kitCard->y + kSlack);
    EXPECT_GE(card->bottom(), kitCard->bottom() - kRim);
    EXPECT_LE(card->x, kitCard->x + kSlack);
    EXPECT_GE(card->right(), kitCard->right() - kSlack);
}

INSTANTIATE_TEST_SUITE_P(Tabs, BackdropTest, testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "collar" : "jacket"; });

// ---- Sizes at 375x812 -----------------------------------------------------------------------

constexpr double kButtonPixels = 44, kSwatchPixels = 32, kRingPixels = 2;

double shorterSide(const stage::Rect& r) { return std::min(r.width, r.height); }

// The drawing of a swatch without the pad that reaches into the gaps around it.
std::optional<stage::Rect> chipOf(const stage::Node& swatch)
{
    std::optional<stage::Rect> r;
    if (auto* c = dynamic_cast<const stage::Container*>(&swatch))
        for (const auto& child : c->children())
            if (child->name() != "pad")
                if (auto b = screenBounds(*child)) r = r ? r->united(*b) : *b;
    return r;
}

void expectApart(const std::vector<stage::Rect>& tiles, const std::string& what)
{
    for (size_t i = 0; i < tiles.size(); ++i)
        for (size_t j = i + 1; j < tiles.size(); ++j)
            EXPECT_GE(gapBetween(tiles[i], tiles[j]), kRingPixels) << what << " " << i << " and " << j;
}

class SizesTest : public testing::TestWithParam<int> {};

TEST_P(SizesTest, ButtonsSwatchesAndPreviewsAreBigEnoughToTap)
{
    const int panel = GetParam();
    const auto& garment = garmentOf(panel);
    Dressing d(375, 812);
    d.openPanel(panel);
    d.openTab(garment.styleTab);

    const std::string reset = std::string(garment.pattern) + "." + std::string(g::kReset);
    for (const std::string& button : {std::string(garment.gold), reset}) {
        auto b = screenBounds(d.control(button));
        ASSERT_TRUE(b) << button;
        EXPECT_GE(shorterSide(*b), kButtonPixels) << button;
    }
    // The pattern swatches, and the buttons of the alpha rows, which the style block holds at
    // swatch size (three strips, three alpha rows and the palette share its 368 units).
    std::vector<stage::Rect> swatches;
    for (int n = 1; n <= g::kPatterns; ++n) {
        auto b = screenBounds(d.control(std::string(garment.pattern) + "." + g::patternSwatchName(n)));
        ASSERT_TRUE(b) << n;
        EXPECT_GE(shorterSide(*b), kSwatchPixels) << "pattern" << n;
        swatches.push_back(*b);
    }
    expectApart(swatches, "pattern swatches");
    for (std::string_view row : {garment.alpha, garment.patternsAlpha, garment.patternsAlpha2}) {
        if (row.empty()) continue;
        for (size_t i = 0; i < g::kAlphaSteps.size(); ++i) {
            auto b = chipOf(d.control(std::string(row) + ".#" + std::to_string(i)));
            ASSERT_TRUE(b) << row;
            EXPECT_GE(shorterSide(*b), kSwatchPixels) << row << " " << i;
        }
    }
    for (std::string_view strip : {garment.colours, garment.patternColours, garment.patternColours2}) {
        auto b = chipOf(d.control(std::string(strip) + ".#0"));
        ASSERT_TRUE(b) << strip;
        EXPECT_GE(shorterSide(*b), kSwatchPixels) << strip;
    }

    for (const auto& list : g::kPreviewLists) {
        if (list.panel != panel) continue;
        d.openTab(list.tab);
        std::vector<stage::Rect> tiles;
        for (int i = 0; i < list.previews; ++i) {
            // The card the preview is drawn on: a strip's previews also reach into the gaps
            // between them with invisible pads, which take a swipe but draw nothing.
            auto b = screenBounds(d.control(std::string(list.list) + ".#" + std::to_string(i) + ".card"));
            if (!b) continue;  // scrolled out of a strip's window
            EXPECT_GE(shorterSide(*b), kSwatchPixels) << list.list << " " << i;
            tiles.push_back(*b);
        }
        EXPECT_GE(tiles.size(), 3u) << list.list;
        expectApart(tiles, std::string(list.list));
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, SizesTest, testing::Range(g::kFirstPanel, g::kLastPanel + 1),
                         [](const auto& info) { return "panel" + std::to_string(info.param); });

TEST(CollarTabSizes, AlphaButtonsCollarsAndSwatchesAreBigEnoughToTap)
{
    Dressing d(375, 812);
    d.openPanel(g::kCollarPanel);
    for (size_t i = 0; i < g::kCollarAlphaSteps.size(); ++i) {
        auto b = chipOf(d.control(std::string(g::kCollarAlpha) + ".#" + std::to_string(i)));
        ASSERT_TRUE(b);
        EXPECT_GE(shorterSide(*b), kButtonPixels) << i;
    }
    std::vector<stage::Rect> collars;
    for (int i = 0; i < g::kCollarPreviews; ++i) {
        auto b = screenBounds(d.control(std::string(g::kCollar) + ".#" + std::to_string(i)));
        ASSERT_TRUE(b);
        EXPECT_GE(shorterSide(*b), kSwatchPixels) << i;
        collars.push_back(*b);
    }
    expectApart(collars, "collars");
    auto swatch = chipOf(d.control(std::string(g::kCollarColours) + ".#0"));
    ASSERT_TRUE(swatch);
    EXPECT_GE(shorterSide(*swatch), kSwatchPixels);
}

}  // namespace
}  // namespace garmenttest
