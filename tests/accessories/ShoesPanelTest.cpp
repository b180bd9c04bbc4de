// Panel 11, shoes and items, played through taps: one shoe style at a time, the two shoe zones
// on every shoe (and the first on the items' second outline), items worn in their previews'
// looks and taken off by their look test, the item strip and alpha row on the previews only,
// the velocity guard of the three strips, and the two tabs with `shoesAlpha2` on both.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/accessories/AccessoryFixture.h"

namespace accessorytest {
namespace {

using accessorytest::PrintTo;  // the cases below print as their names

std::string shoe(int n) { return "shoes" + std::to_string(n); }
std::string item(int n) { return "item" + std::to_string(n); }
constexpr int kItemsWithLines2 = 7;  // items 1 to 7 carry a second outline

// The doll's shoes and items by number, on any fixture of this panel.
template <class Base> class Shoes : public Base {
protected:
    stage::Node& dollShoe(int n) { return this->doll("shoes." + shoe(n)); }
    stage::Node& dollItem(int n) { return this->doll("shoes." + item(n)); }
    int shoesWorn()
    {
        int worn = 0;
        for (int n = 1; n <= 6; ++n) worn += dollShoe(n).visible();
        return worn;
    }
    bool tapItem(int n) { return this->tap("items." + item(n)); }
};

class Panel11 : public AccessoryFixture {
protected:
    Panel11() : AccessoryFixture(11) {}
};
using ShoesPanel = Shoes<Panel11>;

TEST_F(ShoesPanel, OneShoeStyleAtATimeAndTheWornStyleTakesTheShoesOff)
{
    ASSERT_EQ(shoesWorn(), 0) << "the doll starts barefoot";
    ASSERT_TRUE(tap("tab2"));
    ASSERT_TRUE(tapItem(3));
    ASSERT_TRUE(tap("tab1"));

    ASSERT_TRUE(tap("shoes." + shoe(2)));
    EXPECT_TRUE(dollShoe(2).visible());
    EXPECT_EQ(shoesWorn(), 1);
    auto p = pointShowing("shoes." + shoe(2));
    EXPECT_TRUE(p.has_value()) << "the shoes show on the feet";
    ASSERT_TRUE(tap("shoes." + shoe(5)));
    EXPECT_TRUE(dollShoe(5).visible());
    EXPECT_EQ(shoesWorn(), 1);
    ASSERT_TRUE(tap("shoes." + shoe(5)));
    EXPECT_EQ(shoesWorn(), 0);
    EXPECT_TRUE(dollItem(3).visible()) << "items stay through every change of shoes";
}

// ---- The shoe zones -----------------------------------------------------------------------

struct ShoeZoneCase {
    const char* name;
    OnTab at;
    std::string strip, alpha, lines, shapes, otherShapes;
    bool itemsFollow;  // the items' `lines2` takes the line colour
};

const ShoeZoneCase kShoeZones[] = {
    {"first", {11, 1}, "shoesColours", "shoesAlpha", "lines", "shapes", "shapes2", true},
    {"second", {11, 1}, "shoesColours2", "shoesAlpha2", "lines2", "shapes2", "shapes", false},
};

using ShoeZoneTest = Shoes<TabTest<ShoeZoneCase>>;

TEST_P(ShoeZoneTest, AColourGoesToEveryShoeAndKeepsTheZonesOpacity)
{
    const ShoeZoneCase& c = GetParam();
    ASSERT_TRUE(tap("shoes." + shoe(2)));
    ASSERT_TRUE(tap("tab2"));
    ASSERT_TRUE(tapItem(1));  // worn, with a second outline
    ASSERT_TRUE(tap("tab1"));
    std::vector<stage::Node*> shoes;
    for (int n = 1; n <= 6; ++n) {
        shoes.push_back(&control("shoes." + shoe(n)));
        shoes.push_back(&dollShoe(n));
    }
    const stage::ColorTransform other = subOf(shoes.front(), c.otherShapes).colorTransform();
    const stage::ColorTransform itemLines2 = subOf(&dollItem(2), "lines2").colorTransform();

    ASSERT_TRUE(tap(c.alpha + ".#1"));
    const double opacity = control(c.alpha + ".#1").alpha();
    ASSERT_TRUE(tap(c.strip + ".#3"));
    const SwatchColours want = garmentSwatches()[3];
    for (stage::Node* holder : shoes) {
        EXPECT_EQ(subOf(holder, c.lines).colorTransform(), solid(want.line)) << holder->name();
        EXPECT_EQ(subOf(holder, c.shapes).colorTransform(), stage::ColorTransform::solid(want.fill, opacity)) << holder->name();
        EXPECT_EQ(subOf(holder, c.otherShapes).colorTransform(), other) << holder->name();
    }
    for (int n = 1; n <= 14; ++n) {
        for (stage::Node* holder : std::vector<stage::Node*>{&control("items." + item(n)), &dollItem(n)}) {
            stage::Node* lines2 = dynamic_cast<stage::Container&>(*holder).childByName("lines2");
            EXPECT_EQ(lines2 != nullptr, n <= kItemsWithLines2) << item(n);
            if (!lines2) continue;
            EXPECT_EQ(lines2->colorTransform(), c.itemsFollow ? solid(want.line) : itemLines2) << item(n) << ", worn or not";
        }
    }
    // Back at full opacity, the worn shoes show the fill on the feet.
    ASSERT_TRUE(tap(c.alpha + ".#3"));
    auto p = pointShowing("shoes." + shoe(2) + "." + c.shapes);
    ASSERT_TRUE(p.has_value());
    EXPECT_TRUE(near(pixelAt(*p), want.fill)) << "at " << p->x << ", " << p->y;
}

INSTANTIATE_TEST_SUITE_P(Zones, ShoeZoneTest, testing::ValuesIn(kShoeZones), caseName<ShoeZoneCase>);

// ---- Items ------------------------------------------------------------------------------

TEST_F(ShoesPanel, ItemsAreWornTogetherAndAnUnchangedPreviewTakesItsItemOff)
{
    ASSERT_TRUE(tap("tab2"));
    ASSERT_TRUE(tapItem(2));
    ASSERT_TRUE(tapItem(9));
    EXPECT_TRUE(dollItem(2).visible());
    EXPECT_TRUE(dollItem(9).visible());
    ASSERT_TRUE(tapItem(2));
    EXPECT_FALSE(dollItem(2).visible());
    EXPECT_TRUE(dollItem(9).visible());
}

TEST_F(ShoesPanel, AWornItemKeepsItsLookUntilItIsTappedAgainThenTakesTheNewOneAndStaysOn)
{
    ASSERT_TRUE(tap("tab2"));
    ASSERT_TRUE(tap("shoeStuffColours.#3"));
    ASSERT_TRUE(tapItem(8));
    const SwatchColours first = garmentSwatches()[3];
    EXPECT_EQ(tintOf(doll("shoes." + item(8) + ".shapes")), first.fill);

    ASSERT_TRUE(tap("shoeStuffAlpha.#2"));
    const double opacity = control("shoeStuffAlpha.#2").alpha();
    ASSERT_TRUE(tap("shoeStuffColours.#1"));
    const SwatchColours second = garmentSwatches()[1];
    for (int n = 1; n <= 14; ++n)
        EXPECT_EQ(control("items." + item(n) + ".shapes").colorTransform(), stage::ColorTransform::solid(second.fill, opacity))
            << item(n);
    EXPECT_EQ(doll("shoes." + item(8) + ".shapes").colorTransform(), solid(first.fill)) << "the worn item keeps its look";
    EXPECT_EQ(doll("shoes." + item(8) + ".lines").colorTransform(), solid(first.line));

    ASSERT_TRUE(tapItem(8));
    EXPECT_TRUE(dollItem(8).visible()) << "a changed preview re-dresses the item";
    EXPECT_EQ(doll("shoes." + item(8) + ".shapes").colorTransform(), stage::ColorTransform::solid(second.fill, opacity));
    EXPECT_EQ(doll("shoes." + item(8) + ".lines").colorTransform(), solid(second.line));
    ASSERT_TRUE(tapItem(8));
    EXPECT_FALSE(dollItem(8).visible());
}

TEST_F(ShoesPanel, TheItemLookTestComparesOnlyTheFillsColourAndOpacity)
{
    ASSERT_TRUE(tap("tab2"));
    ASSERT_TRUE(tapItem(4));
    // The art gives the preview another outline colour: the look still matches.
    control("items." + item(4) + ".lines").setColorTransform(solid(stage::Rgba::fromHex(0x204060)));
    ASSERT_TRUE(tapItem(4));
    EXPECT_FALSE(dollItem(4).visible());
}

// ---- The velocity guard and the tabs -------------------------------------------------------

struct GuardCase {
    const char* name;
    OnTab at;
    std::string strip;
    std::string watched;  // a panel path whose tint a pick of the strip changes
};

const GuardCase kGuarded[] = {
    {"shoesColours", {11, 1}, "shoesColours", "shoes.shoes1.shapes"},
    {"shoesColours2", {11, 1}, "shoesColours2", "shoes.shoes1.shapes2"},
    {"shoeStuffColours", {11, 2}, "shoeStuffColours", "items.item1.shapes"},
};

using ShoeStripGuardTest = TabTest<GuardCase>;

TEST_P(ShoeStripGuardTest, ASwipePicksNothingATapPicks)
{
    const GuardCase& c = GetParam();
    const stage::ColorTransform before = control(c.watched).colorTransform();
    stage::Point p = h.pointOf(panelPath + c.strip + ".#3");
    h.drag(p.x, p.y, p.x - 70, p.y, 6);
    ASSERT_LT(control(c.strip).x(), 0);
    EXPECT_EQ(control(c.watched).colorTransform(), before);
    h.tick(120);
    ASSERT_TRUE(tap(c.strip + ".#4"));
    EXPECT_EQ(tintOf(control(c.watched)), garmentSwatches()[4].fill);
}

INSTANTIATE_TEST_SUITE_P(Strips, ShoeStripGuardTest, testing::ValuesIn(kGuarded), caseName<GuardCase>);

struct TabCase {
    const char* name;
    OnTab at;
    std::vector<std::string> shown;
};

const std::vector<std::string> kTabControls = {"shoes", "shoesColours", "shoesColours2", "shoesAlpha",
                                               "items", "shoeStuffColours", "shoeStuffAlpha"};

const TabCase kTabs[] = {
    {"shoes", {11, 1}, {"shoes", "shoesColours", "shoesColours2", "shoesAlpha"}},
    {"items", {11, 2}, {"items", "shoeStuffColours", "shoeStuffAlpha"}},
};

using ShoeTabsTest = TabTest<TabCase>;

TEST_P(ShoeTabsTest, ATabShowsItsControlsWithTheirWellsAndLeavesTheSecondShoeAlphaRow)
{
    const TabCase& c = GetParam();
    for (int t = 1; t <= 2; ++t)
        EXPECT_EQ(h.get<stage::Clip>(panelPath + "tab" + std::to_string(t) + ".tab").currentFrame(), t == c.at.tab ? 1 : 2);
    for (const std::string& name : kTabControls) {
        const bool wanted = std::find(c.shown.begin(), c.shown.end(), name) != c.shown.end();
        EXPECT_EQ(control(name).visible(), wanted) << name;
        EXPECT_EQ(control(name + "Well").visible(), wanted) << name << "Well";
    }
    EXPECT_TRUE(control("shoesAlpha2").visible());
    EXPECT_TRUE(control("shoesAlpha2Well").visible());
    // The second zone's opacity can be set from either tab.
    ASSERT_TRUE(tap("shoesAlpha2.#0"));
    EXPECT_EQ(control("shoes.shoes6.shapes2").alpha(), control("shoesAlpha2.#0").alpha());
}

INSTANTIATE_TEST_SUITE_P(Tabs, ShoeTabsTest, testing::ValuesIn(kTabs), caseName<TabCase>);

// Every item reads on its thumbnail at the tall phone's size: the item's own drawing, as far
// as its card shows it, spans a good part of the card both ways, so no item is a thin stroke
// or a speck beside the hand that holds it.
TEST_F(ShoesPanel, EveryItemFillsAGoodPartOfItsThumbnail)
{
    ASSERT_TRUE(tap("tab2"));
    constexpr double kShare = 0.22;  // of the card's shorter side: about 10 pixels
    for (int n = 1; n <= 14; ++n) {
        stage::Node& preview = control("items." + item(n));
        const stage::Rect card = control("itemsWell").boundsIn(&h.root());
        stage::Rect fill = control("items." + item(n) + ".shapes").boundsIn(&h.root());
        fill = fill.united(control("items." + item(n) + ".lines").boundsIn(&h.root()));
        if (const stage::Node* mask = preview.mask()) {
            const stage::Rect m = mask->boundsIn(&h.root());
            const double x = std::max(fill.x, m.x), y = std::max(fill.y, m.y);
            fill = {x, y, std::min(fill.right(), m.right()) - x, std::min(fill.bottom(), m.bottom()) - y};
        }
        // One card's side: the cards stand seven across the well.
        const double cardSide = std::min(card.width / 7, preview.boundsIn(&h.root()).height);
        EXPECT_GE(std::min(fill.width, fill.height), kShare * cardSide) << item(n) << " reads too small: " << fill.width << " x " << fill.height;
    }
}

TEST_F(ShoesPanel, OpeningAttachesEveryHandlerAndClosingDetachesThem)
{
    const std::vector<std::pair<std::string, std::string>> clicks = {
        {"shoes.shoes1", "shoesClick"},        {"shoes.shoes6", "shoesClick"},
        {"items.item1", "itemsClick"},         {"items.item14", "itemsClick"},
        {"shoesAlpha.#0", "shoesAlphaClick"},  {"shoesAlpha2.#3", "shoesAlpha2Click"},
        {"shoeStuffAlpha.#2", "shoeStuffAlphaClick"}, {"shoesColours", "shoesColoursClick"},
        {"shoesColours2", "shoesColours2Click"},      {"shoeStuffColours", "shoeStuffColoursClick"},
        {"tab1", "tab1click11"},               {"tab2", "tab2click11"},
    };
    const char* strips[] = {"shoesColours", "shoesColours2", "shoeStuffColours"};
    for (const auto& [path, key] : clicks) EXPECT_TRUE(hasClick(path, key)) << path;
    for (const char* strip : strips) EXPECT_TRUE(control(strip).hasListener(stage::EventType::Press, "startItemSwipe"));
    EXPECT_EQ(h.get<stage::Node>("characters.#top.girl").scaleX(), 2);
    EXPECT_EQ(h.get<stage::Node>("characters.#top.girl").y(), -500);

    ASSERT_TRUE(h.tapNode(kMenu + "prevPanel"));
    for (const auto& [path, key] : clicks) EXPECT_FALSE(hasClick(path, key)) << path;
    for (const char* strip : strips) EXPECT_FALSE(control(strip).hasListener(stage::EventType::Press, "startItemSwipe"));
}

}  // namespace
}  // namespace accessorytest
