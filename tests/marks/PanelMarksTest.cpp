// The marks of panels 4 to 16, played as a player would: on a marked control of each panel the
// player taps one child (a preview, a swatch, a palette pattern, an alpha button), and after a
// tick a ring frames that child and no other child of the control, in its look and in the ring's
// rose on the display; a second pick moves the ring, or adds one where several pieces are worn
// at once (skirts, jackets, items); a button that puts something on or switches it on (gold, the
// hood, the cape, the scarf) wears the ring while it is on and loses it at the next tap.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/marks/MarksFixture.h"

namespace markstest {
namespace {

enum class Look { Ring, Check, TakeOff };
enum class Second {
    Moves,  // one choice at a time: the ring follows the second pick
    Adds,   // several worn together: both are ringed
    Ends,   // a button: the second tap switches it off, and its ring goes
};

struct PanelPick {
    const char* name;
    int panel;
    int tab;  // 0: the panel has no tabs
    const char* control;
    int first, second;  // children; -1: the control itself
    Second then;
    Look look;
};

const PanelPick kPicks[] = {
    {"tops", 4, 1, "tops", 3, 7, Second::Moves, Look::Check},
    {"topsBot", 4, 2, "topsBot", 2, 5, Second::Moves, Look::Check},
    {"topsColours", 4, 3, "topsColours", 1, 3, Second::Moves, Look::Ring},
    {"topsPattern", 4, 3, "topsPattern", 4, 11, Second::Moves, Look::Ring},
    {"topsPatternColours", 4, 3, "topsPatternColours", 2, 4, Second::Moves, Look::Ring},
    {"topsPatternsAlpha2", 4, 3, "topsPatternsAlpha2", 2, 1, Second::Moves, Look::Ring},
    {"topsGold", 4, 3, "topsGold", -1, -1, Second::Ends, Look::Ring},
    {"sleeves", 5, 1, "sleeves", 2, 5, Second::Moves, Look::TakeOff},
    {"sleevesAlpha", 5, 2, "sleevesAlpha", 1, 2, Second::Moves, Look::Ring},
    {"tightSleeves", 6, 1, "tightSleeves", 1, 4, Second::Moves, Look::TakeOff},
    {"tightSleevesPatternColours2", 6, 2, "tightSleevesPatternColours2", 3, 0, Second::Moves, Look::Ring},
    {"pants", 7, 1, "pants", 4, 0, Second::Moves, Look::Check},
    {"pantsPatternsAlpha", 7, 2, "pantsPatternsAlpha", 1, 2, Second::Moves, Look::Ring},
    {"skirt", 8, 0, "skirt", 0, 2, Second::Adds, Look::TakeOff},
    {"skirtColours", 8, 0, "skirtColours", 2, 0, Second::Moves, Look::Ring},
    {"skirtPattern", 8, 0, "skirtPattern", 6, 1, Second::Moves, Look::Ring},
    {"collar", 9, 1, "collar", 2, 4, Second::Moves, Look::TakeOff},
    {"collarColours", 9, 1, "collarColours", 5, 12, Second::Moves, Look::Ring},
    {"collarAlpha", 9, 1, "collarAlpha", 1, 3, Second::Moves, Look::Ring},
    {"jacket", 9, 2, "jacket", 1, 3, Second::Adds, Look::TakeOff},
    {"jacketGold", 9, 2, "jacketGold", -1, -1, Second::Ends, Look::Ring},
    {"gloves", 10, 0, "gloves", 1, 3, Second::Moves, Look::TakeOff},
    {"glovesAlpha", 10, 0, "glovesAlpha", 2, 0, Second::Moves, Look::Ring},
    {"shoes", 11, 1, "shoes", 1, 4, Second::Moves, Look::TakeOff},
    {"shoesColours2", 11, 1, "shoesColours2", 3, 1, Second::Moves, Look::Ring},
    {"shoesAlpha2", 11, 1, "shoesAlpha2", 2, 0, Second::Moves, Look::Ring},
    {"items", 11, 2, "items", 2, 8, Second::Adds, Look::TakeOff},
    {"shoeStuffColours", 11, 2, "shoeStuffColours", 1, 3, Second::Moves, Look::Ring},
    {"shoeStuffAlpha", 11, 2, "shoeStuffAlpha", 0, 2, Second::Moves, Look::Ring},
    {"wings", 12, 1, "wings", 2, 4, Second::Moves, Look::TakeOff},
    {"wingsColours2", 12, 1, "wingsColours2", 1, 3, Second::Moves, Look::Ring},
    {"belt", 12, 2, "belt", 1, 3, Second::Moves, Look::TakeOff},
    {"beltAlpha", 12, 2, "beltAlpha", 0, 2, Second::Moves, Look::Ring},
    {"glasses", 12, 3, "glasses", 3, 0, Second::Moves, Look::TakeOff},
    {"glassesColours", 12, 3, "glassesColours", 4, 10, Second::Moves, Look::Ring},
    {"headband", 13, 1, "headband", 1, 4, Second::Moves, Look::TakeOff},
    {"earringColours", 13, 2, "earringColours", 6, 2, Second::Moves, Look::Ring},
    {"necklaceAlpha", 13, 3, "necklaceAlpha", 2, 0, Second::Moves, Look::Ring},
    {"bracelets", 13, 4, "bracelets", 3, 1, Second::Moves, Look::TakeOff},
    {"hood", 14, 0, "hood", -1, -1, Second::Ends, Look::TakeOff},
    {"cape", 14, 0, "cape", -1, -1, Second::Ends, Look::TakeOff},
    {"scarf", 14, 0, "scarf", -1, -1, Second::Ends, Look::TakeOff},
    {"capeColours", 14, 0, "capeColours", 2, 7, Second::Moves, Look::Ring},
    {"capeAlpha", 14, 0, "capeAlpha", 1, 3, Second::Moves, Look::Ring},
    {"draggieColours", 15, 1, "draggieColours", 2, 4, Second::Moves, Look::Ring},
    {"draggieAlpha", 15, 2, "draggieAlpha", 0, 2, Second::Moves, Look::Ring},
    {"animalColours", 16, 1, "animalColours", 2, 0, Second::Moves, Look::Ring},
    {"animalColours2", 16, 3, "animalColours2", 1, 3, Second::Moves, Look::Ring},
    {"animalAlpha2", 16, 2, "animalAlpha2", 1, 0, Second::Moves, Look::Ring},
};

std::string hostOf(int panel) { return kMenu + "panels" + std::to_string(panel); }
std::string childOf(const PanelPick& c, int child)
{
    return child < 0 ? std::string(c.control) : std::string(c.control) + ".#" + std::to_string(child);
}

class PanelMarksTest : public testing::TestWithParam<PanelPick> {
protected:
    void SetUp() override
    {
        f.startGame();
        f.openPanel(GetParam().panel);
        if (GetParam().tab > 0) ASSERT_TRUE(f.h.tapNode(host + ".tab" + std::to_string(GetParam().tab)));
    }
    void pick(int child)
    {
        ASSERT_TRUE(f.h.tapNode(host + "." + childOf(GetParam(), child)));
        f.h.tick();
    }
    std::vector<int> ringed() { return f.ringedChildren(host, GetParam().control); }

    MarksFixture f;
    const std::string host = hostOf(GetParam().panel);
};

TEST_P(PanelMarksTest, TheRingFramesThePickAndFollowsTheNext)
{
    const PanelPick& c = GetParam();
    pick(c.first);
    const auto shown = f.ringAround(host, childOf(c, c.first));
    ASSERT_TRUE(shown) << "no ring around " << childOf(c, c.first);
    EXPECT_EQ(shown->look, c.look == Look::TakeOff ? assets::marks::kWornLook : assets::marks::kChosenLook);
    EXPECT_EQ(shown->badgeShown, c.look != Look::Ring);
    if (c.first >= 0) EXPECT_EQ(ringed(), std::vector<int>{c.first});
    // On the display, in the ring's rose: nothing covers it.
    const stage::Point top = f.ringTop(*shown);
    const stage::Rgba seen = f.h.pixel(int(top.x), int(top.y));
    const stage::Rgba rose = stage::Rgba::fromHex(0xa84d72);
    EXPECT_NEAR(seen.r, rose.r, 40);
    EXPECT_NEAR(seen.g, rose.g, 40);
    EXPECT_NEAR(seen.b, rose.b, 40);

    pick(c.second);
    switch (c.then) {
    case Second::Moves: EXPECT_EQ(ringed(), std::vector<int>{c.second}); break;
    case Second::Adds: EXPECT_EQ(ringed(), (std::vector<int>{std::min(c.first, c.second), std::max(c.first, c.second)})); break;
    case Second::Ends: EXPECT_FALSE(f.ringAround(host, c.control)); break;
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelMarksTest, testing::ValuesIn(kPicks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace markstest
