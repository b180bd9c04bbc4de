// Panel 14, hood, cape and scarf, played through taps: each button puts its group of doll
// layers on and takes it off, keyed on the group's first layer; the palette and the alpha row
// act on every layer of every group, doll and previews, worn or not, the clasps keeping their
// own opacity.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/accessories/AccessoryFixture.h"

namespace accessorytest {
namespace {

using accessorytest::PrintTo;  // the cases below print as their names

// Every layer of the three groups: on the doll, and its preview's path in the panel.
struct CapeLayer {
    std::string onDoll, preview;
};
const std::vector<CapeLayer> kLayers = {
    {"cape1", "hood.cape1"}, {"cape2", "hood.cape2"}, {"cape3", "hood.cape3"}, {"cape4", "cape.cape4"},
    {"cape5", "cape.cape5"}, {"clasps", "cape.clasps"}, {"scarf", "scarf"},
};

struct GroupCase {
    const char* name;
    OnTab at;
    std::string button;
    std::vector<std::string> layers;  // the first keys the group
};

const GroupCase kGroups[] = {
    {"hood", {14, 0}, "hood", {"cape1", "cape2", "cape3"}},
    {"cape", {14, 0}, "cape", {"cape4", "cape5", "clasps"}},
    {"scarf", {14, 0}, "scarf", {"scarf"}},
};

using GroupTest = TabTest<GroupCase>;

TEST_P(GroupTest, TwoTapsPutTheGroupOnAndTakeItOffLeavingTheOtherGroups)
{
    const GroupCase& c = GetParam();
    std::vector<bool> before;
    for (const CapeLayer& l : kLayers) before.push_back(doll(l.onDoll).visible());
    for (const std::string& layer : c.layers) ASSERT_FALSE(doll(layer).visible()) << "the doll starts without " << layer;

    ASSERT_TRUE(tap(c.button));
    for (size_t i = 0; i < kLayers.size(); ++i) {
        const bool inGroup = std::find(c.layers.begin(), c.layers.end(), kLayers[i].onDoll) != c.layers.end();
        EXPECT_EQ(doll(kLayers[i].onDoll).visible(), inGroup ? true : bool(before[i])) << kLayers[i].onDoll;
    }
    EXPECT_TRUE(pointShowing(c.layers.front()).has_value()) << "it shows on the doll";
    ASSERT_TRUE(tap(c.button));
    for (size_t i = 0; i < kLayers.size(); ++i) EXPECT_EQ(doll(kLayers[i].onDoll).visible(), bool(before[i])) << kLayers[i].onDoll;
}

INSTANTIATE_TEST_SUITE_P(Groups, GroupTest, testing::ValuesIn(kGroups), caseName<GroupCase>);

// A group the art leaves in disagreement: the first layer decides, and the tap brings the
// others into line with the opposite of it.
struct DisagreeCase {
    const char* name;
    OnTab at;
    std::string button;
    std::vector<std::pair<std::string, bool>> start;  // the first keys the group
};

const DisagreeCase kDisagreeing[] = {
    {"hoodKeyShown", {14, 0}, "hood", {{"cape1", true}, {"cape2", false}, {"cape3", true}}},
    {"capeKeyHidden", {14, 0}, "cape", {{"cape4", false}, {"cape5", true}, {"clasps", true}}},
};

using DisagreeTest = TabTest<DisagreeCase>;

TEST_P(DisagreeTest, TheFirstLayerDecidesAndTheGroupComesBackIntoLine)
{
    const DisagreeCase& c = GetParam();
    for (const auto& [layer, shown] : c.start) doll(layer).setVisible(shown);
    const bool keyShown = c.start.front().second;
    ASSERT_TRUE(tap(c.button));
    for (const auto& [layer, shown] : c.start) EXPECT_EQ(doll(layer).visible(), !keyShown) << layer;
    ASSERT_TRUE(tap(c.button));
    for (const auto& [layer, shown] : c.start) EXPECT_EQ(doll(layer).visible(), keyShown) << layer;
}

INSTANTIATE_TEST_SUITE_P(Groups, DisagreeTest, testing::ValuesIn(kDisagreeing), caseName<DisagreeCase>);

class CapePanel : public AccessoryFixture {
protected:
    CapePanel() : AccessoryFixture(14) {}
    // The layer's doll node and its preview.
    std::vector<stage::Node*> both(const CapeLayer& l) { return {&doll(l.onDoll), &control(l.preview)}; }
};

TEST_F(CapePanel, AnOpacityGoesToEveryLayerWornOrNotButTheClasps)
{
    ASSERT_TRUE(tap("scarf"));  // one group worn, two not
    const double claspsOwn = 0.8;  // as the art may give the clasps
    for (stage::Node* n : both(kLayers[5])) subOf(n, "shapes").setAlpha(claspsOwn);

    ASSERT_TRUE(tap("capeAlpha.#1"));
    const double opacity = control("capeAlpha.#1").alpha();
    ASSERT_LT(opacity, 1);
    for (const CapeLayer& l : kLayers)
        for (stage::Node* n : both(l))
            EXPECT_EQ(subOf(n, "shapes").alpha(), l.onDoll == "clasps" ? claspsOwn : opacity) << l.preview;
}

TEST_F(CapePanel, AColourGoesToEveryLayerAndEachKeepsItsOpacity)
{
    const double claspsOwn = 0.8;
    for (stage::Node* n : both(kLayers[5])) subOf(n, "shapes").setAlpha(claspsOwn);
    ASSERT_TRUE(tap("capeAlpha.#1"));
    const double opacity = control("capeAlpha.#1").alpha();

    ASSERT_TRUE(tap("capeColours.#3"));
    const SwatchColours want = art::accessories::capeColours()[3];
    for (const CapeLayer& l : kLayers)
        for (stage::Node* n : both(l)) {
            const double kept = l.onDoll == "clasps" ? claspsOwn : opacity;
            EXPECT_EQ(subOf(n, "lines").colorTransform(), solid(want.line)) << l.preview;
            EXPECT_EQ(subOf(n, "shapes").colorTransform(), stage::ColorTransform::solid(want.fill, kept)) << l.preview;
        }

    // At full opacity the scarf, put on after the pick, shows the colour.
    ASSERT_TRUE(tap("capeAlpha.#3"));
    ASSERT_TRUE(tap("scarf"));
    auto p = pointShowing("scarf.shapes");
    ASSERT_TRUE(p.has_value());
    EXPECT_TRUE(near(pixelAt(*p), want.fill)) << "at " << p->x << ", " << p->y;
}

TEST_F(CapePanel, OpeningAttachesTheFiveHandlersAndClosingDetachesThem)
{
    const std::vector<std::pair<std::string, std::string>> clicks = {
        {"hood", "hoodClick"},          {"cape", "capeClick"},           {"scarf", "scarfClick"},
        {"capeAlpha.#0", "capeAlphaClick"}, {"capeAlpha.#3", "capeAlphaClick"}, {"capeColours", "capeColoursClick"},
    };
    for (const auto& [path, key] : clicks) EXPECT_TRUE(hasClick(path, key)) << path;
    EXPECT_FALSE(control("capeColours").hasListener(stage::EventType::Press, "startItemSwipe")) << "it does not scroll";
    EXPECT_EQ(h.get<stage::Node>("characters.#top.girl").scaleX(), 2);
    EXPECT_EQ(h.get<stage::Node>("characters.#top.girl").y(), 0);
    ASSERT_TRUE(h.tapNode(kMenu + "nextPanel"));
    for (const auto& [path, key] : clicks) EXPECT_FALSE(hasClick(path, key)) << path;
}

}  // namespace
}  // namespace accessorytest
