// The styled accessories of panels 12 and 13 (wings, belt, glasses; headband, earrings,
// necklace, bracelets), one routine driven by one table, played through taps: style clicks
// that dress, switch and take off, the look test where a preview's look differs from the doll's,
// colour zones that keep their alpha row's opacity, the velocity guard of the scrolling strips
// and its absence on the fixed palettes, the tabs with their wells, and the pieces'
// independence.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/panels/AccessoryColours.h"
#include "tests/accessories/AccessoryFixture.h"

namespace accessorytest {
namespace {

using accessorytest::PrintTo;  // the cases below print as their names

using Colours = const std::vector<SwatchColours>& (*)();

// ---- Style clicks -----------------------------------------------------------------------

struct StyleCase {
    // Ends up in the test's name through caseName, so gtest needs it unique within its table and
    // made of letters and digits.
    const char* name;
    OnTab at;
    std::string layer;                // of the doll, and the row of previews
    // Each name is read through frameOf, which fetches a stage::Clip, so only sub-layers that are
    // clips belong here.
    std::vector<std::string> framed;  // sub-layers that follow the style
};

const StyleCase kStyles[] = {
    {"wings", {12, 1}, "wings", {"lines", "lines2", "shapes", "shapes2"}},
    {"belt", {12, 2}, "belt", {"lines", "lines2", "shapes", "shapes2"}},
    {"glasses", {12, 3}, "glasses", {"lines", "shapes"}},
    {"headband", {13, 1}, "headband", {"lines", "shapes", "stuff"}},
    {"earrings", {13, 2}, "earrings", {"lines", "shapes", "stuff"}},
    {"necklace", {13, 3}, "necklace", {"lines", "shapes"}},
    {"bracelets", {13, 4}, "bracelets", {"lines", "shapes"}},
};

using StyleTest = TabTest<StyleCase>;

// Follows one piece through off, on, off, on and a switch. Previews count from 0 and clip frames
// from 1, so preview #2 means frame 3 and preview #4 means frame 5.
TEST_P(StyleTest, ATapDressesASecondTakesOffAThirdDressesAgainAnotherSwitches)
{
    const StyleCase& c = GetParam();
    stage::Node& piece = doll(c.layer);
    ASSERT_FALSE(piece.visible()) << "the doll starts without it";
    // A piece is dressed when it is visible and every framed sub-layer stands on the same frame.
    // Visibility alone would miss a sub-layer left behind on the former style.
    auto expectStyle = [&](int frame) {
        EXPECT_TRUE(piece.visible());
        for (const std::string& sub : c.framed) EXPECT_EQ(frameOf(c.layer + "." + sub), frame) << sub;
    };

    ASSERT_TRUE(tap(preview(c.layer, 2)));
    expectStyle(3);
    ASSERT_TRUE(tap(preview(c.layer, 2)));
    EXPECT_FALSE(piece.visible()) << "a second tap on the worn style takes it off";
    // The piece is hidden here but was last dressed in this very style. The tap must put it on
    // again, so a matching style may count as worn only while the piece is visible.
    ASSERT_TRUE(tap(preview(c.layer, 2)));
    expectStyle(3);
    // Tapped while style #2 is still worn: another style replaces it in one tap, without a tap to
    // take the old one off.
    ASSERT_TRUE(tap(preview(c.layer, 4)));
    expectStyle(5);
}

INSTANTIATE_TEST_SUITE_P(Pieces, StyleTest, testing::ValuesIn(kStyles), caseName<StyleCase>);

// ---- The look test ----------------------------------------------------------------------

// The colour alone (the opacity kept), or the opacity alone.
enum class Change { Colour, Opacity };
constexpr Change kColour = Change::Colour, kOpacity = Change::Opacity;

// A preview whose look the art made different from the doll's worn one, in one sub-layer.
struct LookCase {
    const char* name;
    OnTab at;
    std::string layer;
    std::string sub;
    Change change;               // what differs in the preview's sub-layer
    // False means the difference is compared: the tap then dresses the doll in the preview's look
    // and the piece stays on.
    bool takesOff;               // the tap takes the piece off (the difference is not compared)
};


// The rows fix what the look test compares for each accessory. For the glasses the outline's
// colour and the lens's opacity count, but the lens's colour does not, so recolouring only the
// lens still lets the tap take them off.
const LookCase kLooks[] = {
    {"wingsFirstFillColourCompared", {12, 1}, "wings", "shapes", kColour, false},
    {"wingsSecondFillColourCompared", {12, 1}, "wings", "shapes2", kColour, false},
    {"beltSecondFillOpacityCompared", {12, 2}, "belt", "shapes2", kOpacity, false},
    {"wingsOutlineColourNotCompared", {12, 1}, "wings", "lines", kColour, true},
    {"glassesFrameColourCompared", {12, 3}, "glasses", "lines", kColour, false},
    {"glassesLensOpacityCompared", {12, 3}, "glasses", "shapes", kOpacity, false},
    {"glassesLensColourNotCompared", {12, 3}, "glasses", "shapes", kColour, true},
    {"headbandColourNotCompared", {13, 1}, "headband", "shapes", kColour, true},
    {"braceletsOpacityNotCompared", {13, 4}, "bracelets", "shapes", kOpacity, true},
};

using LookTest = TabTest<LookCase>;

// Wears a style, changes one property of its preview behind the panel's back and taps the same
// preview again. A difference that is compared re-dresses the piece; one that is not compared is
// ignored and the piece comes off.
TEST_P(LookTest, ATapOnTheWornStyleTakesItOffOnlyWhenItsLookIsTheDolls)
{
    const LookCase& c = GetParam();
    ASSERT_TRUE(tap(preview(c.layer, 1)));
    ASSERT_TRUE(doll(c.layer).visible());
    // The preview's node is changed directly because a pick from a strip or an alpha row reaches
    // the doll as well, and the two looks would never differ.
    stage::Node& inPreview = control(preview(c.layer, 1) + "." + c.sub);
    // The present alpha is passed back in so that only the colour changes; otherwise a colour case
    // could pass or fail on its opacity.
    if (c.change == kColour) inPreview.setColorTransform(stage::ColorTransform::solid(stage::Rgba::fromHex(0x2a8c8c), inPreview.alpha()));
    else inPreview.setAlpha(inPreview.alpha() * 0.4);
    const stage::ColorTransform look = inPreview.colorTransform();

    ASSERT_TRUE(tap(preview(c.layer, 1)));
    // In both outcomes the same style was tapped twice, so the changed sub-layer alone decides
    // whether the piece is still visible.
    EXPECT_EQ(doll(c.layer).visible(), !c.takesOff);
    if (c.takesOff) return;
    EXPECT_EQ(doll(c.layer + "." + c.sub).colorTransform(), look) << "dressed in the preview's look";
    // Preview #1 stands for frame 2: re-dressing changes the look and leaves the style as it was.
    EXPECT_EQ(frameOf(c.layer + ".lines"), 2);
    // Now the doll wears the preview's look: the next tap takes it off.
    ASSERT_TRUE(tap(preview(c.layer, 1)));
    EXPECT_FALSE(doll(c.layer).visible());
}

INSTANTIATE_TEST_SUITE_P(Looks, LookTest, testing::ValuesIn(kLooks), caseName<LookCase>);

// ---- Colour zones -----------------------------------------------------------------------

struct ZoneCase {
    const char* name;
    OnTab at;
    std::string layer;
    std::string colours, alpha;       // the zone's colour control and alpha row
    std::string lines, shapes;        // the zone's sub-layers
    std::vector<std::string> others;  // sub-layers a pick of this zone must leave alone
    // Held as a function and called inside the test, so the table needs no swatches to exist while
    // it is being initialised.
    Colours swatches;
};

// The two zones of the wings and of the belt name each other's sub-layers in `others`, which
// proves that neither zone spills into the other. Where a piece has a `stuff` sub-layer it is
// listed there too, as no colour pick may tint it.
const ZoneCase kZones[] = {
    {"wingsFirst", {12, 1}, "wings", "wingsColours", "wingsAlpha", "lines", "shapes", {"lines2", "shapes2"}, garmentSwatches},
    {"wingsSecond", {12, 1}, "wings", "wingsColours2", "wingsAlpha2", "lines2", "shapes2", {"lines", "shapes"}, garmentSwatches},
    {"beltFirst", {12, 2}, "belt", "beltColours", "beltAlpha", "lines", "shapes", {"lines2", "shapes2"}, garmentSwatches},
    {"beltSecond", {12, 2}, "belt", "beltColours2", "beltAlpha2", "lines2", "shapes2", {"lines", "shapes"}, garmentSwatches},
    {"glasses", {12, 3}, "glasses", "glassesColours", "glassesAlpha", "lines", "shapes", {}, art::accessories::glassesColours},
    {"headband", {13, 1}, "headband", "headbandColours", "headbandAlpha", "lines", "shapes", {"stuff"},
     art::accessories::jewelleryColours},
    {"earrings", {13, 2}, "earrings", "earringColours", "earringAlpha", "lines", "shapes", {"stuff"},
     art::accessories::jewelleryColours},
    {"necklace", {13, 3}, "necklace", "necklaceColours", "necklaceAlpha", "lines", "shapes", {},
     art::accessories::jewelleryColours},
    {"bracelets", {13, 4}, "bracelets", "braceletColours", "braceletAlpha", "lines", "shapes", {},
     art::accessories::jewelleryColours},
};

using ZoneTest = TabTest<ZoneCase>;

// Sets an opacity, then picks a colour, and expects both on every preview and on the doll while
// the piece is still off. A second part puts the piece on and reads the colour from the drawn
// pixels.
TEST_P(ZoneTest, AColourKeepsTheAlphaRowsOpacityOnEveryPreviewAndTheDoll)
{
    const ZoneCase& c = GetParam();
    std::vector<stage::Node*> holders = previews(c.layer);
    holders.push_back(&doll(c.layer));
    std::vector<stage::ColorTransform> othersBefore;
    // Stored holder by holder, and sub-layer by sub-layer within each. The check below walks the
    // same two loops with `k`, so the orders must stay alike: with two others, holder 0 owns
    // entries 0 and 1, holder 1 entries 2 and 3.
    for (stage::Node* holder : holders)
        for (const std::string& sub : c.others) othersBefore.push_back(subOf(holder, sub).colorTransform());

    // The opacity has to come before the colour, since the point is that the later pick does not
    // reset it.
    ASSERT_TRUE(tap(c.alpha + ".#1"));
    // The expected opacity is read from the tapped cell's own alpha, so the test holds no copy of
    // the row's values.
    const double opacity = control(c.alpha + ".#1").alpha();
    // At an opacity of 1, a pick that kept the opacity and one that reset it would look the same.
    ASSERT_LT(opacity, 1);
    ASSERT_TRUE(tap(c.colours + ".#2"));
    const SwatchColours want = c.swatches()[2];
    size_t k = 0;
    for (stage::Node* holder : holders) {
        const std::string where = holder->name();
        // The outline takes the swatch's line colour without the row's opacity; only the fill
        // carries that.
        EXPECT_EQ(subOf(holder, c.lines).colorTransform(), solid(want.line)) << where;
        EXPECT_EQ(subOf(holder, c.shapes).colorTransform(), stage::ColorTransform::solid(want.fill, opacity)) << where;
        for (const std::string& sub : c.others)
            EXPECT_EQ(subOf(holder, sub).colorTransform(), othersBefore[k++]) << where << " " << sub;
    }

    // Chosen while the piece was off, the colour shows as soon as a style is put on (the third
    // style of every piece shows its fill clear of outlines and gems somewhere).
    ASSERT_TRUE(tap(c.alpha + ".#3"));
    // The fill must be opaque for the pixel check below, or what lies behind it would mix into the
    // colour.
    ASSERT_EQ(control(c.alpha + ".#3").alpha(), 1);
    ASSERT_TRUE(tap(preview(c.layer, 2)));
    // The point found has its four diagonal neighbours on the same layer too, which keeps blended
    // edge pixels out of the comparison.
    auto p = pointShowing(c.layer + "." + c.shapes);
    ASSERT_TRUE(p.has_value()) << "the piece shows on the doll";
    // Each channel may differ by 2: 120 against 122 passes, 120 against 123 does not.
    EXPECT_TRUE(near(pixelAt(*p), want.fill)) << "at " << p->x << ", " << p->y;
}

INSTANTIATE_TEST_SUITE_P(Zones, ZoneTest, testing::ValuesIn(kZones), caseName<ZoneCase>);

// ---- The velocity guard ------------------------------------------------------------------

struct GuardCase {
    const char* name;
    OnTab at;
    // `shapes` is the fill sub-layer that the strip colours; it is watched on the doll and on the
    // row's first preview.
    std::string layer, strip, shapes;
};

const GuardCase kGuarded[] = {
    {"wingsColours", {12, 1}, "wings", "wingsColours", "shapes"},
    {"wingsColours2", {12, 1}, "wings", "wingsColours2", "shapes2"},
    {"beltColours", {12, 2}, "belt", "beltColours", "shapes"},
    {"beltColours2", {12, 2}, "belt", "beltColours2", "shapes2"},
};

using StyledStripGuardTest = TabTest<GuardCase>;

// Drags the strip from one of its swatches and expects no colour change, then lets the strip come
// to rest and expects a plain tap to pick.
TEST_P(StyledStripGuardTest, ASwipeOfTheStripPicksNothingATapPicks)
{
    const GuardCase& c = GetParam();
    stage::Node& strip = control(c.strip);
    // Taken from the doll but compared with preview #0 as well, so it relies on the two starting
    // with the same tint.
    const stage::ColorTransform before = doll(c.layer + "." + c.shapes).colorTransform();
    // The drag starts on a swatch, so that a pick wrongly made by the swipe would have a colour to
    // apply.
    stage::Point p = h.pointOf(panelPath + c.strip + ".#3");
    h.drag(p.x, p.y, p.x - 70, p.y, 6);
    // Without this, a drag that missed the strip would leave the colours alone and the checks
    // below would pass for nothing.
    ASSERT_LT(strip.x(), 0) << "the strip scrolled";
    EXPECT_EQ(doll(c.layer + "." + c.shapes).colorTransform(), before);
    EXPECT_EQ(control(c.layer + ".#0." + c.shapes).colorTransform(), before);

    h.tick(120);  // the coast dies out
    ASSERT_TRUE(tap(c.strip + ".#4"));
    // tintOf reads only the colour offsets, so the fill's opacity plays no part here.
    EXPECT_EQ(tintOf(doll(c.layer + "." + c.shapes)), garmentSwatches()[4].fill);
}

INSTANTIATE_TEST_SUITE_P(Strips, StyledStripGuardTest, testing::ValuesIn(kGuarded), caseName<GuardCase>);

class Panel12 : public AccessoryFixture {
protected:
    // The fixture starts on panel 1 and taps the next arrow until it reaches this number, 11 taps
    // for panel 12.
    Panel12() : AccessoryFixture(12) {}
};

// The counterpart of the strip tests: a velocity left over from the wings strip must not block a
// pick from the glasses' palette.
TEST_F(Panel12, TheGlassesPaletteHasNoGuardItPicksWhileAStripStillCoasts)
{
    // No tab is tapped first, so this counts on the panel opening with the wings' controls in
    // reach.
    stage::Point p = h.pointOf(panelPath + "wingsColours.#3");
    h.drag(p.x, p.y, p.x - 90, p.y, 4);
    // No ticks are run to let the coast die out, as the strip test does; with the velocity at 0
    // the test would show nothing about a guard.
    ASSERT_NE(menu().velocity, 0);
    ASSERT_TRUE(tap("tab3"));
    // Checked again because the tap on the tab comes in between and could have ended the coast.
    ASSERT_NE(menu().velocity, 0) << "the swipe's velocity is still there";
    ASSERT_TRUE(tap("glassesColours.#5"));
    EXPECT_EQ(doll("glasses.lines").colorTransform(), solid(art::accessories::glassesColours()[5].line));
}

// ---- Tabs -------------------------------------------------------------------------------

struct TabCase {
    const char* name;
    OnTab at;
    // The first name must be the row of previews and also the doll's layer, as the test taps its
    // #0 and then looks for that layer on the doll.
    std::vector<std::string> shown;  // with the panel's other accessories' controls hidden
};

// Lists the controls of all three tabs. The tabs test checks only names found here, so a control
// added to the panel needs a line here as well as in its tab's case.
const std::vector<std::string> kPanel12 = {"wings",  "wingsColours",  "wingsColours2", "wingsAlpha",
                                           "wingsAlpha2", "belt",     "beltColours",   "beltColours2",
                                           "beltAlpha",   "beltAlpha2", "glasses",    "glassesColours",
                                           "glassesAlpha"};
const std::vector<std::string> kPanel13 = {"headband", "headbandColours", "headbandAlpha", "earrings",
                                           "earringColours", "earringAlpha", "necklace", "necklaceColours",
                                           "necklaceAlpha", "bracelets", "braceletColours", "braceletAlpha"};

const TabCase kTabCases[] = {
    {"wings", {12, 1}, {"wings", "wingsColours", "wingsColours2", "wingsAlpha", "wingsAlpha2"}},
    {"belt", {12, 2}, {"belt", "beltColours", "beltColours2", "beltAlpha", "beltAlpha2"}},
    {"glasses", {12, 3}, {"glasses", "glassesColours", "glassesAlpha"}},
    {"headband", {13, 1}, {"headband", "headbandColours", "headbandAlpha"}},
    {"earrings", {13, 2}, {"earrings", "earringColours", "earringAlpha"}},
    {"necklace", {13, 3}, {"necklace", "necklaceColours", "necklaceAlpha"}},
    {"bracelets", {13, 4}, {"bracelets", "braceletColours", "braceletAlpha"}},
};

using StyledTabsTest = TabTest<TabCase>;

TEST_P(StyledTabsTest, ATabShowsItsAccessorysControlsWithTheirWellsAndMarksItself)
{
    const TabCase& c = GetParam();
    // Any panel other than 12 is taken to have four tabs, which suits this table's 12 and 13 only.
    const int tabs = c.at.panel == 12 ? 3 : 4;
    // A tab's marker stands on frame 1 when open and on 2 otherwise: for the belt's case, tabs 1
    // to 3 show 2, 1, 2.
    for (int t = 1; t <= tabs; ++t)
        EXPECT_EQ(h.get<stage::Clip>(panelPath + "tab" + std::to_string(t) + ".tab").currentFrame(), t == c.at.tab ? 1 : 2);
    // panelPath ends in a dot so that names can be appended; the dot is cut off to reach the panel
    // itself.
    auto& panel = h.get<stage::Container>(panelPath.substr(0, panelPath.size() - 1));
    for (const std::string& name : c.at.panel == 12 ? kPanel12 : kPanel13) {
        const bool wanted = std::find(c.shown.begin(), c.shown.end(), name) != c.shown.end();
        EXPECT_EQ(control(name).visible(), wanted) << name;
        // Looked up by name because a control may have no well; such a control is passed over,
        // while a well that exists must follow its control's visibility.
        if (stage::Node* well = panel.childByName(name + "Well")) {
            EXPECT_EQ(well->visible(), wanted) << name << "Well";
        }
    }
    // What shows can be used: a tap on the tab's first preview dresses the doll.
    ASSERT_TRUE(tap(c.shown.front() + ".#0"));
    EXPECT_TRUE(doll(c.shown.front()).visible());
}

INSTANTIATE_TEST_SUITE_P(Tabs, StyledTabsTest, testing::ValuesIn(kTabCases), caseName<TabCase>);

// ---- Opening, closing, independence -----------------------------------------------------

TEST_F(Panel12, OpeningAttachesEveryHandlerAndClosingDetachesThem)
{
    // In the rows of previews and the alpha rows the handler sits on the single cell, so one cell
    // stands for its row; the colour controls carry it themselves.
    const std::vector<std::pair<std::string, std::string>> clicks = {
        {"wings.#5", "wingsClick"},         {"belt.#0", "beltClick"},
        {"glasses.#3", "glassesClick"},     {"wingsColours", "wingsColoursClick"},
        {"wingsColours2", "wingsColours2Click"}, {"beltColours", "beltColoursClick"},
        {"beltColours2", "beltColours2Click"},   {"glassesColours", "glassesColoursClick"},
        {"wingsAlpha.#0", "wingsAlphaClick"},    {"wingsAlpha2.#3", "wingsAlpha2Click"},
        {"beltAlpha.#1", "beltAlphaClick"},      {"beltAlpha2.#2", "beltAlpha2Click"},
        {"glassesAlpha.#3", "glassesAlphaClick"}, {"tab3", "tab3click12"},
    };
    for (const auto& [path, key] : clicks) EXPECT_TRUE(hasClick(path, key)) << path;
    for (const char* strip : {"wingsColours", "wingsColours2", "beltColours", "beltColours2"})
        EXPECT_TRUE(control(strip).hasListener(stage::EventType::Press, "startItemSwipe")) << strip;
    // The fixed palette does not scroll, so it must not start a swipe.
    EXPECT_FALSE(control("glassesColours").hasListener(stage::EventType::Press, "startItemSwipe"));

    // One tap closes panel 12 and opens panel 13, so the checks below cover the detaching of the
    // one and the attaching of the other.
    ASSERT_TRUE(h.tapNode(kMenu + "nextPanel"));
    for (const auto& [path, key] : clicks) EXPECT_FALSE(hasClick(path, key)) << path;
    for (const char* strip : {"wingsColours", "wingsColours2", "beltColours", "beltColours2"})
        EXPECT_FALSE(control(strip).hasListener(stage::EventType::Press, "startItemSwipe")) << strip;
    // Spelled out from the menu because panelPath still names panel 12.
    EXPECT_TRUE(h.get<stage::Node>(kMenu + "panels13.earrings.#2").hasListener(stage::EventType::Click, "earringsClick"));
    EXPECT_TRUE(h.get<stage::Node>(kMenu + "panels13.braceletAlpha.#2").hasListener(stage::EventType::Click, "braceletAlphaClick"));
    // Read after the move, so this scale and height are the doll's placement for panel 13. The
    // trailing dot of kGirl is cut off to name the doll itself.
    EXPECT_EQ(h.get<stage::Node>(kGirl.substr(0, kGirl.size() - 1)).scaleX(), 3);
    EXPECT_EQ(h.get<stage::Node>(kGirl.substr(0, kGirl.size() - 1)).y(), -50);
}

// Every piece of a panel worn, then one taken off: the others stay as they were.
struct WornCase {
    const char* name;
    OnTab at;  // the tab of the piece taken off
    // Must run in tab order from tab 1 without gaps, since the test finds the piece to take off at
    // index `at.tab - 1`.
    std::vector<std::pair<int, std::string>> pieces;  // tab, layer
};

const WornCase kWorn[] = {
    {"beltOff", {12, 2}, {{1, "wings"}, {2, "belt"}, {3, "glasses"}}},
    {"earringsOff", {13, 2}, {{1, "headband"}, {2, "earrings"}, {3, "necklace"}, {4, "bracelets"}}},
};

using WornTest = TabTest<WornCase>;

// Puts on a different style of each piece, takes one piece off and checks that the others kept
// both their visibility and their style.
TEST_P(WornTest, TakingOnePieceOffLeavesTheOthers)
{
    const WornCase& c = GetParam();
    int style = 1;
    for (const auto& [tab, layer] : c.pieces) {
        ASSERT_TRUE(tap("tab" + std::to_string(tab)));
        // `style` rises with the tabs, so the piece of tab n wears preview #n: wings #1, belt #2,
        // glasses #3.
        ASSERT_TRUE(tap(layer + ".#" + std::to_string(style++)));
    }
    // The loop ends on the last piece's tab, so the tab of the piece to remove has to be opened
    // again.
    ASSERT_TRUE(tap("tab" + std::to_string(c.at.tab)));
    const std::string off = c.pieces[size_t(c.at.tab - 1)].second;
    // The tab number doubles as the worn style's index. Any other preview would switch the style
    // instead of taking the piece off.
    ASSERT_TRUE(tap(off + ".#" + std::to_string(c.at.tab)));
    style = 1;
    for (const auto& [tab, layer] : c.pieces) {
        EXPECT_EQ(doll(layer).visible(), layer != off) << layer;
        // Preview #1 gives frame 2, #2 gives frame 3 and so on. The removed piece is checked too:
        // taking it off hides it and leaves its frame alone.
        EXPECT_EQ(frameOf(layer + ".lines"), 1 + style++) << layer;
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, WornTest, testing::ValuesIn(kWorn), caseName<WornCase>);

}  // namespace
}  // namespace accessorytest
