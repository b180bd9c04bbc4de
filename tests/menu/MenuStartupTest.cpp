// The menu's start-up on its second frame: fields and start values, the arrows, panel 1 open,
// the previews' design frames and the doll's tints (and, for the accessories, the doll's whole
// transform, on previews built in code), the tabs' start looks, the placement indicators and the
// draggie panels' white boxes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "stage/Timeline.h"
#include "tests/menu/DressingHarness.h"

namespace {

using namespace menutest;

// These tests drive the whole game through a harness and read the menu's state back from the
// display tree by node path. Two of them use the bare harness: they stop after two ticks, while
// the menu exists but has not started, and let one more tick run its start-up. The others build a
// Dressing, whose menu has already started, and assert straight away. Expected looks are mostly
// compared with the doll's own nodes rather than with fixed colours, so they hold whatever the
// doll wears. The tab and accessory tests run once per table row.
TEST(MenuStartup, RunsOneTickAfterTheMenuIsMadeAndSetsTheStartValues)
{
    testsupport::GameHarness h(375, 812);
    h.tick(2);  // the character and its menu are made on mainScene's third frame
    auto& menuClip = h.get<stage::Clip>(kMenu);
    poppet::MenuPanel& menu = *menuClip.behaviour<poppet::MenuPanel>();
    // A null doll pointer marks a menu whose start-up has not run; the same field must point at
    // the girl clip after the next tick.
    EXPECT_EQ(menu.grl, nullptr) << "not before its second frame";
    h.tick();
    EXPECT_EQ(menuClip.currentFrame(), 2);
    EXPECT_FALSE(menuClip.isPlaying());
    EXPECT_EQ(menu.grl, &h.get<stage::Clip>(kGirl));
    EXPECT_EQ(menu.currentPanel, 1);
    EXPECT_EQ(menu.currenthairsLevel, 4);
    EXPECT_EQ(menu.currentAnimalLevel, 3);
    EXPECT_EQ(menu.currentDraggieLevel, 1);
    EXPECT_EQ(menu.currentGeneticsTab, 1);
    EXPECT_EQ(menu.currentDraggieTab, 1);
    EXPECT_EQ(menu.currentAnimalTab, 1);
    EXPECT_TRUE(menu.hairChanged) << "the initial look sets it";
    EXPECT_TRUE(menu.draggiesNeedReRunning);
    EXPECT_TRUE(menu.needsRedrawing);
    EXPECT_EQ(menu.velocity, 0);
    EXPECT_FALSE(menu.isDragging);
    EXPECT_EQ(menu.friction, 0.85);
    // Compared by address, so the drag item has to be this very node of panel 1 and not just one
    // that looks like it.
    EXPECT_EQ(menu.currentDragItem.get(), h.find(std::string(kMenu) + ".panels1.skinColours"));
    for (int p : {menu.currentTopsPattern, menu.currentSleevesPattern, menu.currentTightSleevesPattern,
                  menu.currentPantsPattern, menu.currentSkirtPattern, menu.currentJacketPattern, menu.currentGlovesPattern})
        EXPECT_EQ(p, 1);
    for (bool g : {menu.goldTops, menu.goldSleeves, menu.goldTightSleeves, menu.goldPants, menu.goldSkirt,
                   menu.goldJacket, menu.goldGloves})
        EXPECT_FALSE(g);

    // Panel 1 has nothing before it, so the back arrow is hidden. Its click listener is attached
    // all the same, as the check on kPrev below shows.
    EXPECT_FALSE(h.find(kPrev)->visible());
    EXPECT_TRUE(h.find(kNext)->visible());
    EXPECT_TRUE(h.find(kNext)->hasListener(stage::EventType::Click, "nextPanelClick"));
    EXPECT_TRUE(h.find(kPrev)->hasListener(stage::EventType::Click, "prevPanelClick"));
    // This is panel 1's zoom, so start-up opens the panel fully instead of only setting its
    // number.
    EXPECT_EQ(h.find(kGirl)->scaleX(), 4);
    EXPECT_EQ(h.find(kGirl)->y(), -50);
}

// One tab and the frame its look rests on after start-up: {4, 3, 2} expects tab 3 of panel 4 on
// frame 2.
struct TabCase {
    int panel, tab, frame;
};

// On panels 1, 2 and 12 the frame equals the tab's number. On the other panels the listed tabs
// above 1 rest on frame 2, including tabs 3 and 4.
const TabCase kTabs[] = {
    {1, 1, 1}, {1, 2, 2}, {1, 3, 3}, {2, 2, 2}, {2, 3, 3}, {4, 2, 2}, {4, 3, 2}, {5, 2, 2},  {6, 2, 2},
    {7, 2, 2}, {9, 2, 2}, {11, 2, 2}, {12, 1, 1}, {12, 2, 2}, {12, 3, 3}, {13, 2, 2}, {13, 3, 2}, {13, 4, 2},
    {15, 2, 2}, {15, 3, 2}, {16, 1, 1}, {16, 2, 2}, {16, 3, 2},
};

class TabStartTest : public testing::TestWithParam<TabCase> {};

TEST_P(TabStartTest, TabsStartOnTheirLook)
{
    // Static, so one started game serves every row run in this process. That works only while the
    // test just reads: a tap here would change what later rows see.
    static Dressing d(375, 812);
    const TabCase& c = GetParam();
    // The look is a clip named "tab" inside the numbered tab, so panel 13, tab 4 gives
    // ".panels13.tab4.tab" under the menu.
    auto& tab = d.h.get<stage::Clip>(std::string(kMenu) + ".panels" + std::to_string(c.panel) + ".tab" +
                                     std::to_string(c.tab) + ".tab");
    EXPECT_EQ(tab.currentFrame(), c.frame);
}

// Test names must be unique and free of punctuation, so panel and tab are spelled into one word,
// such as panel13tab4. A repeated pair in the table would clash.
INSTANTIATE_TEST_SUITE_P(Tabs, TabStartTest, testing::ValuesIn(kTabs), [](const auto& info) {
    return "panel" + std::to_string(info.param.panel) + "tab" + std::to_string(info.param.tab);
});

// The frames 4, 1 and 3 are the start levels of the hairs, draggies and animals checked in the
// first test: each indicator's frame number is its level.
TEST(MenuStartup, PlacementIndicatorsShowTheirLevels)
{
    Dressing d;
    EXPECT_EQ(d.h.get<stage::Clip>(std::string(kMenu) + ".panels3.placement").currentFrame(), 4);
    EXPECT_EQ(d.h.get<stage::Clip>(std::string(kMenu) + ".panels15.draggiePlacement").currentFrame(), 1);
    EXPECT_EQ(d.h.get<stage::Clip>(std::string(kMenu) + ".panels16.animalPlacement").currentFrame(), 3);
}

TEST(MenuStartup, FacePreviewsShowTheirDesignsInTheDollsColours)
{
    Dressing d;
    auto& brows = d.h.get<stage::Container>(std::string(kMenu) + ".panels1.brows");
    auto& dollBrows = d.h.get<stage::Clip>(std::string(kGirl) + ".body.brows");
    // Stops an empty or single-item row from letting the loop below pass while proving next to
    // nothing.
    ASSERT_GT(brows.numChildren(), 1);
    for (int i = 0; i < brows.numChildren(); ++i) {
        auto& preview = dynamic_cast<stage::Clip&>(*brows.childAt(i));
        // Children count from 0 and frames from 1, so child 0 shows design 1.
        EXPECT_EQ(preview.currentFrame(), i + 1);
        EXPECT_EQ(preview.colorTransform(), dollBrows.colorTransform());
    }
    auto& eyes = d.h.get<stage::Container>(std::string(kMenu) + ".panels1.eyes");
    auto& dollEyes = d.h.get<stage::Container>(std::string(kGirl) + ".body.eyes");
    for (int i = 0; i < eyes.numChildren(); ++i) {
        auto& preview = dynamic_cast<stage::Container&>(*eyes.childAt(i));
        // All seven layers must move to the design's frame together, or an eye would mix parts of
        // two designs.
        for (const char* part : {"lines", "lashes", "whites", "colours", "liner", "shadow", "lids"})
            EXPECT_EQ(preview.child<stage::Clip>(part)->currentFrame(), i + 1) << part << " of eye " << i;
        // Only these four layers are compared for tint; whites, lashes and lids are checked for
        // their frame alone.
        for (const char* part : {"lines", "colours", "liner", "shadow"})
            EXPECT_EQ(preview.childByName(part)->colorTransform(), dollEyes.childByName(part)->colorTransform()) << part;
        // Whether the liner shows is taken from the doll as well, so a doll without liner gives
        // previews without it.
        EXPECT_EQ(preview.childByName("liner")->visible(), dollEyes.childByName("liner")->visible());
    }
    auto& lips = d.h.get<stage::Container>(std::string(kMenu) + ".panels1.lips");
    auto& dollLips = d.h.get<stage::Container>(std::string(kGirl) + ".body.lips");
    for (int i = 0; i < lips.numChildren(); ++i) {
        auto& preview = dynamic_cast<stage::Container&>(*lips.childAt(i));
        EXPECT_EQ(preview.child<stage::Clip>("teeth")->currentFrame(), i + 1);
        EXPECT_EQ(preview.childByName("colours")->colorTransform(), dollLips.childByName("colours")->colorTransform());
    }
}

TEST(MenuStartup, HairPreviewsShowTheirStylesAllButTheLast)
{
    Dressing d;
    auto& hair = d.h.get<stage::Container>(std::string(kMenu) + ".panels2.hair");
    // The last child is skipped below, so more than two are needed for at least two previews to be
    // checked.
    ASSERT_GT(hair.numChildren(), 2);
    // The bound i + 1 leaves out the last child: with five children, indices 0 to 3 are checked
    // against frames 1 to 4.
    for (int i = 0; i + 1 < hair.numChildren(); ++i) {
        auto& preview = dynamic_cast<stage::Container&>(*hair.childAt(i));
        for (const char* layer : {"hair", "hair2"})
            for (const char* part : {"lines", "colours1", "colours2", "colours3"})
                EXPECT_EQ(preview.child<stage::Container>(layer)->child<stage::Clip>(part)->currentFrame(), i + 1)
                    << layer << "." << part << " of preview " << i;
    }
}

TEST(MenuStartup, DraggiePanelsLetPressesThroughTheirWhiteBox)
{
    Dressing d;
    for (int n : {15, 16}) {
        auto& panel = dynamic_cast<stage::Container&>(d.panel(n));
        auto& box = *panel.child<stage::Container>("whiteBox");
        // The panel itself takes no presses but its children still do, so its tabs keep working.
        // The box is switched off on both counts, so neither it nor anything in it catches a
        // press.
        EXPECT_FALSE(panel.mouseEnabled()) << n;
        EXPECT_TRUE(panel.mouseChildren()) << n;
        EXPECT_FALSE(box.mouseEnabled()) << n;
        EXPECT_FALSE(box.mouseChildren()) << n;
    }
}

// Accessory previews: three previews added in code to the panel before the menu's second
// frame; start-up gives each its design frame and, where the doll lends its look, the whole
// transform (placement and tint) of the doll's `lines` and `shapes`.
struct AccessoryCase {
    // Used only as the test's name; the nodes are found through the strip field.
    const char* name;
    int panel;
    // Names both the row of previews in the panel and the matching clip on the doll.
    std::string strip;
    // The layers built into each preview, all expected on the design's frame.
    std::vector<std::string> framed;
    bool takesTheDollsTransform;  // from the doll layer of the same name
};

const AccessoryCase kAccessories[] = {
    {"collar", 9, "collar", {"lines", "shapes"}, false},
    {"wings", 12, "wings", {"lines", "lines2", "shapes", "shapes2"}, false},
    {"belt", 12, "belt", {"lines", "lines2", "shapes", "shapes2"}, false},
    {"glasses", 12, "glasses", {"lines", "shapes"}, true},
    {"headband", 13, "headband", {"lines", "shapes", "stuff"}, true},
    {"necklace", 13, "necklace", {"lines", "shapes"}, true},
    {"earrings", 13, "earrings", {"lines", "shapes", "stuff"}, true},
    {"bracelets", 13, "bracelets", {"lines", "shapes"}, true},
};

class AccessoryStartTest : public testing::TestWithParam<AccessoryCase> {};

TEST_P(AccessoryStartTest, PreviewsShowTheirDesignsAndTheDollsPlacementAndTint)
{
    const AccessoryCase& c = GetParam();
    testsupport::GameHarness h(375, 812);
    h.tick(2);  // the menu exists; its start-up runs on the next tick
    // One timeline of six empty frames is shared by all the clips. Each clip keeps its own current
    // frame, and three previews need only frames 1 to 3.
    auto frames = std::make_shared<stage::Timeline>();
    for (int f = 0; f < 6; ++f) frames->addFrame();
    auto strip = std::make_unique<stage::Container>();
    strip->setName(c.strip);
    for (int i = 0; i < 3; ++i) {
        auto preview = std::make_unique<stage::Container>();
        for (const std::string& part : c.framed) preview->addChild(std::make_unique<stage::Clip>(frames)).setName(part);
        strip->addChild(std::move(preview));
    }
    auto& panel = h.get<stage::Container>(std::string(kMenu) + ".panels" + std::to_string(c.panel));
    // The built row takes the same name, so the existing one goes first; otherwise a lookup by
    // name could find the wrong row.
    if (stage::Node* drawn = panel.childByName(c.strip)) panel.removeChild(*drawn);  // the art's own row
    // The unique_ptr is emptied by the move, so the row is reached from here on through the
    // reference addChild returns.
    auto& previews = static_cast<stage::Container&>(panel.addChild(std::move(strip)));
    const std::string doll = std::string(kGirl) + "." + c.strip + ".";
    // The doll is changed before the start-up tick, because the previews take its look then. The
    // unusual values keep a preview left at its defaults from matching by chance; lines and shapes
    // get different tints, so swapping them would show too.
    if (c.takesTheDollsTransform) {
        auto& lines = h.get<stage::Node>(doll + "lines");
        lines.setPosition(3.5, -2);
        lines.setScale(1.25);
        lines.setColorTransform(stage::ColorTransform::solid(stage::Rgba::fromHex(0x335577)));
        h.get<stage::Node>(doll + "shapes").setColorTransform(stage::ColorTransform::solid(stage::Rgba::fromHex(0xd0a060), 0.5));
    }

    h.tick();
    for (int i = 0; i < 3; ++i) {
        auto& preview = static_cast<stage::Container&>(*previews.childAt(i));
        for (const std::string& part : c.framed)
            EXPECT_EQ(preview.child<stage::Clip>(part)->currentFrame(), i + 1) << part << " of preview " << i;
        // Rows without the doll's look are checked for frames only.
        if (!c.takesTheDollsTransform) continue;
        // "stuff" is left out: where a preview has it, only its frame is checked.
        for (const char* part : {"lines", "shapes"}) {
            const stage::Node& onDoll = h.get<stage::Node>(doll + part);
            const stage::Node& inPreview = *preview.childByName(part);
            EXPECT_EQ(inPreview.colorTransform(), onDoll.colorTransform()) << part;
            EXPECT_DOUBLE_EQ(inPreview.x(), onDoll.x()) << part;
            EXPECT_DOUBLE_EQ(inPreview.y(), onDoll.y()) << part;
            EXPECT_DOUBLE_EQ(inPreview.scaleX(), onDoll.scaleX()) << part;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Accessories, AccessoryStartTest, testing::ValuesIn(kAccessories),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
