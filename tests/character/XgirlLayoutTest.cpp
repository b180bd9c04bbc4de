// The character's second frame: the menu, the arrows and the 21 draggie tool and clear buttons
// placed for the device class, and the pointer flags of its effects layer and menu.
#include <gtest/gtest.h>

#include <string>

#include "assets/MenuContract.h"
#include "character/Xgirl.h"
#include "stage/AssetLibrary.h"
#include "stage/Clip.h"
#include "tests/support/GameHarness.h"

namespace {

using testsupport::GameHarness;
namespace names = assets::menu;

// `menuY` and `halfWidth` are in menu units, not display pixels. On the tablet row both are 0 and
// are not read.
struct MenuCase {
    const char* name;
    int w, h;
    bool moved;        // false: the tablet keeps the art's placement
    double menuY;      // expected when moved
    double halfWidth;  // W / 2 / sx: the arrows' edge in menu units
};

// At 360x640 the scale is 360 / 720 = 0.5, so the half width is 180 / 0.5 = 360 and the menu's y
// is (640 - 600) / 0.5 = 80. At 640x960 the same sum gives -120: the menu moves up, buttonHeight
// is -60, and the buttons go down by 60 instead of up.
const MenuCase kMenus[] = {
    {"standard360x640", 360, 640, true, 80, 360},
    {"tall375x812", 375, 812, true, 304.94, 360},
    {"tablet600x800", 600, 800, false, 0, 0},
    {"twoThirds640x960", 640, 960, true, (960 - 1200 * (640.0 / 720)) / (640.0 / 720), 360},
};

class XgirlLayoutTest : public testing::TestWithParam<MenuCase> {};

TEST_P(XgirlLayoutTest, SecondFramePlacesTheMenuForTheDeviceClass)
{
    const MenuCase& c = GetParam();
    GameHarness h(c.w, c.h);
    // The layout happens on the character's second frame, so the game must run past it before
    // anything is read.
    h.tick(3);
    auto& character = h.get<stage::Clip>("characters.#top");
    auto& xgirl = *character.behaviour<poppet::Xgirl>();
    auto& menu = h.get<stage::Clip>("characters.#top.panels");
    // A second menu straight from the library, never put on the stage, keeps the art's own
    // placement and serves as the baseline for the moved one.
    auto fresh = h.host().library().makeAs<stage::Clip>(std::string(names::kMenuPanel));
    ASSERT_NE(fresh, nullptr);

    EXPECT_EQ(xgirl.screenWidth, c.w);
    EXPECT_EQ(xgirl.screenHeight, c.h);
    EXPECT_FALSE(menu.mouseEnabled()) << "the menu itself takes no presses";
    EXPECT_TRUE(menu.mouseChildren());
    auto& effects = h.get<stage::Container>("characters.#top.effectsLayer");
    EXPECT_FALSE(effects.mouseEnabled());
    EXPECT_FALSE(effects.mouseChildren());

    stage::Node& next = *menu.childByName(names::kNextPanel);
    stage::Node& prev = *menu.childByName(names::kPrevPanel);
    stage::Node& freshNext = *fresh->childByName(names::kNextPanel);
    stage::Node& freshPrev = *fresh->childByName(names::kPrevPanel);
    if (!c.moved) {
        EXPECT_EQ(menu.y(), fresh->y());
        EXPECT_EQ(next.x(), freshNext.x());
        EXPECT_EQ(prev.x(), freshPrev.x());
        EXPECT_EQ(xgirl.buttonHeight, 0);
    } else {
        // The looser tolerance allows for menuY being written to two decimals in the table. The
        // checks after it compare values read from the live menu, so they can be strict.
        EXPECT_NEAR(menu.y(), c.menuY, 0.01);
        EXPECT_NEAR(xgirl.buttonHeight, menu.y() / 2, 1e-9);
        // The arrows mirror each other about x 0. An arrow 90 wide would stand at 360 - 50 = 310,
        // its partner at -310, and the tools then at 155.
        EXPECT_NEAR(next.x(), c.halfWidth - next.width() / 1.8, 1e-9);
        EXPECT_NEAR(prev.x(), -(c.halfWidth - prev.width() / 1.8), 1e-9);
    }
    // The 21 buttons: tools half-way to nextPanel, clear half-way to prevPanel, all raised by
    // buttonHeight (on the tablet they stay as the art places them).
    int moved = 0;
    // `moved` counts the buttons checked, on the tablet as well. A failed ASSERT in the lambda
    // leaves only the lambda, so a missing button also shows as a total below 21.
    for (const auto& row : names::kDraggiePanels) {
        auto& panel = *menu.child<stage::Container>(names::panelName(row.panel));
        auto& freshPanel = *fresh->child<stage::Container>(names::panelName(row.panel));
        auto check = [&](std::string_view name, double x) {
            stage::Node* button = panel.childByName(name);
            stage::Node* original = freshPanel.childByName(name);
            ASSERT_TRUE(button && original) << name;
            EXPECT_NEAR(button->x(), c.moved ? x : original->x(), 1e-9) << name;
            // Holds for the tablet without a special case, because buttonHeight is 0 there.
            EXPECT_NEAR(button->y(), original->y() - xgirl.buttonHeight, 1e-9) << name;
            ++moved;
        };
        for (auto tool : row.tools) check(tool, next.x() / 2);
        check(row.clear, prev.x() / 2);
    }
    EXPECT_EQ(moved, 21);
}

INSTANTIATE_TEST_SUITE_P(Classes, XgirlLayoutTest, testing::ValuesIn(kMenus),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(XgirlLayout, ArrowsStayInsideThePhoneDisplay)
{
    // Each size gets a game of its own, since the layout is done once the character reaches its
    // second frame.
    for (auto [w, hgt] : {std::pair{375, 812}, std::pair{360, 640}}) {
        GameHarness h(w, hgt);
        h.tick(3);
        for (const char* arrow : {"characters.#top.panels.nextPanel", "characters.#top.panels.prevPanel"}) {
            stage::Node& node = *h.find(arrow);
            // An arrow may be hidden at this point, so it is shown while it is measured and then
            // put back as it was.
            bool wasVisible = node.visible();
            node.setVisible(true);
            // Measured in the root's coordinates, which takes in the menu's scale and position, so
            // the edges can be compared with the display size.
            stage::Rect r = node.boundsIn(&h.stage().root());
            node.setVisible(wasVisible);
            EXPECT_GE(r.x, 0) << arrow << " at " << w << "x" << hgt;
            EXPECT_LE(r.right(), w) << arrow << " at " << w << "x" << hgt;
            EXPECT_LE(r.bottom(), hgt) << arrow << " at " << w << "x" << hgt;
        }
    }
}

}  // namespace
