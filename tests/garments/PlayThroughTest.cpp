// Panels 4 to 10 of the real game, played at 375 x 812 as the player plays them: a piece
// picked, coloured, patterned with patterns 2, 8, 10 and 18, pattern-coloured, faded and
// gilded; then what the doll wears (its layers, and its pixels, which change with each pattern)
// and what the pattern palette shows.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "menu/MenuPanel.h"
#include "stage/Shape.h"
#include "tests/support/GameHarness.h"
#include "tests/support/PanelFixture.h"

namespace garmenttest {
namespace {

using testsupport::kGirlPath;
using testsupport::kMenuPath;

struct Garment {
    const char* name;
    int panel;
    std::string previewsTab, styleTab;  // "" when the panel has none
    std::string preview;                // the preview picked, below the panel
    std::string piece;                  // its doll piece, below the girl
    std::string other, otherPiece;      // a second preview and its piece (per-piece garments)
    bool perPiece;
    std::string stripes, sparkles;      // the first layers of patterns 8 and 10 for this garment
};
void PrintTo(const Garment& g, std::ostream* os) { *os << g.name; }

const std::vector<Garment>& garments()
{
    static const std::vector<Garment> rows = {
        {"tops", 4, "tab1", "tab3", "tops.#3", "tops.#3", "", "", false, "topStripes", "topSparkles"},
        {"sleeves", 5, "tab1", "tab2", "sleeves.#2", "sleeves.#2", "", "", false, "strip", "sparkles"},
        {"tightSleeves", 6, "tab1", "tab2", "tightSleeves.#1", "tightSleeves.#1", "", "", false, "strip", "sparkles"},
        // The doll's pants hold their pairs from index 1.
        {"pants", 7, "tab1", "tab2", "pants.#2", "pants.#3", "", "", false, "pantStripes", "pantsSparkles"},
        {"skirt", 8, "", "", "skirt.#1", "skirt.#1", "skirt.#3", "skirt.#3", true, "skirtStripes", "skirtSparkles"},
        {"jacket", 9, "tab2", "tab2", "jacket.#2", "jacket.#2", "jacket.#3", "jacket.#3", true, "topStripes",
         "topSparkles"},
        {"gloves", 10, "", "", "gloves.#1", "gloves.#1", "", "", false, "strip", "sparkles"},
    };
    return rows;
}

class PlayThroughTest : public testing::TestWithParam<Garment> {
protected:
    void SetUp() override
    {
        h.tick(80);
        ASSERT_TRUE(h.tapNode("titleScreen.playGame"));
        h.tick(2);
        while (menu().currentPanel < GetParam().panel) ASSERT_TRUE(h.tapNode(kMenuPath + "nextPanel"));
    }
    poppet::MenuPanel& menu() { return *poppet::menuOf(h.get<stage::Node>("characters.#top.panels")); }
    bool tap(const std::string& control)
    {
        return h.tapNode(kMenuPath + "panels" + std::to_string(GetParam().panel) + "." + control);
    }
    std::string control(const std::string& ending) { return GetParam().name + ending; }
    stage::Node& piece(const std::string& path) { return h.get<stage::Node>(kGirlPath + GetParam().name + "." + path.substr(path.find('.') + 1)); }
    stage::Node& part(stage::Node& of, const char* name) { return *dynamic_cast<stage::Container&>(of).childByName(name); }
    std::string firstLayerKey(stage::Node& of)
    {
        auto& layer = dynamic_cast<stage::Container&>(part(of, "shapes3"));
        auto* shape = dynamic_cast<stage::Shape*>(layer.childAt(0));
        const stage::BeginFill* fill = shape ? shape->graphics().firstFill() : nullptr;
        auto* bitmap = fill ? std::get_if<stage::BitmapFill>(&fill->fill) : nullptr;
        return bitmap ? bitmap->key : "";
    }
    // The pixels of the display over a node, on a grid.
    std::vector<uint32_t> pixelsOver(stage::Node& node)
    {
        const stage::Rect r = node.boundsIn(&h.stage().root());
        std::vector<uint32_t> pixels;
        for (int j = 1; j < 16; ++j)
            for (int i = 1; i < 16; ++i)
                pixels.push_back(h.pixel(int(r.x + r.width * i / 16), int(r.y + r.height * j / 16)).hex());
        return pixels;
    }

    testsupport::GameHarness h{375, 812};
};

TEST_P(PlayThroughTest, EveryStyleShowsOnTheDollAndThePaletteMirrorsIt)
{
    const Garment& g = GetParam();
    if (!g.previewsTab.empty()) ASSERT_TRUE(tap(g.previewsTab));
    ASSERT_TRUE(tap(g.preview));
    stage::Node& worn = piece(g.piece);
    ASSERT_TRUE(worn.visible());
    if (!g.styleTab.empty()) ASSERT_TRUE(tap(g.styleTab));

    ASSERT_TRUE(tap(control("Colours.#3")));
    const stage::ColorTransform fill = *menu().newColour, line = *menu().newColourLines;
    stage::Node& swatch = h.get<stage::Node>(kMenuPath + "panels" + std::to_string(g.panel) + "." + control("Pattern.pattern5"));
    EXPECT_EQ(part(swatch, "shapes").colorTransform().redOffset, fill.redOffset);
    EXPECT_EQ(part(swatch, "lines").colorTransform(), line);
    // A per-piece garment's worn piece keeps its look until it is picked again.
    stage::Node& styled = g.perPiece ? h.get<stage::Node>(kMenuPath + "panels" + std::to_string(g.panel) + "." + g.preview) : worn;
    EXPECT_EQ(part(styled, "shapes").colorTransform().greenOffset, fill.greenOffset);
    EXPECT_EQ(part(styled, "lines").colorTransform(), line);

    struct PatternStep {
        int pattern;
        std::string first;
        bool second;
    };
    std::vector<uint32_t> before = pixelsOver(styled);
    for (const PatternStep& step : {PatternStep{2, "baroque1", true}, PatternStep{8, g.stripes, false},
                                    PatternStep{10, g.sparkles, true}, PatternStep{18, "catGradient", false}}) {
        SCOPED_TRACE(step.pattern);
        ASSERT_TRUE(tap(control("Pattern.pattern") + std::to_string(step.pattern)));
        EXPECT_EQ(firstLayerKey(styled), step.first);
        EXPECT_TRUE(part(styled, "shapes3").visible());
        EXPECT_EQ(part(styled, "shapes2").visible(), step.second);
        // The garment keeps its colours: the swatches wear them.
        EXPECT_EQ(part(styled, "shapes").colorTransform().blueOffset, fill.blueOffset);
        const std::vector<uint32_t> after = pixelsOver(styled);
        EXPECT_NE(after, before) << "the display does not show the new pattern";
        before = after;
    }

    ASSERT_TRUE(tap(control("PatternColours.#2")));
    const stage::ColorTransform patternColour = *menu().newColour;
    ASSERT_TRUE(tap(control("PatternsAlpha.#1")));
    ASSERT_TRUE(tap(control("Gold")));
    for (stage::Node* n : {&styled, &swatch}) {
        EXPECT_EQ(part(*n, "shapes3").colorTransform().redOffset, patternColour.redOffset);
        EXPECT_DOUBLE_EQ(part(*n, "shapes3").alpha(), h.get<stage::Node>(kMenuPath + "panels" + std::to_string(g.panel) + "." + control("PatternsAlpha.#1")).alpha());
        EXPECT_TRUE(part(*n, "gold").visible());
        EXPECT_EQ(part(*n, "gold").mask(), &part(*n, "shapes3"));
    }
    // The palette's reset brings back its own colours and clears its pattern colours.
    ASSERT_TRUE(tap(control("Pattern.reset")));
    stage::Node& baroque = h.get<stage::Node>(kMenuPath + "panels" + std::to_string(g.panel) + "." + control("Pattern.pattern2"));
    EXPECT_EQ(part(baroque, "shapes").colorTransform(), stage::ColorTransform::solid(stage::Rgba::fromHex(0xFFE17E)));
    EXPECT_EQ(part(baroque, "lines").colorTransform(), stage::ColorTransform::solid(stage::Rgba::fromHex(0xC29554)));
    EXPECT_TRUE(part(swatch, "shapes3").colorTransform().isIdentity());
    if (!g.perPiece) return;
    // A piece picked now is dressed in the previews' look: pattern 18, its colours, gold.
    if (!g.previewsTab.empty() && g.previewsTab != g.styleTab) ASSERT_TRUE(tap(g.previewsTab));
    ASSERT_TRUE(tap(g.other));
    stage::Node& second = piece(g.otherPiece);
    EXPECT_TRUE(second.visible());
    EXPECT_EQ(firstLayerKey(second), "catGradient");
    EXPECT_FALSE(part(second, "shapes2").visible());
    EXPECT_TRUE(part(second, "gold").visible());
    EXPECT_EQ(part(second, "shapes3").colorTransform(), part(styled, "shapes3").colorTransform());
    // The first piece kept the look it was put on in.
    EXPECT_EQ(firstLayerKey(worn), "");
}

INSTANTIATE_TEST_SUITE_P(Garments, PlayThroughTest, testing::ValuesIn(garments()),
                         [](const testing::TestParamInfo<Garment>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace garmenttest
