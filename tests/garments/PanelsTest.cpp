// Panels 4 to 10 on the fixture: what opening attaches and closing detaches, what each tab
// shows, the palettes' swatches framed by the menu's start-up, and the departures from the
// family: panel 9's collar and its moving tab row shared with the jacket, the jacket's gold and
// per-piece colours, the gloves' opacities.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "stage/Clip.h"
#include "tests/garments/GarmentFixture.h"

namespace garmenttest {
namespace {

// Drives the menu's garment panels through a fixture built afresh in each test, and checks the
// result on the node tree. Two tables feed parameterised tests: one row per listener that opening
// a panel must attach, and one row per tab with the controls it must show and hide. The remaining
// tests follow longer runs of taps on the collar, the jackets and the gloves, where the order of
// the taps is what is being tested. A panel has to be opened, and the right tab chosen, before its
// controls can be tapped.
struct Wiring {
    int panel;
    std::string control;  // below the panel
    // The name the listener is registered under. It is checked together with the event, so a
    // handler attached to the right control for the wrong event fails the row.
    std::string key;
    stage::EventType event;
};
// GoogleTest finds this by argument lookup and uses it in failure messages, in place of a dump of
// the struct's bytes.
void PrintTo(const Wiring& w, std::ostream* os) { *os << w.control << " " << w.key; }

using E = stage::EventType;
const std::vector<Wiring>& wirings()
{
    // Built on the first call, so the rows are ready whenever GoogleTest asks for the parameters.
    // Lists and alpha rows are checked for clicks on a child such as "tops.#2", while colour
    // strips are checked on the strip itself.
    static const std::vector<Wiring> rows = {
        {4, "tops.#2", "topsClick", E::Click},
        {4, "topsBot.#1", "topsBotClick", E::Click},
        {4, "topsGold", "topsGoldClick", E::Click},
        {4, "topsPattern.pattern3", "topsPatternClick", E::Click},
        {4, "topsPatternColours", "topsPatternColoursClick", E::Click},
        {4, "topsPatternColours2", "topsPatternColours2Click", E::Click},
        {4, "topsPatternsAlpha.#0", "topsPatternsAlphaClick", E::Click},
        {4, "topsPatternsAlpha2.#2", "topsPatternsAlpha2Click", E::Click},
        {4, "topsColours", "topsColoursClick", E::Click},
        {4, "topsColours", "startItemSwipe", E::Press},
        {4, "topsPatternColours2", "endItemSwipe", E::Release},
        {4, "topsPatternColours", "rollOutSwipe", E::RollOut},
        {5, "sleevesAlpha.#1", "sleevesAlphaClick", E::Click},
        {6, "tightSleeves.#0", "tightSleevesClick", E::Click},
        {6, "tightSleevesColours", "tightSleevesColoursClick", E::Click},
        {7, "pants.#1", "pantsClick", E::Click},
        {7, "pantsAlpha.#0", "pantsAlphaClick", E::Click},
        {8, "skirt.#1", "skirtClick", E::Click},
        {8, "skirt", "startItemSwipe", E::Press},  // the preview strip scrolls
        {8, "skirtPatternColours", "skirtPatternColoursClick", E::Click},
        {9, "jacket.#2", "jacketClick", E::Click},
        {9, "jacket", "startItemSwipe", E::Press},
        {9, "jacketAlpha.#2", "jacketAlphaClick", E::Click},
        {9, "collar.#1", "collarClick", E::Click},
        {9, "collarColours", "collarColoursClick", E::Click},
        {9, "collarAlpha.#0", "collarAlphaClick", E::Click},
        {10, "gloves.#2", "glovesClick", E::Click},
        {10, "glovesPattern.pattern1", "glovesPatternClick", E::Click},
        {10, "glovesColours", "startItemSwipe", E::Press},
    };
    return rows;
}

// Empty because each test makes its own GarmentFixture; the class is there to carry the parameter.
class WiringTest : public testing::TestWithParam<Wiring> {};

TEST_P(WiringTest, OpeningAttachesUnderTheHandlersNameAndClosingDetaches)
{
    const Wiring& w = GetParam();
    GarmentFixture f;
    // find() is used here and not node(), so a wrong path in the table fails its own row and the
    // other rows still run. The pointer is kept across the paging below, which works because a
    // closed panel's nodes stay in the tree.
    stage::Node* control = f.find("panels.panels" + std::to_string(w.panel) + "." + w.control);
    ASSERT_NE(control, nullptr);
    // Checked before opening, so the later check proves that opening the panel attached the
    // listener.
    EXPECT_FALSE(control->hasListener(w.event, w.key));
    f.openPanel(w.panel);
    EXPECT_TRUE(control->hasListener(w.event, w.key));
    // Going on to the next panel is what closes this one. For the rows of panel 10 this means that
    // a panel 11 must exist.
    f.openPanel(w.panel + 1);
    EXPECT_FALSE(control->hasListener(w.event, w.key));
    f.openPanel(w.panel);
    EXPECT_TRUE(control->hasListener(w.event, w.key));
}

// The prefix makes this suite Panels/WiringTest, separate from the plain WiringTest suite below.
INSTANTIATE_TEST_SUITE_P(Panels, WiringTest, testing::ValuesIn(wirings()));

// Lists that do not scroll get no swipe, and neither does the collar's fixed palette.
TEST(WiringTest, FixedListsAndPalettesDoNotSwipe)
{
    GarmentFixture f;
    f.openPanel(4);
    // Each check is made while its panel is open. On a closed panel the listeners are detached,
    // and the check would pass without proving anything.
    EXPECT_FALSE(f.panelNode(4, "tops").hasListener(E::Press, "startItemSwipe"));
    EXPECT_FALSE(f.panelNode(4, "topsPattern").hasListener(E::Press, "startItemSwipe"));
    f.openPanel(9);
    EXPECT_FALSE(f.panelNode(9, "collarColours").hasListener(E::Press, "startItemSwipe"));
    f.openPanel(10);
    EXPECT_FALSE(f.panelNode(10, "gloves").hasListener(E::Press, "startItemSwipe"));
}

struct TabCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    int panel;
    int tab;
    std::vector<std::string> shown, hidden;
};
void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }

// The same names as styleOf("tops") would give, but without topsAlpha. Each name in the table must
// exist on its panel, because panelNode aborts the program on one that is missing.
const std::vector<std::string> kTopsStyle = {"topsGold", "topsColours", "topsPattern", "topsPatternColours",
                                             "topsPatternColours2", "topsPatternsAlpha", "topsPatternsAlpha2"};
// The eight style controls of a garment, by its prefix: "pants" gives pantsColours, pantsAlpha,
// pantsPattern and so on.
std::vector<std::string> styleOf(const std::string& g)
{
    return {g + "Colours", g + "Alpha", g + "Pattern", g + "Gold", g + "PatternColours", g + "PatternColours2",
            g + "PatternsAlpha", g + "PatternsAlpha2"};
}
// `a` is taken by value and extended, so a shared list such as kTopsStyle is not changed when it
// is passed as either argument.
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<TabCase>& tabCases()
{
    // The rows copy kTopsStyle, which therefore has to be defined above this function. Where a
    // panel has two rows here, what one shows the other hides, so both directions of the switch
    // are covered.
    static const std::vector<TabCase> cases = {
        {"topsTab1", 4, 1, {"tops"}, plus({"topsBot"}, kTopsStyle)},
        {"topsTab2", 4, 2, {"topsBot"}, plus({"tops"}, kTopsStyle)},
        {"topsTab3", 4, 3, kTopsStyle, {"tops", "topsBot"}},
        {"sleevesTab1", 5, 1, {"sleeves"}, styleOf("sleeves")},
        {"sleevesTab2", 5, 2, styleOf("sleeves"), {"sleeves"}},
        {"tightSleevesTab2", 6, 2, styleOf("tightSleeves"), {"tightSleeves"}},
        {"pantsTab1", 7, 1, {"pants"}, styleOf("pants")},
        {"pantsTab2", 7, 2, styleOf("pants"), {"pants"}},
        {"collarTab", 9, 1, {"collar", "collarColours", "collarAlpha"}, plus({"jacket", "arrow"}, styleOf("jacket"))},
        {"jacketTab", 9, 2, plus({"jacket", "arrow"}, styleOf("jacket")), {"collar", "collarColours", "collarAlpha"}},
    };
    return cases;
}

class TabTest : public testing::TestWithParam<TabCase> {};

TEST_P(TabTest, ATabShowsItsControlsAndHidesTheOthers)
{
    const TabCase& c = GetParam();
    GarmentFixture f;
    f.openPanel(c.panel);
    // Another tab is tapped first, so that the tap on the tested tab is a real change whichever
    // tab the panel opens on. Tabs 2 and 3 start from tab 1, and tab 1 starts from tab 2.
    const int other = c.tab == 1 ? 2 : 1;
    ASSERT_TRUE(f.tap(c.panel, "tab" + std::to_string(other)));
    ASSERT_TRUE(f.tap(c.panel, "tab" + std::to_string(c.tab)));
    // Closed and opened again, the panel shows the tab it was left on.
    f.openPanel(c.panel + 1);
    f.openPanel(c.panel);
    for (const std::string& name : c.shown) EXPECT_TRUE(f.panelNode(c.panel, name).visible()) << name;
    for (const std::string& name : c.hidden) EXPECT_FALSE(f.panelNode(c.panel, name).visible()) << name;
    auto frameOf = [&](int k) {
        return dynamic_cast<stage::Clip&>(f.panelNode(c.panel, "tab" + std::to_string(k) + ".tab")).currentFrame();
    };
    EXPECT_EQ(frameOf(c.tab), 1);
    // The other tab was the chosen one a moment ago, so frame 2 shows that it was set back and not
    // merely never touched.
    EXPECT_EQ(frameOf(other), 2);
}

// The name function labels each case by its own name, such as topsTab1, in place of its index.
INSTANTIATE_TEST_SUITE_P(Panels, TabTest, testing::ValuesIn(tabCases()),
                         [](const testing::TestParamInfo<TabCase>& info) { return std::string(info.param.name); });

// The tab row and the card of panel 9 move with the tab; the jacket tab stays after closing.
TEST(CollarJacketTest, TheTabRowAndTheCardMoveWithTheTab)
{
    GarmentFixture f;
    f.openPanel(9);
    ASSERT_TRUE(f.tap(9, "tab2"));
    f.openPanel(10);
    f.openPanel(9);
    // Read after the panel was closed and opened again, so these positions show that the jacket
    // tab's layout survives that. Both tabs are checked because they must stay level with each
    // other.
    for (const char* tab : {"tab1", "tab2"}) EXPECT_DOUBLE_EQ(f.panelNode(9, tab).y(), 270.5);
    EXPECT_DOUBLE_EQ(f.panelNode(9, "backdrop").y(), 292.6);
    ASSERT_TRUE(f.tap(9, "tab1"));
    // Here the layout changes on the tap alone, with no closing in between. The tabs move down
    // from 270.5 to 351.95.
    for (const char* tab : {"tab1", "tab2"}) EXPECT_DOUBLE_EQ(f.panelNode(9, tab).y(), 351.95);
    EXPECT_DOUBLE_EQ(f.panelNode(9, "backdrop").y(), 374.1);
}

TEST(CollarJacketTest, TheCollarTogglesItsStyleAndKeepsItsColourAndOpacity)
{
    GarmentFixture f;
    f.openPanel(9);
    stage::Node& collar = f.doll("collar");
    auto frameOf = [](stage::Node& layer, const char* part) {
        return dynamic_cast<stage::Clip&>(partOf(layer, part)).currentFrame();
    };
    ASSERT_TRUE(f.tap(9, "collar.#1"));
    EXPECT_TRUE(collar.visible());
    // Child indexes count from 0 and frames from 1, so preview #1 is frame 2. Lines and fill are
    // checked separately because they are two clips that must move together.
    EXPECT_EQ(frameOf(collar, "lines"), 2);
    EXPECT_EQ(frameOf(collar, "shapes"), 2);
    // A second tap on the style being worn takes the collar off, and a third puts it back on.
    ASSERT_TRUE(f.tap(9, "collar.#1"));
    EXPECT_FALSE(collar.visible());
    ASSERT_TRUE(f.tap(9, "collar.#1"));
    EXPECT_TRUE(collar.visible());

    // Opacity and colour are set while style 2 is worn, then another style is picked. The checks
    // below would fail if picking a style reset either of them.
    ASSERT_TRUE(f.tap(9, "collarAlpha.#1"));
    ASSERT_TRUE(f.tap(9, "collarColours.#2"));
    ASSERT_TRUE(f.tap(9, "collar.#0"));
    EXPECT_TRUE(collar.visible());
    EXPECT_EQ(frameOf(collar, "shapes"), 1);
    // Preview #2 is never tapped in this test, so finding the colour and opacity on it shows that
    // they go to the previews as a group and not just to the picked one.
    for (stage::Node* layer : {&collar, &f.panelNode(9, "collar.#2")}) {
        EXPECT_EQ(tintOf(partOf(*layer, "shapes")), int(swatchFill(2).hex()));
        EXPECT_EQ(tintOf(partOf(*layer, "lines")), int(swatchLine(2).hex()));
        EXPECT_DOUBLE_EQ(partOf(*layer, "shapes").alpha(), kAlphaSteps[1]);
    }
}

// The collar's palette does not scroll, so its pick has no velocity guard: it acts even while
// the swipe of a jacket strip left the velocity up.
TEST(CollarJacketTest, TheCollarColourHasNoVelocityGuard)
{
    GarmentFixture f;
    f.openPanel(9);
    ASSERT_TRUE(f.tap(9, "tab2"));
    f.swipe(9, "jacketColours", 45);
    // Makes sure that the swipe did leave some velocity. With a velocity of 0 the rest of the test
    // would pass even if the pick were guarded.
    ASSERT_NE(f.menu().velocity, 0);
    ASSERT_TRUE(f.tap(9, "tab1"));
    ASSERT_TRUE(f.tap(9, "collarColours.#1"));
    // No collar has been picked in this test, so this also shows that the colour reaches the
    // doll's collar before it is worn.
    EXPECT_EQ(tintOf(partOf(f.doll("collar"), "shapes")), int(swatchFill(1).hex()));
}

// Worn jackets keep the look they were put on in: colours chosen between two picks, gold.
TEST(CollarJacketTest, WornJacketsKeepTheirOwnLooks)
{
    GarmentFixture f;
    f.openPanel(9);
    ASSERT_TRUE(f.tap(9, "tab2"));
    ASSERT_TRUE(f.tap(9, "jacketGold"));  // pattern 1: the previews' gold stays hidden, masked
    stage::Node& preview = f.panelNode(9, "jacket.#0");
    EXPECT_FALSE(partOf(preview, "gold").visible());
    // Compares addresses, so the mask must be the preview's own pattern layer and not that of some
    // other piece.
    EXPECT_EQ(partOf(preview, "gold").mask(), &partOf(preview, "shapes3"));
    EXPECT_TRUE(partOf(f.panelNode(9, "jacketPattern.pattern2"), "gold").visible());

    // The order matters: jacket 0 is put on with colour 0 and pattern 1, then pattern and colour
    // change, then jacket 1 is put on. Each worn jacket must show the state at the time of its own
    // pick.
    ASSERT_TRUE(f.tap(9, "jacketColours.#0"));
    ASSERT_TRUE(f.tap(9, "jacket.#0"));
    ASSERT_TRUE(f.tap(9, "jacketPattern.pattern2"));
    ASSERT_TRUE(f.tap(9, "jacketColours.#1"));
    ASSERT_TRUE(f.tap(9, "jacket.#1"));
    stage::Node& first = f.doll("jacket.jacket0");
    stage::Node& second = f.doll("jacket.jacket1");
    // Picking a second jacket leaves the first one on, unlike the gloves, where a pick leaves one
    // pair.
    EXPECT_TRUE(first.visible() && second.visible());
    EXPECT_EQ(tintOf(partOf(first, "shapes")), int(swatchFill(0).hex()));
    EXPECT_EQ(tintOf(partOf(second, "shapes")), int(swatchFill(1).hex()));
    EXPECT_FALSE(partOf(first, "gold").visible());  // picked while the pattern was 1
    EXPECT_FALSE(partOf(first, "shapes3").visible());
    EXPECT_TRUE(partOf(second, "gold").visible());
    EXPECT_EQ(partOf(second, "gold").mask(), &partOf(second, "shapes3"));

    // A first pattern colour takes gold off the previews and swatches, not the worn jacket.
    ASSERT_TRUE(f.tap(9, "jacketPatternColours.#2"));
    EXPECT_FALSE(f.menu().goldJacket);
    EXPECT_FALSE(partOf(preview, "gold").visible());
    EXPECT_FALSE(partOf(f.panelNode(9, "jacketPattern.pattern2"), "gold").visible());
    EXPECT_TRUE(partOf(second, "gold").visible());
}

// Gloves write the saved fill opacity back on doll pieces, previews and swatches alike; several
// gloves shown by the art give way to the one picked.
TEST(GlovesTest, OpacitiesKeptEverywhereAndAPickLeavesOnePair)
{
    GarmentFixture f;
    f.openPanel(10);
    // Opacities are set before colours, since the point is that a later tint must not put a layer
    // back to full opacity. The fill ends at 0.25 and the second pattern layer at 0.5.
    ASSERT_TRUE(f.tap(10, "glovesAlpha.#2"));
    ASSERT_TRUE(f.tap(10, "glovesPatternsAlpha2.#1"));
    ASSERT_TRUE(f.tap(10, "glovesColours.#1"));
    ASSERT_TRUE(f.tap(10, "glovesPatternColours2.#0"));
    // One doll piece, one preview and one swatch, none of them tapped, stand for the three groups
    // that a style control must reach.
    for (const std::string& path : {"girl.gloves.#1", "panels.panels10.gloves.#2", "panels.panels10.glovesPattern.#0"}) {
        EXPECT_DOUBLE_EQ(partOf(f.node(path), "shapes").alpha(), kAlphaSteps[2]) << path;
        EXPECT_EQ(tintOf(partOf(f.node(path), "shapes")), int(swatchFill(1).hex())) << path;
        EXPECT_DOUBLE_EQ(partOf(f.node(path), "shapes2").alpha(), kAlphaSteps[1]) << path;
    }
    // Visibility is set directly on the nodes to get two pairs showing at once. The pick must then
    // hide both and not just the last one worn.
    f.doll("gloves.#0").setVisible(true);
    f.doll("gloves.#1").setVisible(true);
    ASSERT_TRUE(f.tap(10, "gloves.#2"));
    EXPECT_EQ(shownOf(f.doll("gloves")), (std::vector<bool>{0, 0, 1}));
}

// The menu's start-up sends each swatch's pattern layers to its pattern's frame, in every palette.
TEST(StartUpTest, EverySwatchShowsItsOwnPattern)
{
    // No panel is opened here, so the frames found below were set during the fixture's own start
    // and first tick.
    GarmentFixture f;
    for (const char* palette : {"panels4.topsPattern", "panels5.sleevesPattern", "panels6.tightSleevesPattern",
                                "panels7.pantsPattern", "panels8.skirtPattern", "panels9.jacketPattern",
                                "panels10.glovesPattern"})
        for (int n = 1; n <= kFixtureSwatches; ++n)
            for (const char* part : {"shapes3", "shapes2"}) {
                auto& layer = dynamic_cast<stage::Clip&>(
                    f.node(std::string("panels.") + palette + ".pattern" + std::to_string(n) + "." + part));
                // A swatch's layers are built showing frame 1, so pattern 1 would match even if
                // nothing had moved them; patterns 2 to 4 are the ones that prove the start-up
                // ran.
                EXPECT_EQ(layer.currentFrame(), n) << palette << " " << n << " " << part;
            }
}

}  // namespace
}  // namespace garmenttest
