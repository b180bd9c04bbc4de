// The piece picks of the garment family, played on the fixture: which doll pieces show and
// which previews are highlighted after each tap, for every kind of pick; the per-piece garments'
// look tests and partners; the first-piece fallback of the sleeves; pants' child 0.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/garments/GarmentFixture.h"

namespace garmenttest {
namespace {

constexpr double H = 0.5;  // a highlighted preview

struct Step {
    std::string tap;  // a control of the panel
    std::vector<bool> shown;        // the doll list's children
    std::vector<double> opacities;  // the preview list's children
};

struct PickCase {
    const char* name;
    int panel;
    std::string previews;  // below the panel
    std::string doll;      // below the girl
    std::vector<Step> steps;
};
void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

const std::vector<PickCase>& pickCases()
{
    static const std::vector<PickCase> cases = {
        // Tops: alone and highlighted; picking the worn top again keeps it; no way to take it off.
        {"topsByIndexWithoutTakingOff", 4, "tops", "tops",
         {{"tops.#0", {1, 0, 0}, {H, 1, 1}}, {"tops.#0", {1, 0, 0}, {H, 1, 1}}, {"tops.#2", {0, 0, 1}, {1, 1, H}}}},
        // The lower parts are a list of their own: a top stays while one is picked.
        {"lowerTopsAlone", 4, "topsBot", "topsBot",
         {{"tab2", {0, 0}, {1, 1}}, {"topsBot.#1", {0, 1}, {1, H}}, {"topsBot.#0", {1, 0}, {H, 1}}}},
        {"theTopStaysWhenALowerPartIsPicked", 4, "tops", "tops",
         {{"tops.#1", {0, 1, 0}, {1, H, 1}}, {"tab2", {0, 1, 0}, {1, H, 1}}, {"topsBot.#1", {0, 1, 0}, {1, H, 1}}}},
        // Sleeves: a second click on the worn sleeve takes it off; another swaps it.
        {"sleevesComeOffAndSwap", 5, "sleeves", "sleeves",
         {{"sleeves.#1", {0, 1, 0}, {1, H, 1}}, {"sleeves.#1", {0, 0, 0}, {1, 1, 1}},
          {"sleeves.#1", {0, 1, 0}, {1, H, 1}}, {"sleeves.#2", {0, 0, 1}, {1, 1, H}}}},
        // Pants: by name, no highlight, never off; child 0 is not a pair and stays shown.
        {"pantsByNameNeverOff", 7, "pants", "pants",
         {{"pants.#0", {1, 1, 0, 0}, {1, 1, 1}}, {"pants.#0", {1, 1, 0, 0}, {1, 1, 1}},
          {"pants.#2", {1, 0, 0, 1}, {1, 1, 1}}}},
        // Gloves: a toggle by index, no highlight.
        {"glovesToggle", 10, "gloves", "gloves",
         {{"gloves.#1", {0, 1, 0}, {1, 1, 1}}, {"gloves.#1", {0, 0, 0}, {1, 1, 1}},
          {"gloves.#0", {1, 0, 0}, {1, 1, 1}}, {"gloves.#2", {0, 0, 1}, {1, 1, 1}}}},
        // Skirts: worn together, each comes off when picked again in the same look.
        {"skirtsTogether", 8, "skirt", "skirt",
         {{"skirt.#0", {1, 0, 0}, {H, 1, 1, 1}}, {"skirt.#1", {1, 1, 0}, {H, H, 1, 1}},
          {"skirt.#0", {0, 1, 0}, {1, H, 1, 1}}}},
        {"jacketsTogether", 9, "jacket", "jacket",
         {{"tab2", {0, 0, 0}, {1, 1, 1, 1}}, {"jacket.#0", {1, 0, 0}, {H, 1, 1, 1}},
          {"jacket.#2", {1, 0, 1}, {H, 1, H, 1}}, {"jacket.#2", {1, 0, 0}, {H, 1, 1, 1}}}},
    };
    return cases;
}

class PiecePickTest : public testing::TestWithParam<PickCase> {};

TEST_P(PiecePickTest, ShowsAndHighlightsAsItsKindSays)
{
    const PickCase& c = GetParam();
    GarmentFixture f;
    f.openPanel(c.panel);
    for (const Step& step : c.steps) {
        SCOPED_TRACE(step.tap);
        ASSERT_TRUE(f.tap(c.panel, step.tap));
        EXPECT_EQ(shownOf(f.doll(c.doll)), step.shown);
        EXPECT_EQ(opacitiesOf(f.panelNode(c.panel, c.previews)), step.opacities);
    }
}

INSTANTIATE_TEST_SUITE_P(Garments, PiecePickTest, testing::ValuesIn(pickCases()),
                         [](const testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

// The release that ends a swipe of a preview strip neither puts a piece on nor takes one off.
TEST(PiecePickTest, TheReleaseOfASwipeOfAPreviewStripPicksNothing)
{
    for (const auto& [panel, list] : {std::pair{8, "skirt"}, std::pair{9, "jacket"}}) {
        SCOPED_TRACE(list);
        GarmentFixture f;
        f.openPanel(panel);
        if (panel == 9) ASSERT_TRUE(f.tap(9, "tab2"));
        f.swipe(panel, list, 40);
        EXPECT_EQ(shownOf(f.doll(list)), (std::vector<bool>{0, 0, 0}));
        ASSERT_TRUE(f.tap(panel, std::string(list) + ".#1"));
        EXPECT_EQ(shownOf(f.doll(list)), (std::vector<bool>{0, 1, 0}));
    }
}

// A skirt is put on in its preview's look with the pattern the previews show; its partner takes
// its outline and fill and comes and goes with it.
TEST(SkirtTest, APickDressesThePieceAndItsPartnerInThePreviewsLook)
{
    GarmentFixture f;
    f.openPanel(8);
    ASSERT_TRUE(f.tap(8, "skirtColours.#1"));
    ASSERT_TRUE(f.tap(8, "skirtGold"));
    ASSERT_TRUE(f.tap(8, "skirtPattern.pattern2"));
    ASSERT_TRUE(f.tap(8, "skirt.#2"));  // the tutu

    stage::Node& tutu = f.doll("skirt.tutu");
    stage::Node& partner = f.doll("skirt2.tutu2");
    EXPECT_TRUE(tutu.visible());
    EXPECT_TRUE(partner.visible());
    for (stage::Node* piece : {&tutu, &partner}) {
        EXPECT_EQ(tintOf(partOf(*piece, "shapes")), int(swatchFill(1).hex()));
        EXPECT_EQ(tintOf(partOf(*piece, "lines")), int(swatchLine(1).hex()));
    }
    EXPECT_TRUE(partOf(tutu, "shapes3").visible());
    EXPECT_TRUE(partOf(tutu, "gold").visible());
    EXPECT_EQ(partOf(tutu, "gold").mask(), &partOf(tutu, "shapes3"));
    // Only the picked skirt took the pattern.
    EXPECT_FALSE(partOf(f.doll("skirt.mini"), "shapes3").visible());

    ASSERT_TRUE(f.tap(8, "skirt.#2"));
    EXPECT_FALSE(tutu.visible());
    EXPECT_FALSE(partner.visible());
    // A skirt without a partner comes and goes alone.
    ASSERT_TRUE(f.tap(8, "skirt.#0"));
    EXPECT_TRUE(f.doll("skirt.mini").visible());
    EXPECT_FALSE(partner.visible());
}

// What the per-piece look tests see: a restyle of the previews that they see dresses the worn
// piece anew and keeps it on; one they do not see lets the next click take it off.
struct LookCase {
    const char* name;
    int panel;
    std::vector<std::string> prelude;  // taps before the first click on the preview
    std::string piece;                 // the preview, and the doll piece of its name
    std::string dollPiece;
    std::string restyle;               // the tap between the first and the second click
    bool secondClickKeepsItOn;
};
void PrintTo(const LookCase& c, std::ostream* os) { *os << c.name; }

const std::vector<LookCase>& lookCases()
{
    static const std::vector<LookCase> cases = {
        {"skirtSeesAFillColour", 8, {}, "skirt.#0", "skirt.mini", "skirtColours.#2", true},
        {"skirtSeesASecondPatternColour", 8, {}, "skirt.#0", "skirt.mini", "skirtPatternColours2.#1", true},
        {"skirtSeesAPatternOpacity", 8, {}, "skirt.#0", "skirt.mini", "skirtPatternsAlpha.#2", true},
        {"skirtSeesThePatternLayersShow", 8, {"skirtColours.#0"}, "skirt.#0", "skirt.mini", "skirtPattern.pattern3", true},
        // From one two-bitmap pattern to another, the swatches in the garment's colours.
        {"skirtDoesNotSeeWhichPatternIsDrawn", 8, {"skirtColours.#0", "skirtPattern.pattern2"}, "skirt.#0",
         "skirt.mini", "skirtPattern.pattern4", false},
        {"skirtDoesNotSeeGold", 8, {}, "skirt.#0", "skirt.mini", "skirtGold", false},
        {"jacketSeesALineColour", 9, {"tab2"}, "jacket.#1", "jacket.jacket1", "jacketColours.#2", true},
        {"jacketSeesAFillOpacity", 9, {"tab2"}, "jacket.#1", "jacket.jacket1", "jacketAlpha.#1", true},
        {"jacketDoesNotSeePatternColours", 9, {"tab2"}, "jacket.#1", "jacket.jacket1", "jacketPatternColours.#0", false},
        {"jacketDoesNotSeeThePattern", 9, {"tab2", "jacketColours.#0"}, "jacket.#1", "jacket.jacket1",
         "jacketPattern.pattern3", false},
    };
    return cases;
}

class LookTestTest : public testing::TestWithParam<LookCase> {};

TEST_P(LookTestTest, DecidesWhetherASecondClickRestylesOrTakesOff)
{
    const LookCase& c = GetParam();
    GarmentFixture f;
    f.openPanel(c.panel);
    for (const std::string& tap : c.prelude) ASSERT_TRUE(f.tap(c.panel, tap));
    ASSERT_TRUE(f.tap(c.panel, c.piece));
    stage::Node& piece = f.doll(c.dollPiece);
    const stage::ColorTransform before = partOf(piece, "shapes").colorTransform();
    ASSERT_TRUE(f.tap(c.panel, c.restyle));
    // The worn piece keeps its look while only the previews change.
    EXPECT_EQ(partOf(piece, "shapes").colorTransform(), before);

    ASSERT_TRUE(f.tap(c.panel, c.piece));
    EXPECT_EQ(piece.visible(), c.secondClickKeepsItOn);
    if (!c.secondClickKeepsItOn) return;
    stage::Node& preview = f.panelNode(c.panel, c.piece);
    for (const char* part : {"lines", "shapes", "shapes2", "shapes3"})
        EXPECT_EQ(partOf(piece, part).colorTransform(), partOf(preview, part).colorTransform()) << part;
    EXPECT_DOUBLE_EQ(preview.alpha(), H);
    // Now alike: the next click takes it off.
    ASSERT_TRUE(f.tap(c.panel, c.piece));
    EXPECT_FALSE(piece.visible());
    EXPECT_DOUBLE_EQ(preview.alpha(), 1);
}

INSTANTIATE_TEST_SUITE_P(Garments, LookTestTest, testing::ValuesIn(lookCases()),
                         [](const testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

// With no sleeve worn, a pattern pick, a garment alpha or a garment colour first puts the first
// sleeve on, unhighlighted; pattern colours, pattern alphas and gold leave it off.
struct FallbackCase {
    const char* name;
    std::string tap;
    bool putsOn;
};
void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.name; }

const FallbackCase kFallbacks[] = {
    {"patternPick", "sleevesPattern.pattern2", true},
    {"garmentAlpha", "sleevesAlpha.#1", true},
    {"garmentColour", "sleevesColours.#1", true},
    {"patternColour", "sleevesPatternColours.#1", false},
    {"patternColour2", "sleevesPatternColours2.#1", false},
    {"patternAlpha", "sleevesPatternsAlpha.#1", false},
    {"gold", "sleevesGold", false},
};

class FallbackTest : public testing::TestWithParam<FallbackCase> {};

TEST_P(FallbackTest, PutsTheFirstSleeveOnOnlyForTheFillAndThePattern)
{
    GarmentFixture f;
    f.openPanel(5);
    ASSERT_TRUE(f.tap(5, "tab2"));
    ASSERT_TRUE(f.tap(5, GetParam().tap));
    EXPECT_EQ(shownOf(f.doll("sleeves")), (std::vector<bool>{GetParam().putsOn, 0, 0}));
    EXPECT_EQ(opacitiesOf(f.panelNode(5, "sleeves")), (std::vector<double>{1, 1, 1}));
    // The tight sleeves are a garment of their own.
    EXPECT_EQ(shownOf(f.doll("tightSleeves")), (std::vector<bool>{0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Sleeves, FallbackTest, testing::ValuesIn(kFallbacks),
                         [](const testing::TestParamInfo<FallbackCase>& info) { return std::string(info.param.name); });

// A fill opacity chosen on the sleeves' alpha row survives a later colour and a later pattern.
TEST(FallbackTest, ASleevesFillOpacitySurvivesColourAndPattern)
{
    GarmentFixture f;
    f.openPanel(5);
    ASSERT_TRUE(f.tap(5, "tab2"));
    ASSERT_TRUE(f.tap(5, "sleevesAlpha.#2"));
    ASSERT_TRUE(f.tap(5, "sleevesColours.#0"));
    ASSERT_TRUE(f.tap(5, "sleevesPattern.pattern3"));
    for (const std::string& path : {"girl.sleeves.#0", "panels.panels5.sleeves.#1", "panels.panels5.sleevesPattern.#2"}) {
        EXPECT_DOUBLE_EQ(partOf(f.node(path), "shapes").alpha(), kAlphaSteps[2]) << path;
        EXPECT_EQ(tintOf(partOf(f.node(path), "shapes")), int(swatchFill(0).hex())) << path;
    }
}

// No handler of panel 7 touches child 0 of the doll's pants, which is no pair of pants.
TEST(PantsTest, ChildZeroIsUntouchedByEveryRule)
{
    GarmentFixture f;
    f.openPanel(7);
    stage::Node& base = f.doll("pants.#0");
    auto look = [&] {
        std::vector<std::pair<stage::ColorTransform, bool>> parts;
        for (const char* part : {"lines", "shapes", "shapes2", "shapes3", "gold"})
            parts.push_back({partOf(base, part).colorTransform(), partOf(base, part).visible()});
        return parts;
    };
    const auto before = look();
    ASSERT_TRUE(f.tap(7, "tab2"));
    for (const char* tap : {"pantsColours.#1", "pantsAlpha.#1", "pantsPatternColours.#2", "pantsGold",
                            "pantsPattern.pattern2", "pantsPatternsAlpha.#2"})
        ASSERT_TRUE(f.tap(7, tap));
    EXPECT_EQ(look(), before);
    EXPECT_EQ(partOf(base, "gold").mask(), nullptr);
    // The pairs wear it all, shown or not.
    stage::Node& pair = f.doll("pants.pants3");
    EXPECT_EQ(tintOf(partOf(pair, "shapes")), int(swatchFill(1).hex()));
    EXPECT_DOUBLE_EQ(partOf(pair, "shapes").alpha(), kAlphaSteps[1]);
    EXPECT_TRUE(partOf(pair, "gold").visible());
}

}  // namespace
}  // namespace garmenttest
