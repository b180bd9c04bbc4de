// An alpha row marks the opacity in force. The player taps a button of the row and then a colour
// of the strip beside it: where the colour keeps the opacity (garments, accessories, the hood and
// cape) the ring stays on the button; where a colour brings the fill back to full opacity (the
// draggie palettes) the ring moves to the button of full opacity. And on the draggie panels the
// rings say what the next copy takes: a piece dragged onto the doll wears the ringed colour and
// opacity, and a tab whose pieces were never coloured rings no colour until it is.
#include <string>
#include <vector>

#include "menu/Sampling.h"
#include "stage/Surface.h"
#include "tests/marks/MarksFixture.h"

namespace markstest {
namespace {

struct OpacityCase {
    const char* name;
    int panel;
    int tab;  // 0: no tabs
    const char* alphaRow;
    int button;
    const char* strip;
    int swatch;
    int ringedAfter;  // the button ringed once the colour is picked
};

const OpacityCase kCases[] = {
    {"pantsFill", 7, 2, "pantsAlpha", 2, "pantsColours", 1, 2},
    {"skirtPattern", 8, 0, "skirtPatternsAlpha", 1, "skirtPatternColours", 3, 1},
    {"jacketPattern2", 9, 2, "jacketPatternsAlpha2", 2, "jacketPatternColours2", 1, 2},
    {"shoesZone2", 11, 1, "shoesAlpha2", 1, "shoesColours2", 2, 1},
    {"wings", 12, 1, "wingsAlpha", 0, "wingsColours", 2, 0},
    {"necklace", 13, 3, "necklaceAlpha", 1, "necklaceColours", 4, 1},
    {"cape", 14, 0, "capeAlpha", 1, "capeColours", 3, 1},
    {"fabricDraggies", 15, 1, "draggieAlpha", 1, "draggieColours", 2, 3},
    {"animals", 16, 2, "animalAlpha", 0, "animalColours", 1, 2},
};

class OpacityMarksTest : public testing::TestWithParam<OpacityCase> {};

TEST_P(OpacityMarksTest, TheRowRingsTheOpacityInForce)
{
    const OpacityCase& c = GetParam();
    MarksFixture f;
    f.startGame();
    f.openPanel(c.panel);
    const std::string host = kMenu + "panels" + std::to_string(c.panel);
    if (c.tab > 0) ASSERT_TRUE(f.h.tapNode(host + ".tab" + std::to_string(c.tab)));
    ASSERT_TRUE(f.h.tapNode(host + "." + c.alphaRow + ".#" + std::to_string(c.button)));
    f.h.tick();
    EXPECT_EQ(f.ringedChildren(host, c.alphaRow), std::vector<int>{c.button});

    ASSERT_TRUE(f.h.tapNode(host + "." + c.strip + ".#" + std::to_string(c.swatch)));
    f.h.tick();
    EXPECT_EQ(f.ringedChildren(host, c.alphaRow), std::vector<int>{c.ringedAfter});
    EXPECT_EQ(f.ringedChildren(host, c.strip), std::vector<int>{c.swatch});
}

INSTANTIATE_TEST_SUITE_P(Rows, OpacityMarksTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PaletteMarksTest, TheRingsSayWhatTheNextCopyTakes)
{
    MarksFixture f;
    f.startGame();
    f.openPanel(15);
    const std::string host = kMenu + "panels15";
    ASSERT_TRUE(f.h.tapNode(host + ".tab1"));
    ASSERT_TRUE(f.h.tapNode(host + ".draggieColours.#3"));
    ASSERT_TRUE(f.h.tapNode(host + ".draggieAlpha.#1"));
    f.h.tick();
    ASSERT_EQ(f.ringedChildren(host, "draggieColours"), std::vector<int>{3});
    ASSERT_EQ(f.ringedChildren(host, "draggieAlpha"), std::vector<int>{1});

    // A piece of the open tab with a fill, dragged onto the doll.
    auto& palette = f.h.get<stage::Container>(host + ".draggies");
    int piece = -1;
    for (int i = 0; i < palette.numChildren() && piece < 0; ++i) {
        auto* child = dynamic_cast<stage::Container*>(palette.childAt(i));
        if (child && child->visible() && child->childByName("shapes")) piece = i;
    }
    ASSERT_GE(piece, 0);
    const stage::Point from = f.h.pointOf(host + ".draggies.#" + std::to_string(piece));
    f.h.drag(from.x, from.y, 187, 300);
    auto& placed = f.h.get<stage::Container>(kGirl + "draggieContainer");
    ASSERT_EQ(placed.numChildren(), 1);
    const stage::Node& copy = f.node(kGirl + "draggieContainer.#0.shapes");
    const stage::Rgba ringed = poppet::snapClip(f.node(host + ".draggieColours.#3"))->pixel(0, 0);
    EXPECT_EQ(copy.colorTransform().redOffset, ringed.r);
    EXPECT_EQ(copy.colorTransform().greenOffset, ringed.g);
    EXPECT_EQ(copy.colorTransform().blueOffset, ringed.b);
    EXPECT_DOUBLE_EQ(copy.alpha(), f.node(host + ".draggieAlpha.#1").alpha());

    // The next tab's pieces keep the art's colours: no swatch is theirs until one is picked.
    ASSERT_TRUE(f.h.tapNode(host + ".tab2"));
    f.h.tick();
    EXPECT_TRUE(f.ringedChildren(host, "draggieColours").empty());
    ASSERT_TRUE(f.h.tapNode(host + ".tab1"));
    f.h.tick();
    EXPECT_EQ(f.ringedChildren(host, "draggieColours"), std::vector<int>{3});
}

}  // namespace
}  // namespace markstest
