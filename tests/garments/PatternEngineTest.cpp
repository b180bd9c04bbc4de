// The pattern engine on the fixture's lists: which bitmaps each pattern draws into which list
// (patterns 8 and 10 by the list's group), the repeating smoothed fill at half scale written over
// the first fill only, one bitmap per layer for a whole call, the visibility and gold rules, and
// numbers outside 1 to 18.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "menu/PatternEngine.h"
#include "stage/AssetLibrary.h"
#include "stage/Shape.h"
#include "tests/garments/GarmentFixture.h"

namespace garmenttest {
namespace {

// The drawing of the first child of a piece's pattern layer.
const stage::Shape& drawingOf(stage::Node& piece, std::string_view layer)
{
    // Both casts are to references, so a piece or layer that is no container throws
    // `std::bad_cast`. A missing layer has no such guard: the result of `childByName` is
    // dereferenced as it comes, so callers may only name layers the piece has.
    auto& sub = dynamic_cast<stage::Container&>(*dynamic_cast<stage::Container&>(piece).childByName(layer));
    return dynamic_cast<const stage::Shape&>(*sub.childAt(0));
}

// Null has two causes: the drawing has no fill, or its first fill is of another kind. The range
// test relies on this to recognise pieces that were never patterned. The pointer leads into the
// shape's own drawing, so fetch it again after another `applyPattern`.
const stage::BitmapFill* bitmapFillOf(stage::Node& piece, std::string_view layer)
{
    const stage::BeginFill* fill = drawingOf(piece, layer).graphics().firstFill();
    return fill ? std::get_if<stage::BitmapFill>(&fill->fill) : nullptr;
}

// The name must exist directly below the piece, as the lookup is not checked for null. Returning a
// reference lets the mask checks compare addresses.
stage::Node& part(stage::Node& piece, std::string_view name)
{
    return *dynamic_cast<stage::Container&>(piece).childByName(name);
}

// One row is one `applyPattern` call over a whole list.
struct TableCase {
    const char* name;
    const char* list;  // path from the fixture's root
    int pattern;
    std::string_view first, second;  // second "": `shapes2` hidden
};
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

// Rows that share a pattern number differ only by list: pattern 8 gives `pantStripes` on
// `girl.pants` but `strip` on `girl.tightSleeves`. The first string becomes part of the test's
// name, so it must be unique and hold only letters, digits and underscores.
const TableCase kTable[] = {
    {"baroqueInTwoLayers", "girl.tops", 2, "baroque1", "baroque2"},
    {"biggercubeOnSleevesHidesTheSecondLayer", "girl.sleeves", 3, "biggercube", ""},
    {"chevronOverCatGradient", "panels.panels5.sleeves", 9, "chevron", "catGradient"},
    {"catGradientAlone", "girl.skirt", 18, "catGradient", ""},
    {"stripesOfTheDollsPants", "girl.pants", 8, "pantStripes", ""},
    {"stripesOfThePantsPreviews", "panels.panels7.pants", 8, "pantStripes", ""},
    {"stripesOfTheSkirtPreviews", "panels.panels8.skirt", 8, "skirtStripes", ""},
    {"stripesOfTheDollsJacket", "girl.jacket", 8, "topStripes", ""},
    {"stripesOfTheJacketPreviews", "panels.panels9.jacket", 8, "topStripes", ""},
    {"stripesOfTheLowerTopsPreviews", "panels.panels4.topsBot", 8, "topStripes", ""},
    {"stripesOfTheGlovesPreviews", "panels.panels10.gloves", 8, "strip", ""},
    {"stripesOfTheDollsTightSleeves", "girl.tightSleeves", 8, "strip", ""},
    {"sparklesOfTheSkirtPreviews", "panels.panels8.skirt", 10, "skirtSparkles", "sparkles2"},
    {"sparklesOfTheDollsTops", "girl.tops", 10, "topSparkles", "sparkles2"},
    {"sparklesOfTheDollsPants", "girl.pants", 10, "pantsSparkles", "sparkles2"},
    {"sparklesOfTheDollsGloves", "girl.gloves", 10, "sparkles", "sparkles2"},
};

class PatternTableTest : public testing::TestWithParam<TableCase> {};

TEST_P(PatternTableTest, DrawsThePatternsBitmapsOverTheFirstFillOfEveryPiece)
{
    const TableCase& c = GetParam();
    GarmentFixture f;
    auto& list = dynamic_cast<stage::Container&>(f.node(c.list));
    // The range includes its last index, so a list of four children is passed as 0 to 3.
    const int last = list.numChildren() - 1;
    // This has to be a copy, because the call below changes the drawing in place. It is taken from
    // child 0 alone and compared with every piece, so the pieces of a list must start with equal
    // `shapes3` drawings.
    const stage::GraphicsData before = drawingOf(*list.childAt(0), "shapes3").graphics();

    poppet::applyPattern(f.menu(), c.pattern, list, 0, last);

    stage::AssetLibrary& library = f.host().library();
    for (int i = 0; i <= last; ++i) {
        stage::Node& piece = *list.childAt(i);
        // The range passed above still covers this child, so the engine has to cope with it; only
        // the checks leave it out.
        if (piece.name() == "end") continue;
        SCOPED_TRACE(piece.name());
        EXPECT_TRUE(part(piece, "shapes3").visible());
        const stage::BitmapFill* fill = bitmapFillOf(piece, "shapes3");
        // An ASSERT rather than an EXPECT, since the pointer is dereferenced next; a failure ends
        // the case and leaves the later pieces unchecked.
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(fill->key, c.first);
        // One bitmap for the call: the library's, shared by every piece.
        EXPECT_EQ(fill->bitmap, library.bitmap(std::string(c.first)));
        EXPECT_EQ(fill->matrix, stage::Matrix::scaling(0.5, 0.5));
        EXPECT_EQ(fill->repeat, stage::Repeat::Yes);
        EXPECT_EQ(fill->smoothing, stage::Smoothing::On);
        // Only the first fill changed: the path and the rest of the drawing are the art's.
        const stage::GraphicsData& after = drawingOf(piece, "shapes3").graphics();
        // The sizes must match first: `std::equal` with three iterators reads as many commands
        // from `before` as `after` holds.
        ASSERT_EQ(after.commands.size(), before.commands.size());
        // Starting at index 1 skips the replaced fill, which is expected to be command 0.
        EXPECT_TRUE(std::equal(after.commands.begin() + 1, after.commands.end(), before.commands.begin() + 1));

        EXPECT_EQ(part(piece, "shapes2").visible(), !c.second.empty());
        // A hidden second layer is checked for visibility only; what it may still hold is left
        // open.
        if (!c.second.empty()) {
            const stage::BitmapFill* second = bitmapFillOf(piece, "shapes2");
            ASSERT_NE(second, nullptr);
            EXPECT_EQ(second->key, c.second);
            EXPECT_EQ(second->bitmap, library.bitmap(std::string(c.second)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Patterns, PatternTableTest, testing::ValuesIn(kTable),
                         [](const testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

// The visibility of the pattern layers and gold, from pieces that show pattern 5 with gold.
struct VisibilityCase {
    const char* name;
    int pattern;
    bool gold;
    bool patternShown, goldShown, goldMasked;
    bool drawsAnew;  // false: the stripes drawn before stay
};
void PrintTo(const VisibilityCase& c, std::ostream* os) { *os << c.name; }

// Together the rows separate showing from drawing. Pattern 19 with gold leaves both layers and the
// gold visible, yet the key stays `stripes`; pattern 0 without gold also shows the layers, but
// hides the gold and removes its mask.
const VisibilityCase kVisibility[] = {
    {"noPatternHidesEverything", 1, false, false, false, true, false},
    // Hidden gold keeps the mask it had: pattern 1 only hides.
    {"noPatternHidesGoldWhateverTheFlag", 1, true, false, false, true, false},
    {"aPatternWithGoldShowsItThroughTheFirstLayer", 2, true, true, true, true, true},
    {"aPatternWithoutGoldHidesAndUnmasksIt", 2, false, true, false, false, true},
    {"aNumberAbove18ShowsTheLayersAndDrawsNothing", 19, true, true, true, true, false},
    {"aNumberBelow1ShowsTheLayersAndDrawsNothing", 0, false, true, false, false, false},
};

class PatternVisibilityTest : public testing::TestWithParam<VisibilityCase> {};

TEST_P(PatternVisibilityTest, FollowsTheNumberAndTheGoldFlag)
{
    const VisibilityCase& c = GetParam();
    GarmentFixture f;
    auto& list = dynamic_cast<stage::Container&>(f.node("girl.tops"));
    // This puts `stripes` in the first layer and turns on both layers, the gold and its mask, so
    // each expected false proves that the second call switched something off. Pattern 5 is in no
    // row, so the key tells which call drew last.
    poppet::applyPattern(f.menu(), 5, list, 0, 2, true);

    poppet::applyPattern(f.menu(), c.pattern, list, 0, 2, c.gold);

    for (int i = 0; i <= 2; ++i) {
        stage::Node& piece = *list.childAt(i);
        EXPECT_EQ(part(piece, "shapes3").visible(), c.patternShown);
        EXPECT_EQ(part(piece, "shapes2").visible(), c.patternShown);
        EXPECT_EQ(part(piece, "gold").visible(), c.goldShown);
        // The mask must be the piece's own layer, compared by address; a neighbour's `shapes3`
        // would fail.
        EXPECT_EQ(part(piece, "gold").mask(), c.goldMasked ? &part(piece, "shapes3") : nullptr);
        // Dereferenced without a null check, which relies on the first call having given each
        // piece a bitmap fill.
        EXPECT_EQ(bitmapFillOf(piece, "shapes3")->key, c.drawsAnew ? "baroque1" : "stripes");
    }
}

INSTANTIATE_TEST_SUITE_P(Patterns, PatternVisibilityTest, testing::ValuesIn(kVisibility),
                         [](const testing::TestParamInfo<VisibilityCase>& info) { return std::string(info.param.name); });

TEST(PatternEngineTest, WorksOnThePiecesOfTheRangeOnly)
{
    GarmentFixture f;
    auto& list = dynamic_cast<stage::Container&>(f.node("girl.skirt"));
    // Equal bounds select exactly one piece, here the middle one, leaving a neighbour on either
    // side to show a range that is off by one.
    poppet::applyPattern(f.menu(), 4, list, 1, 1, true);
    EXPECT_EQ(bitmapFillOf(*list.childAt(1), "shapes3")->key, "flowers1");
    EXPECT_TRUE(part(*list.childAt(1), "gold").visible());
    for (int i : {0, 2}) {
        // Null means the neighbour's first fill never became a bitmap.
        EXPECT_EQ(bitmapFillOf(*list.childAt(i), "shapes3"), nullptr);
        EXPECT_FALSE(part(*list.childAt(i), "gold").visible());
    }
}

TEST(PatternEngineTest, ThePatternOfASwatchIsTheNumberInItsName)
{
    struct Case {
        std::string_view name;
        int number;
    };
    // The whole rest of the name must be a number: `pattern07` gives 7, while `pattern7b` gives 0
    // instead of stopping at the 7. A name without a number also gives 0, which lies outside the
    // drawable patterns.
    for (const Case& c : {Case{"pattern1", 1}, Case{"pattern7", 7}, Case{"pattern18", 18}, Case{"pattern07", 7},
                          Case{"pattern", 0}, Case{"reset", 0}, Case{"pattern7b", 0}}) {
        EXPECT_EQ(poppet::patternNumberOf(c.name), c.number) << c.name;
    }
}

}  // namespace
}  // namespace garmenttest
