// The navigator played with the arrows: sixteen taps on nextPanel reach panel 17 and previous
// pages back, one panel shown at a time, the arrows hiding at the ends; every panel's zoom puts
// what it dresses in view above the menu; the zooms, swipe ends and mask refreshes the
// description names; panel 17 wires done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/BodyTemplate.h"
#include "tests/menu/DressingHarness.h"

namespace {

using namespace menutest;
namespace body = art::body;
using stage::Point;

// What each panel dresses, as points of the body template (index = panel number).
struct Subject {
    const char* what;
    std::vector<Point> points;
};
const Subject kSubjects[18] = {
    {"", {}},
    {"face", {{-body::kEyeX, body::kEyeLine}, {body::kEyeX, body::kEyeLine}, {0, body::kMouth}}},
    {"hair", {{0, body::kHeadTop}, {0, body::kChin}}},
    {"hair draggies", {{0, body::kHeadTop}, {0, body::kChin}}},
    {"tops", {body::kShoulder, body::kWaist}},
    {"sleeves", {body::kShoulder, body::kElbow}},
    {"tight sleeves", {body::kShoulder, body::kElbow}},
    {"pants", {body::kHip, body::kKnee}},
    {"skirt", {body::kWaist, body::kKnee}},
    {"collar and jacket", {{0, body::kNeckBottom}, body::kWaist}},
    {"gloves", {body::kElbow, body::kWrist}},
    {"shoes and items", {body::kAnkle, {body::kToeX, body::kSole}}},
    {"wings, belt and glasses", {{body::kEyeX, body::kEyeLine}, body::kWaist}},
    {"jewellery", {body::kEarLobe, {0, body::kNeckBottom}}},
    {"hood, cape and scarf", {{0, body::kHeadTop}, body::kShoulder}},
    {"fabric draggies", {{0, body::kHeadTop}}},
    {"animals", {{0, body::kHeadTop}}},
    {"done", {{0, body::kHeadTop}}},
};

struct Size {
    const char* name;
    int w, h;
};

class NavigatorTest : public testing::TestWithParam<Size> {};

// One step from `from` to `to`, by a tap on the arrow. menuTop: the display y of the menu's
// card (panel 1's; the draggie panels' tool buttons stand above theirs, over the doll).
void page(Dressing& d, const char* arrow, int from, int to, double menuTop)
{
    SCOPED_TRACE("panel " + std::to_string(from) + " to " + std::to_string(to));
    poppet::MenuPanel& menu = d.menu();
    ASSERT_TRUE(d.h.tapNode(arrow));
    EXPECT_EQ(menu.currentPanel, to);
    EXPECT_EQ(d.shownPanels(), 1);
    EXPECT_TRUE(d.panel(to).visible());
    EXPECT_EQ(d.node("prevPanel").visible(), to > 1);
    EXPECT_EQ(d.node("nextPanel").visible(), to < 17);

    // The doll stands centred, and what the panel dresses is on the display above the panel.
    const double width = d.h.stage().width();
    EXPECT_EQ(d.girl().x(), 0);
    EXPECT_DOUBLE_EQ(d.girl().localToGlobal({0, 0}).x, width / 2);
    for (Point p : kSubjects[to].points) {
        const Point shown = d.girl().localToGlobal(p);
        EXPECT_GE(shown.y, 0) << kSubjects[to].what << " cut off at the top, doll y " << p.y;
        EXPECT_LE(shown.y, menuTop) << kSubjects[to].what << " under the menu, doll y " << p.y;
        EXPECT_GE(shown.x, 0) << kSubjects[to].what;
        EXPECT_LE(shown.x, width) << kSubjects[to].what;
    }
}

TEST_P(NavigatorTest, SixteenNextsReachPanel17AndBackAgain)
{
    Dressing d(GetParam().w, GetParam().h);
    EXPECT_EQ(d.menu().currentPanel, 1);
    EXPECT_FALSE(d.node("prevPanel").visible());
    EXPECT_EQ(d.shownPanels(), 1);
    const double menuTop = d.panel(1).boundsIn(&d.h.root()).y;

    for (int n = 1; n < 17; ++n) page(d, kNext, n, n + 1, menuTop);
    EXPECT_TRUE(d.node("panels17.doneDoll").hasListener(stage::EventType::Click, "doneDollClick"));
    for (int n = 17; n > 1; --n) page(d, kPrev, n, n - 1, menuTop);
    EXPECT_FALSE(d.node("panels17.doneDoll").hasListener(stage::EventType::Click, "doneDollClick"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, NavigatorTest,
                         testing::Values(Size{"tablet", 600, 800}, Size{"tall", 375, 812}, Size{"standard", 360, 640}),
                         [](const auto& info) { return std::string(info.param.name); });

// The zooms the description spells out: the face close up, the shoes at the bottom of the doll,
// and the last page keeping panel 16's scale.
struct ZoomCase {
    const char* name;
    int panel;
    double scale, y;
};

const ZoomCase kZooms[] = {
    {"faceAtScale4", 1, 4, -50},
    {"shoesAtScale2AndYMinus500", 11, 2, -500},
    {"doneKeepsTheScaleOfPanel16", 17, 2, 0},
};

class ZoomTest : public testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomTest, OpeningSetsTheDollsScaleAndY)
{
    const ZoomCase& c = GetParam();
    Dressing d(375, 812);
    for (int n = 1; n < c.panel; ++n) ASSERT_TRUE(d.h.tapNode(kNext));
    ASSERT_EQ(d.menu().currentPanel, c.panel);
    EXPECT_EQ(d.girl().scaleX(), c.scale);
    EXPECT_EQ(d.girl().scaleY(), c.scale);
    EXPECT_EQ(d.girl().y(), c.y);
}

INSTANTIATE_TEST_SUITE_P(Panels, ZoomTest, testing::ValuesIn(kZooms),
                         [](const auto& info) { return std::string(info.param.name); });

// Swipe tracking and the fabric mask across one page: a panel that ends tracking only on
// opening leaves it to the next one, and the fabric and animal panels stale the mask whichever
// way they are left or entered.
struct StepCase {
    const char* name;
    int from;
    bool forward;
    bool trackingEnds, maskGoesStale;
};

const StepCase kSteps[] = {
    {"jewelleryToCapesKeepsTracking", 13, true, false, false},
    {"capesToJewelleryEndsIt", 14, false, true, false},
    {"hairEndsItOnClosing", 2, true, true, false},
    {"hairDraggiesToHairEndsItOnOpening", 3, false, true, false},
    {"capesToFabricStalesTheMask", 14, true, true, true},
    {"fabricBackToCapesStalesTheMask", 15, false, true, true},
    {"animalsToDoneStalesTheMask", 16, true, true, true},
    {"shoesToWingsLeavesTheMask", 11, true, true, false},
};

class StepTest : public testing::TestWithParam<StepCase> {};

TEST_P(StepTest, TrackingAndMaskAcrossOnePage)
{
    const StepCase& c = GetParam();
    Dressing d(375, 812);
    for (int n = 1; n < c.from; ++n) ASSERT_TRUE(d.h.tapNode(kNext));
    ASSERT_EQ(d.menu().currentPanel, c.from);
    d.menu().isDragging = true;
    d.menu().needsRedrawing = false;
    ASSERT_TRUE(d.h.tapNode(c.forward ? kNext : kPrev));
    EXPECT_EQ(d.menu().isDragging, !c.trackingEnds);
    EXPECT_EQ(d.menu().needsRedrawing, c.maskGoesStale);
}

INSTANTIATE_TEST_SUITE_P(Steps, StepTest, testing::ValuesIn(kSteps),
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
