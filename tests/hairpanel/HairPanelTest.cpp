// The hair panel played through taps: the tabs, the three toggling preview lists, the three
// colour strips on the doll and on every preview, the brows, the catch-up of the previews after
// a re-deal, the flags and the fixed right limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/panels/Palettes.h"
#include "assets/HairPanelContract.h"
#include "tests/hairpanel/HairFixture.h"

namespace hairtest {
namespace {

namespace names = assets::hair;

// ---- Tabs -----------------------------------------------------------------------------------

struct TabCase {
    const char* name;
    int tab;
    // Paths below the panel. The hairstyles row shows two nodes, its list and the arrow, and the
    // arrow is hidden on the other two tabs.
    std::vector<std::string> shown, hidden;
};

const TabCase kTabs[] = {
    {"bangs", 1, {"bangs"}, {"pullBack", "hair", "arrow"}},
    {"pullBack", 2, {"pullBack"}, {"bangs", "hair", "arrow"}},
    {"hairstyles", 3, {"hair", "arrow"}, {"bangs", "pullBack"}},
};

class HairTabTest : public HairFixture, public testing::WithParamInterface<TabCase> {};

TEST_P(HairTabTest, ATabShowsItsListAndKeepsTheStrips)
{
    const TabCase& c = GetParam();
    openHairPanel();
    // Start on another tab, so the click has something to change.
    ASSERT_TRUE(tap("tab" + std::to_string(c.tab == 3 ? 1 : 3)));
    // Tab 3 is reached from tab 1, and tabs 1 and 2 from tab 3, so a tap that did nothing would
    // leave the wrong list showing.
    ASSERT_TRUE(tap("tab" + std::to_string(c.tab)));
    // The inner `tab` clip marks the choice: frame 1 for the selected tab, frame 2 for the others.
    // With c.tab 2 the expected frames are 2, 1, 2.
    for (int t = 1; t <= 3; ++t)
        EXPECT_EQ(h.get<stage::Clip>(kPanel + "tab" + std::to_string(t) + ".tab").currentFrame(), t == c.tab ? 1 : 2);
    for (const auto& name : c.shown) EXPECT_TRUE(control(name).visible()) << name;
    for (const auto& name : c.hidden) EXPECT_FALSE(control(name).visible()) << name;
    for (auto strip : {"hairColours", "hairColours2", "hairColours3"}) EXPECT_TRUE(control(strip).visible()) << strip;
}

INSTANTIATE_TEST_SUITE_P(Tabs, HairTabTest, testing::ValuesIn(kTabs),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Toggling previews ----------------------------------------------------------------------

struct ToggleCase {
    const char* name;
    int tab;
    std::string list;                 // the preview list of the panel
    std::vector<std::string> layers;  // the doll layers it drives, the deciding one first
};

const ToggleCase kToggles[] = {
    {"hairstyle", 3, "hair", {"hair", "hair2"}},
    {"pullBack", 2, "pullBack", {"pullBack"}},
    {"bangs", 1, "bangs", {"bangs"}},
};

class HairToggleTest : public HairFixture, public testing::WithParamInterface<ToggleCase> {
protected:
    // A style is shown when every layer is visible and its line clip and three fill clips stand on
    // the same frame; a part left behind would mix one style's outline with another's colours.
    void expectShown(int frame)
    {
        for (const auto& layer : GetParam().layers) {
            EXPECT_TRUE(doll(layer).visible()) << layer;
            for (auto part : {"lines", "colours1", "colours2", "colours3"})
                EXPECT_EQ(doll(layer + "." + part).currentFrame(), frame) << layer << "." << part;
        }
    }
    void expectHidden()
    {
        for (const auto& layer : GetParam().layers) EXPECT_FALSE(doll(layer).visible()) << layer;
    }
};

TEST_P(HairToggleTest, APreviewShowsItsStyleThenHidesItThenShowsItAgain)
{
    const ToggleCase& c = GetParam();
    openHairPanel();
    ASSERT_TRUE(tap("tab" + std::to_string(c.tab)));
    // Preview 1 shows style 2; pick it (whatever the doll wore), then toggle.
    const std::string preview = c.list + ".#1";
    int before = frameOf(c.layers[0]);
    bool wasShown = doll(c.layers[0]).visible();
    ASSERT_TRUE(tap(preview));
    // When the doll already wears style 2, the first tap takes it off and a second one brings it
    // back. From style 5 shown, or from style 2 hidden, the first tap is enough. Either way style
    // 2 is on show below.
    if (wasShown && before == 2) {
        expectHidden();
        ASSERT_TRUE(tap(preview));
    }
    expectShown(2);
    ASSERT_TRUE(tap(preview));
    expectHidden();
    ASSERT_TRUE(tap(preview));
    expectShown(2);
}

TEST_P(HairToggleTest, AnotherStyleWhileHiddenShowsTheNewStyle)
{
    const ToggleCase& c = GetParam();
    openHairPanel();
    ASSERT_TRUE(tap("tab" + std::to_string(c.tab)));
    ASSERT_TRUE(tap(c.list + ".#1"));
    // The first tap leaves style 2 shown, unless it was already worn, in which case it is now
    // hidden. Tapping again only when it shows brings both starts to hidden.
    if (doll(c.layers[0]).visible()) {
        ASSERT_TRUE(tap(c.list + ".#1"));
    }
    expectHidden();
    // Preview numbers start at 0 and frames at 1, so preview 3 means frame 4. Picking a different
    // style must also turn the hidden layers visible again.
    ASSERT_TRUE(tap(c.list + ".#3"));
    expectShown(4);
}

INSTANTIATE_TEST_SUITE_P(Toggles, HairToggleTest, testing::ValuesIn(kToggles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HairFixture, HairBangsAndPullBackCanAllBeHiddenAtOnce)
{
    openHairPanel();
    const std::pair<int, std::string> lists[] = {{3, "hair"}, {2, "pullBack"}, {1, "bangs"}};
    for (const auto& [tab, list] : lists) {
        ASSERT_TRUE(tap("tab" + std::to_string(tab)));
        ASSERT_TRUE(tap(list + ".#0"));
        // The first tap on preview 0 either puts style 1 on or, if it was worn, takes it off; only
        // the first case needs another tap.
        if (doll(list).visible()) {
            ASSERT_TRUE(tap(list + ".#0"));
        }
    }
    // Checked after all three lists, so hiding one must not bring back another. `hair2` has no
    // list of its own and must follow `hair`.
    for (auto layer : {"hair", "hair2", "pullBack", "bangs"}) EXPECT_FALSE(doll(layer).visible()) << layer;
}

TEST_F(HairFixture, HairClickSetsTheHairStripRightLimit)
{
    openHairPanel();
    ASSERT_TRUE(tap("tab3"));
    ASSERT_TRUE(tap("hair.#2"));
    // Fatal, because reading an optional that holds no value would be undefined behaviour.
    ASSERT_TRUE(menu().rightLimit.has_value());
    EXPECT_EQ(*menu().rightLimit, names::kHairRightLimit);
}

TEST_F(HairFixture, ASwipeThatEndsOnAHairPreviewPicksNothingButFixesTheLimit)
{
    openHairPanel();
    ASSERT_TRUE(tap("tab3"));
    // Both are kept: picking another style would change the frame, while picking the style already
    // worn would change only the visibility.
    const int style = frameOf("hair");
    const bool shown = doll("hair").visible();
    // Press and release on the same preview after moving the strip: a click with velocity.
    stage::Point from = h.pointOf(kPanel + "hair.#3");
    // The pointer goes 40 to the left and returns to where it started, so press and release hit
    // the same preview and only the leftover speed tells this from a tap.
    h.press(from.x, from.y);
    h.move(from.x - 40, from.y);
    h.tick();
    h.move(from.x, from.y);
    h.release(from.x, from.y);
    // Guards the premise: at zero velocity the release would be an ordinary tap, and the checks
    // below would be testing something else.
    ASSERT_NE(menu().velocity, 0);
    EXPECT_EQ(frameOf("hair"), style);
    EXPECT_EQ(doll("hair").visible(), shown);
    ASSERT_TRUE(menu().rightLimit.has_value());
    EXPECT_EQ(*menu().rightLimit, names::kHairRightLimit);
}

TEST_F(HairFixture, ThePanelKeepsItsLastTabAcrossClosing)
{
    openHairPanel();
    ASSERT_TRUE(tap("tab2"));
    ASSERT_TRUE(h.tapNode(kMenu + "nextPanel"));
    ASSERT_TRUE(h.tapNode(kMenu + "prevPanel"));
    ASSERT_EQ(menu().currentPanel, 2);
    EXPECT_TRUE(control("pullBack").visible());
    EXPECT_FALSE(control("bangs").visible());
    EXPECT_FALSE(control("hair").visible());
    // And every handler is back, whatever the tab.
    ASSERT_TRUE(tap("pullBack.#4"));
    EXPECT_TRUE(doll("pullBack").visible());
    EXPECT_EQ(frameOf("pullBack"), 5);
}

TEST_F(HairFixture, TheLastHairstylesAreReachedByASwipeThenPickedByATap)
{
    openHairPanel();
    ASSERT_TRUE(tap("tab3"));
    stage::Point from = h.pointOf(kPanel + "hair.#4");
    // The pointer travels 260 to the left, from 100 right of preview 4 to 160 left of it, to throw
    // the strip towards its end.
    h.drag(from.x + 100, from.y, from.x - 160, from.y, 8);
    h.tick(120);  // coasts to rest near the end, never past it
    const double rest = control("hair").x();
    // Scrolling towards the end makes x smaller, so "not past the end" reads as x at or above the
    // limit. The 60 allows for stopping a little short of it.
    EXPECT_GE(rest, names::kHairRightLimit);
    EXPECT_LT(rest, names::kHairRightLimit + 60);
    // `#16` is the last preview: index 16 gives frame 17, which must equal kHairPreviews.
    ASSERT_TRUE(tap("hair.#16"));
    EXPECT_TRUE(doll("hair").visible());
    EXPECT_EQ(frameOf("hair"), names::kHairPreviews);
    EXPECT_EQ(frameOf("hair2"), names::kHairPreviews);
    // The fixed limit the tap sets is the strip's own end, so the tap does not move it.
    EXPECT_DOUBLE_EQ(control("hair").x(), rest);
}

// ---- Colour strips --------------------------------------------------------------------------

struct ColourCase {
    const char* name;
    std::string strip;
    // Holds the function, not its list, so the palette is fetched while a test runs and not while
    // this table is being initialised.
    const std::vector<art::palettes::Swatch>& (*colours)();
    std::vector<std::string> lineParts, fillParts;  // sub-layers of every hair layer and preview clip
    bool brows;                                     // the brows take the line colour
};

// Only the first strip touches the outlines, while each of the three has a fill clip of its own.
// An empty lineParts makes the line loops do nothing, and the third strip's line colour goes to
// the brows.
const ColourCase kColours[] = {
    {"first", "hairColours", art::palettes::hairColours, {"lines"}, {"colours1"}, false},
    {"second", "hairColours2", art::palettes::hairColours2, {}, {"colours2"}, false},
    {"third", "hairColours3", art::palettes::hairColours3, {}, {"colours3"}, true},
};

class HairColourTest : public HairFixture, public testing::WithParamInterface<ColourCase> {
protected:
    // Every preview clip of the panel: hair and hair2 of each hair preview, bangs, pullBack.
    std::vector<std::string> previewClips()
    {
        // Paths are relative to the panel: preview 0 of the hair list yields `hair.#0.hair` and
        // `hair.#0.hair2`, while a bangs preview yields just one, `bangs.#0.bangs`.
        std::vector<std::string> out;
        for (int i = 0; i < names::kHairPreviews; ++i)
            for (auto clip : {"hair", "hair2"}) out.push_back("hair.#" + std::to_string(i) + "." + clip);
        for (int i = 0; i < names::kBangsPreviews; ++i) out.push_back("bangs.#" + std::to_string(i) + ".bangs");
        for (int i = 0; i < names::kPullBackPreviews; ++i)
            out.push_back("pullBack.#" + std::to_string(i) + ".pullBack");
        return out;
    }
};

TEST_P(HairColourTest, ATapTintsEveryHairLayerAndPreview)
{
    const ColourCase& c = GetParam();
    openHairPanel();
    // Cleared by hand, so that finding it true at the end proves this tap raised it and not
    // something earlier.
    menu().draggiesNeedReRunning = false;
    const stage::ColorTransform browsBefore = doll("body.brows").colorTransform();
    const int swatch = 7;
    const art::palettes::Swatch want = c.colours()[size_t(swatch)];
    ASSERT_TRUE(tap(c.strip + ".#" + std::to_string(swatch)));
    // Visibility is not asked about: a layer the doll is not showing has to carry the tint too, so
    // that it has the right colour when it is shown later.
    for (auto layer : {"hair", "hair2", "bangs", "pullBack"}) {
        for (const auto& part : c.lineParts)
            EXPECT_EQ(doll(std::string(layer) + "." + part).colorTransform(), solid(want.line)) << layer << part;
        for (const auto& part : c.fillParts)
            EXPECT_EQ(doll(std::string(layer) + "." + part).colorTransform(), solid(want.fill)) << layer << part;
    }
    for (const auto& clip : previewClips()) {
        for (const auto& part : c.lineParts)
            EXPECT_EQ(control(clip + "." + part).colorTransform(), solid(want.line)) << clip << part;
        for (const auto& part : c.fillParts)
            EXPECT_EQ(control(clip + "." + part).colorTransform(), solid(want.fill)) << clip << part;
    }
    if (c.brows)
        EXPECT_EQ(doll("body.brows").colorTransform(), solid(want.line));
    else
        EXPECT_EQ(doll("body.brows").colorTransform(), browsBefore);
    EXPECT_TRUE(menu().draggiesNeedReRunning);
    ASSERT_TRUE(menu().rightLimit.has_value());
    EXPECT_EQ(*menu().rightLimit, names::kHairColoursRightLimit);
}

TEST_P(HairColourTest, ASwipeThatEndsOnTheStripPicksNothingButFixesTheLimit)
{
    const ColourCase& c = GetParam();
    openHairPanel();
    const stage::ColorTransform before = doll("hair." + c.fillParts[0]).colorTransform();
    stage::Point from = h.pointOf(kPanel + c.strip + ".#4");
    h.drag(from.x + 60, from.y, from.x - 60, from.y, 6);
    EXPECT_EQ(doll("hair." + c.fillParts[0]).colorTransform(), before);
    ASSERT_TRUE(menu().rightLimit.has_value());
    EXPECT_EQ(*menu().rightLimit, names::kHairColoursRightLimit);
    h.tick(200);  // the coast ends, clamped by the fixed limit
    EXPECT_GE(control(c.strip).x(), names::kHairColoursRightLimit);
    EXPECT_LE(control(c.strip).x(), 0);
}

TEST_P(HairColourTest, ATapOnTheStripsFarEndPicksItsLastSwatch)
{
    const ColourCase& c = GetParam();
    openHairPanel();
    // The strip scrolled to its end; a tap just past the last chip, where none is drawn.
    control(c.strip).setX(names::kHairColoursRightLimit);
    h.tick();
    auto& strip = h.get<stage::Container>(kPanel + c.strip);
    const std::string lastChip = c.strip + ".#" + std::to_string(strip.numChildren() - 1) + ".chip";
    const stage::Rect chip = control(lastChip).boundsIn(&strip);
    // Measured in the strip's own space, then turned into stage coordinates: 8 to the right of the
    // chip and at half its height. A tap by path would need a node to aim at, so the point is
    // built by hand.
    stage::Point end = strip.localToGlobal({chip.right() + 8, chip.y + chip.height / 2});
    h.tap(end.x, end.y);
    // A tap past the last chip counts for that chip, hence the last palette entry.
    const art::palettes::Swatch want = c.colours().back();
    EXPECT_EQ(doll("hair." + c.fillParts[0]).colorTransform(), solid(want.fill));
}

INSTANTIATE_TEST_SUITE_P(Colours, HairColourTest, testing::ValuesIn(kColours),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Catch-up and flags ---------------------------------------------------------------------

TEST_F(HairFixture, OpeningAfterARedealCatchesThePreviewsUp)
{
    // The first opening catches up with the initial look, a re-deal sets the flag again.
    openHairPanel();
    EXPECT_FALSE(menu().hairChanged);
    ASSERT_TRUE(h.tapNode(kMenu + "prevPanel"));
    // A preview left out of step shows the catch-up overwrites it.
    control("hair.#0.hair.colours1").setColorTransform({});
    ASSERT_TRUE(h.tapNode(kMenu + "panels1.randomize"));
    EXPECT_TRUE(menu().hairChanged);
    EXPECT_TRUE(menu().draggiesNeedReRunning);
    const stage::ColorTransform dollFill = doll("hair.colours1").colorTransform();
    const stage::ColorTransform dollLine = doll("hair.lines").colorTransform();
    // Still the identity set above: the re-deal raises the flags but leaves the previews alone
    // until the panel opens.
    EXPECT_TRUE(control("hair.#0.hair.colours1").colorTransform().isIdentity());
    openHairPanel();
    EXPECT_FALSE(menu().hairChanged);
    for (int i = 0; i < names::kHairPreviews; ++i)
        for (auto clip : {"hair", "hair2"}) {
            std::string p = "hair.#" + std::to_string(i) + "." + clip;
            // The `hair2` previews are compared with the doll's `hair` as well, so both clips are
            // expected to carry one tint.
            EXPECT_EQ(control(p + ".colours1").colorTransform(), dollFill) << p;
            EXPECT_EQ(control(p + ".lines").colorTransform(), dollLine) << p;
        }
    EXPECT_EQ(control("bangs.#3.bangs.colours2").colorTransform(), doll("bangs.colours2").colorTransform());
    EXPECT_EQ(control("pullBack.#2.pullBack.colours3").colorTransform(), doll("pullBack.colours3").colorTransform());
}

TEST_F(HairFixture, ClosingDetachesEveryHandler)
{
    openHairPanel();
    // Checked while the panel is open, so that the later "no listener" results show a removal and
    // not a mistyped name.
    EXPECT_TRUE(control("hair.#16").hasListener(stage::EventType::Click, "hairClick"));
    // The end of the hairstyle strip is no preview and is never wired.
    EXPECT_FALSE(control("hair.#17").hasListeners(stage::EventType::Click));
    ASSERT_TRUE(h.tapNode(kMenu + "nextPanel"));
    EXPECT_FALSE(control("hairColours").hasListener(stage::EventType::Click, "hairColoursClick"));
    EXPECT_FALSE(control("hairColours").hasListeners(stage::EventType::Press));
    EXPECT_FALSE(control("hair.#0").hasListener(stage::EventType::Click, "hairClick"));
    EXPECT_FALSE(control("bangs.#0").hasListener(stage::EventType::Click, "bangsClick"));
    EXPECT_FALSE(control("tab1").hasListener(stage::EventType::Click, "tab1click2"));
}

}  // namespace
}  // namespace hairtest
