// The navigator played with the arrows: sixteen taps on nextPanel reach panel 17 with the zoom
// of every panel on the way, previous pages back to panel 1, the arrows hide at the ends, swipe
// tracking ends and the fabric mask goes stale where the table says, and panel 17 wires done.
#include <gtest/gtest.h>

#include "tests/menu/DressingHarness.h"

namespace {

using namespace menutest;

enum Swipe { No, Opening, Both };

struct Zoom {
    double scale, y;
    Swipe swipe;
    bool mask;
};

// By panel number (index 0 unused).
const Zoom kZoom[18] = {
    {0, 0, No, false},     {4, -50, Opening, false}, {3, -50, Both, false},  {2, 0, No, false},
    {3, -150, Both, false}, {3, -150, Both, false},  {3, -150, Both, false}, {2, -300, Both, false},
    {2, -300, Both, false}, {3, -200, Both, false},  {3, -250, Both, false}, {2, -500, Both, false},
    {2, 0, Opening, false}, {3, -50, Opening, false}, {2, 0, No, false},     {2, 0, Both, true},
    {2, 0, Both, true},     {2, 0, No, false},
};

struct Size {
    const char* name;
    int w, h;
};

class NavigatorTest : public testing::TestWithParam<Size> {};

// One step from `from` to `to`, by a tap on the arrow, checked against the table.
void page(Dressing& d, const char* arrow, int from, int to)
{
    SCOPED_TRACE("panel " + std::to_string(from) + " to " + std::to_string(to));
    poppet::MenuPanel& menu = d.menu();
    menu.isDragging = true;
    menu.needsRedrawing = false;
    d.girl().setScale(9);  // so panel 17's "unchanged" shows
    ASSERT_TRUE(d.h.tapNode(arrow));
    EXPECT_EQ(menu.currentPanel, to);
    EXPECT_EQ(d.shownPanels(), 1);
    EXPECT_TRUE(d.panel(to).visible());
    const Zoom& z = kZoom[to];
    EXPECT_EQ(d.girl().scaleX(), to == 17 ? 9 : z.scale);
    EXPECT_EQ(d.girl().scaleY(), to == 17 ? 9 : z.scale);
    EXPECT_EQ(d.girl().y(), z.y);
    EXPECT_EQ(d.girl().x(), 0);
    const bool swipeEnds = kZoom[from].swipe == Both || z.swipe != No;
    EXPECT_EQ(menu.isDragging, !swipeEnds);
    EXPECT_EQ(menu.needsRedrawing, kZoom[from].mask || z.mask);
    EXPECT_EQ(d.node("prevPanel").visible(), to > 1);
    EXPECT_EQ(d.node("nextPanel").visible(), to < 17);
}

TEST_P(NavigatorTest, SixteenNextsReachPanel17AndBackAgain)
{
    Dressing d(GetParam().w, GetParam().h);
    EXPECT_EQ(d.menu().currentPanel, 1);
    EXPECT_EQ(d.girl().scaleX(), 4);
    EXPECT_EQ(d.girl().y(), -50);
    EXPECT_FALSE(d.node("prevPanel").visible());
    EXPECT_EQ(d.shownPanels(), 1);

    for (int n = 1; n < 17; ++n) page(d, kNext, n, n + 1);
    EXPECT_TRUE(d.node("panels17.doneDoll").hasListener(stage::EventType::Click, "doneDollClick"));
    for (int n = 17; n > 1; --n) page(d, kPrev, n, n - 1);
    EXPECT_FALSE(d.node("panels17.doneDoll").hasListener(stage::EventType::Click, "doneDollClick"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, NavigatorTest,
                         testing::Values(Size{"tablet", 600, 800}, Size{"tall", 375, 812}, Size{"standard", 360, 640}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Navigator, DoneOnPanel17HandsTheDollToTheSceneAtScale2)
{
    Dressing d(360, 640);
    for (int n = 1; n < 17; ++n) ASSERT_TRUE(d.h.tapNode(kNext));
    EXPECT_EQ(d.girl().scaleX(), 2) << "a finished doll leaves the menu at scale 2";
    EXPECT_EQ(d.girl().y(), 0);
    ASSERT_TRUE(d.h.tapNode(std::string(kMenu) + ".panels17.doneDoll"));
    EXPECT_FALSE(d.h.find(kMenu)->visible()) << "done hides the menu";
    EXPECT_TRUE(d.h.find("backgrounds")->visible()) << "and shows the backdrop panel";
}

TEST(Navigator, ConventionTabsSwitchTheirLookAndRecordTheDraggieTab)
{
    Dressing d(375, 812);
    for (int n = 1; n < 15; ++n) ASSERT_TRUE(d.h.tapNode(kNext));
    ASSERT_EQ(d.menu().currentPanel, 15);
    ASSERT_TRUE(d.h.tapNode(std::string(kMenu) + ".panels15.tab3"));
    EXPECT_EQ(d.menu().currentDraggieTab, 3);
    auto frameOf = [&](int tab) {
        return d.h.get<stage::Clip>(std::string(kMenu) + ".panels15.tab" + std::to_string(tab) + ".tab").currentFrame();
    };
    EXPECT_EQ(frameOf(1), 2);
    EXPECT_EQ(frameOf(2), 2);
    EXPECT_EQ(frameOf(3), 1);
    ASSERT_TRUE(d.h.tapNode(kNext));
    EXPECT_FALSE(d.node("panels15.tab1").hasListener(stage::EventType::Click, "tab1click15"))
        << "closing the panel detaches its tabs";
    EXPECT_TRUE(d.node("panels16.tab1").hasListener(stage::EventType::Click, "tab1click16"));
}

}  // namespace
