// The garment family's style rules, played on the fixture: colour picks over the walk of a
// shared-style and of a per-piece garment (and nothing else), the velocity guard on the colour
// strips, gold, the pattern pick handing the swatch's style to the garment, and the opacities
// that survive later picks.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/garments/GarmentFixture.h"

namespace garmenttest {
namespace {

// Every piece of a walk, by the paths of its lists below the fixture's root.
std::vector<stage::Node*> piecesOf(GarmentFixture& f, const std::vector<std::string>& lists, bool allButLast = false)
{
    std::vector<stage::Node*> pieces;
    for (const std::string& path : lists) {
        auto& list = dynamic_cast<stage::Container&>(f.node(path));
        const int count = list.numChildren() - (allButLast ? 1 : 0);
        for (int i = 0; i < count; ++i) pieces.push_back(list.childAt(i));
    }
    return pieces;
}

struct Garment {
    const char* name;
    int panel;
    const char* styleTab;  // "" when the panel has none
    const char* prefix;    // the garment's control names start with it
    std::vector<std::string> walked;    // lists of pieces every style rule restyles
    std::string swatches;               // the palette (its last child is `reset`)
    std::vector<std::string> untouched; // lists no rule of this garment touches
};
void PrintTo(const Garment& c, std::ostream* os) { *os << c.name; }

const std::vector<Garment>& garments()
{
    static const std::vector<Garment> rows = {
        {"tops", 4, "tab3", "tops",
         {"girl.tops", "girl.topsBot", "panels.panels4.tops", "panels.panels4.topsBot"},
         "panels.panels4.topsPattern", {"girl.sleeves", "girl.skirt"}},
        {"sleeves", 5, "tab2", "sleeves", {"girl.sleeves", "panels.panels5.sleeves"}, "panels.panels5.sleevesPattern",
         {"girl.tightSleeves", "panels.panels6.tightSleeves"}},
        // Per-piece: the doll is never in the walk.
        {"skirt", 8, "", "skirt", {"panels.panels8.skirt"}, "panels.panels8.skirtPattern", {"girl.skirt", "girl.pants"}},
        {"gloves", 10, "", "gloves", {"girl.gloves", "panels.panels10.gloves"}, "panels.panels10.glovesPattern",
         {"girl.jacket"}},
    };
    return rows;
}

class StyleRuleTest : public testing::TestWithParam<Garment> {
protected:
    void open()
    {
        f.openPanel(GetParam().panel);
        if (*GetParam().styleTab) ASSERT_TRUE(f.tap(GetParam().panel, GetParam().styleTab));
    }
    std::string control(const std::string& ending) { return GetParam().prefix + ending; }
    // The walk's pieces: a preview strip's last child is no preview.
    std::vector<stage::Node*> walk()
    {
        std::vector<stage::Node*> pieces;
        for (const std::string& list : GetParam().walked)
            for (stage::Node* piece : piecesOf(f, {list}, list == "panels.panels8.skirt")) pieces.push_back(piece);
        for (stage::Node* swatch : piecesOf(f, {GetParam().swatches}, true)) pieces.push_back(swatch);
        return pieces;
    }
    std::vector<stage::Node*> untouched() { return piecesOf(f, GetParam().untouched); }

    GarmentFixture f;
};

TEST_P(StyleRuleTest, AGarmentColourRestylesTheWalkAndNothingElse)
{
    open();
    ASSERT_TRUE(f.tap(GetParam().panel, control("Colours.#1")));
    for (stage::Node* piece : walk()) {
        SCOPED_TRACE(piece->name());
        EXPECT_EQ(tintOf(partOf(*piece, "lines")), int(swatchLine(1).hex()));
        EXPECT_EQ(tintOf(partOf(*piece, "shapes")), int(swatchFill(1).hex()));
    }
    for (stage::Node* piece : untouched()) {
        SCOPED_TRACE(piece->name());
        EXPECT_TRUE(partOf(*piece, "shapes").colorTransform().isIdentity());
    }
    // The palette's last child is its reset, never a swatch.
    EXPECT_TRUE(partOf(f.node(GetParam().swatches + ".reset"), "shapes").colorTransform().isIdentity());
}

TEST_P(StyleRuleTest, PatternColoursAndAlphasRestyleTheirLayerKeepingItsOpacity)
{
    open();
    ASSERT_TRUE(f.tap(GetParam().panel, control("PatternsAlpha2.#2")));    // 0.25
    ASSERT_TRUE(f.tap(GetParam().panel, control("PatternColours2.#0")));
    ASSERT_TRUE(f.tap(GetParam().panel, control("PatternsAlpha.#1")));     // 0.5
    ASSERT_TRUE(f.tap(GetParam().panel, control("PatternColours.#2")));
    for (stage::Node* piece : walk()) {
        SCOPED_TRACE(piece->name());
        EXPECT_EQ(tintOf(partOf(*piece, "shapes2")), int(swatchFill(0).hex()));
        EXPECT_DOUBLE_EQ(partOf(*piece, "shapes2").alpha(), kAlphaSteps[2]);
        EXPECT_EQ(tintOf(partOf(*piece, "shapes3")), int(swatchFill(2).hex()));
        EXPECT_DOUBLE_EQ(partOf(*piece, "shapes3").alpha(), kAlphaSteps[1]);
    }
    for (stage::Node* piece : untouched()) EXPECT_TRUE(partOf(*piece, "shapes3").colorTransform().isIdentity());
}

// The click that ends a swipe of a colour strip picks nothing; a tap picks, even while a strip
// still coasts (the press stops it).
TEST_P(StyleRuleTest, TheReleaseOfASwipePicksNothingATapPicks)
{
    open();
    for (const char* strip : {"Colours", "PatternColours", "PatternColours2"}) {
        SCOPED_TRACE(strip);
        const std::string layer = std::string(strip) == "Colours" ? "shapes" : std::string(strip) == "PatternColours" ? "shapes3" : "shapes2";
        stage::Node& first = partOf(*walk().front(), layer);
        const stage::ColorTransform before = first.colorTransform();
        stage::Node& worn = *walk().front()->parent();
        const std::vector<bool> shownBefore = shownOf(worn);
        f.swipe(GetParam().panel, control(strip), 45);
        EXPECT_EQ(first.colorTransform(), before);
        EXPECT_EQ(shownOf(worn), shownBefore);  // no fallback either
        ASSERT_TRUE(f.tap(GetParam().panel, control(std::string(strip) + ".#0")));
        EXPECT_EQ(tintOf(first), int(swatchFill(0).hex()));
    }
}

// Gold is shown only over a pattern, always through the first pattern layer; the swatches show
// it whatever the pattern; a first pattern colour takes it off everywhere.
TEST_P(StyleRuleTest, GoldFollowsThePatternAndAFirstPatternColourTakesItOff)
{
    open();
    const int panel = GetParam().panel;
    const std::vector<stage::Node*> swatches = piecesOf(f, {GetParam().swatches}, true);
    auto isSwatch = [&](stage::Node* n) { return std::find(swatches.begin(), swatches.end(), n) != swatches.end(); };

    ASSERT_TRUE(f.tap(panel, control("Gold")));  // pattern 1
    for (stage::Node* piece : walk()) {
        SCOPED_TRACE(piece->name());
        EXPECT_EQ(partOf(*piece, "gold").visible(), isSwatch(piece));
        EXPECT_EQ(partOf(*piece, "gold").mask(), &partOf(*piece, "shapes3"));
    }
    ASSERT_TRUE(f.tap(panel, control("Pattern.pattern2")));
    for (stage::Node* piece : walk()) {
        SCOPED_TRACE(piece->name());
        EXPECT_TRUE(partOf(*piece, "gold").visible());
        EXPECT_EQ(partOf(*piece, "gold").mask(), &partOf(*piece, "shapes3"));
    }
    ASSERT_TRUE(f.tap(panel, control("PatternColours.#1")));
    for (stage::Node* piece : walk()) {
        SCOPED_TRACE(piece->name());
        EXPECT_FALSE(partOf(*piece, "gold").visible());
        EXPECT_EQ(partOf(*piece, "gold").mask(), nullptr);
    }
    // The flag is off: the next click on the gold button switches it on at once.
    ASSERT_TRUE(f.tap(panel, control("Gold")));
    for (stage::Node* piece : walk()) EXPECT_TRUE(partOf(*piece, "gold").visible());
    ASSERT_TRUE(f.tap(panel, control("Gold")));
    for (stage::Node* piece : walk()) EXPECT_FALSE(partOf(*piece, "gold").visible());
}

// Until the first garment colour the palette's own swatch colours come with a pattern (pattern 1
// brings the art's untinted colours); after it every swatch wears the garment's colours, and a
// pattern alpha chosen before a pattern pick stays in force after it.
TEST_P(StyleRuleTest, APatternPickHandsTheSwatchsStyleToTheGarment)
{
    open();
    const int panel = GetParam().panel;
    const std::vector<stage::Node*> pieces = walk();
    stage::Node& piece = *pieces.front();

    ASSERT_TRUE(f.tap(panel, control("Pattern.pattern2")));
    EXPECT_EQ(tintOf(partOf(piece, "shapes")), 0xFFE17E);
    EXPECT_EQ(tintOf(partOf(piece, "lines")), 0xC29554);
    EXPECT_TRUE(partOf(piece, "shapes3").visible());
    ASSERT_TRUE(f.tap(panel, control("Pattern.pattern1")));
    EXPECT_TRUE(partOf(piece, "shapes").colorTransform().isIdentity());
    EXPECT_FALSE(partOf(piece, "shapes3").visible());

    ASSERT_TRUE(f.tap(panel, control("Colours.#2")));
    ASSERT_TRUE(f.tap(panel, control("PatternsAlpha.#1")));
    ASSERT_TRUE(f.tap(panel, control("Pattern.pattern3")));
    for (stage::Node* p : walk()) {
        SCOPED_TRACE(p->name());
        EXPECT_EQ(tintOf(partOf(*p, "shapes")), int(swatchFill(2).hex()));
        EXPECT_EQ(tintOf(partOf(*p, "lines")), int(swatchLine(2).hex()));
        EXPECT_DOUBLE_EQ(partOf(*p, "shapes3").alpha(), kAlphaSteps[1]);
    }

    // The palette's reset brings its own colours back; the garment changes at the next pick.
    ASSERT_TRUE(f.tap(panel, control("Pattern.reset")));
    EXPECT_EQ(tintOf(partOf(piece, "shapes")), int(swatchFill(2).hex()));
    stage::Node& swatch2 = f.node(GetParam().swatches + ".pattern2");
    EXPECT_EQ(tintOf(partOf(swatch2, "shapes")), 0xFFE17E);
    EXPECT_TRUE(partOf(swatch2, "shapes3").colorTransform().isIdentity());
    ASSERT_TRUE(f.tap(panel, control("Pattern.pattern2")));
    EXPECT_EQ(tintOf(partOf(piece, "shapes")), 0xFFE17E);
}

INSTANTIATE_TEST_SUITE_P(Garments, StyleRuleTest, testing::ValuesIn(garments()),
                         [](const testing::TestParamInfo<Garment>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace garmenttest
