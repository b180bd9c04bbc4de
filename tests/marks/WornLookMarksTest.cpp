// The cross says what a second tap does. A skirt, a jacket or an item comes off at the next tap
// only while it wears its preview's look: once the player restyles the previews, the worn piece
// keeps its ring but wears the check, since a tap dresses it in the new look; after that tap it
// wears the cross again, and the tap after takes it off with its ring. A shared-style garment's
// restyle reaches the worn piece too, so its cross stays and the next tap takes it off.
#include <string>

#include "tests/marks/MarksFixture.h"

namespace markstest {
namespace {

struct WornCase {
    const char* name;
    int panel;
    int pieceTab;  // 0: no tabs
    const char* list;
    int child;
    const char* piece;  // the doll piece the preview stands for
    int styleTab;
    const char* strip;  // a colour strip that restyles the previews
    int swatch;
    bool restyleReachesDoll;
};

const WornCase kCases[] = {
    {"skirt", 8, 0, "skirt", 1, "skirt.pleated", 0, "skirtColours", 3, false},
    {"jacket", 9, 2, "jacket", 2, "jacket.jacket2", 2, "jacketColours", 3, false},
    {"item", 11, 2, "items", 4, "shoes.item5", 2, "shoeStuffColours", 2, false},
    {"sleeves", 5, 1, "sleeves", 1, "sleeves.sleeves1", 2, "sleevesColours", 3, true},
};

class WornLookMarksTest : public testing::TestWithParam<WornCase> {
protected:
    void toTab(int tab)
    {
        if (tab > 0) ASSERT_TRUE(f.h.tapNode(host + ".tab" + std::to_string(tab)));
    }
    void tapPreview()
    {
        ASSERT_TRUE(f.h.tapNode(host + "." + preview));
        f.h.tick();
    }
    int lookNow()
    {
        const auto ring = f.ringAround(host, preview);
        return ring ? ring->look : 0;
    }
    bool worn() { return f.node(kGirl + GetParam().piece).visible(); }

    MarksFixture f;
    const std::string host = kMenu + "panels" + std::to_string(GetParam().panel);
    const std::string preview = std::string(GetParam().list) + ".#" + std::to_string(GetParam().child);
};

TEST_P(WornLookMarksTest, TheCrossFollowsWhatTheNextTapDoes)
{
    const WornCase& c = GetParam();
    f.startGame();
    f.openPanel(c.panel);
    toTab(c.pieceTab);
    tapPreview();
    ASSERT_TRUE(worn());
    EXPECT_EQ(lookNow(), assets::marks::kWornLook);

    toTab(c.styleTab);
    ASSERT_TRUE(f.h.tapNode(host + "." + c.strip + ".#" + std::to_string(c.swatch)));
    toTab(c.pieceTab);
    f.h.tick();
    EXPECT_EQ(lookNow(), c.restyleReachesDoll ? assets::marks::kWornLook : assets::marks::kChosenLook);

    if (!c.restyleReachesDoll) {
        tapPreview();  // dresses the piece in the new look
        EXPECT_TRUE(worn());
        EXPECT_EQ(lookNow(), assets::marks::kWornLook);
    }
    tapPreview();
    EXPECT_FALSE(worn());
    EXPECT_EQ(lookNow(), 0) << "no ring once it is off";
}

INSTANTIATE_TEST_SUITE_P(Pieces, WornLookMarksTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace markstest
