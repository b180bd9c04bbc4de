// The rings follow the look however it was dealt: after the initial look, after randomize and
// after chaos (each on a few seeds), the face panel rings the doll's brows, eyes and lips among
// the previews and her skin and lip colours on their strip and palette, and the hair panel rings
// the worn hairstyle and fringe, or none while it is off. And the toggle says itself: the worn
// hairstyle wears the cross, a second tap takes it off with its ring, a third brings both back.
#include <set>
#include <string>
#include <vector>

#include "menu/Sampling.h"
#include "stage/Surface.h"
#include "tests/marks/MarksFixture.h"

namespace markstest {
namespace {

const std::string kFace = kMenu + "panels1";
const std::string kHair = kMenu + "panels2";

struct DealCase {
    const char* name;
    const char* button;  // "" = the initial look
    uint64_t seed;
};

const DealCase kDeals[] = {
    {"initialLookSeed3", "", 3},   {"initialLookSeed11", "", 11}, {"randomizeSeed3", "randomize", 3},
    {"randomizeSeed8", "randomize", 8}, {"chaosSeed5", "chaos", 5}, {"chaosSeed12", "chaos", 12},
};

class LookMarksTest : public testing::TestWithParam<DealCase> {
protected:
    LookMarksTest() : f(375, 812, GetParam().seed) {}

    int frameOf(const std::string& dollPath) { return f.h.get<stage::Clip>(kGirl + dollPath).currentFrame(); }
    bool shown(const std::string& dollPath) { return f.node(kGirl + dollPath).visible(); }

    // The swatches of a strip whose fill is the doll layer's colour, as the game samples them.
    std::vector<int> swatchesOfColour(const std::string& strip, const std::string& dollPath)
    {
        const stage::ColorTransform& tint = f.node(kGirl + dollPath).colorTransform();
        std::vector<int> out;
        auto& list = f.h.get<stage::Container>(strip);
        for (int i = 0; i < list.numChildren(); ++i) {
            const stage::Rgba fill = poppet::snapClip(*list.childAt(i))->pixel(0, 0);
            if (fill.r == tint.redOffset && fill.g == tint.greenOffset && fill.b == tint.blueOffset) out.push_back(i);
        }
        return out;
    }

    MarksFixture f;
};

TEST_P(LookMarksTest, TheRingsShowTheDollsLook)
{
    f.startGame();
    if (*GetParam().button) {
        ASSERT_TRUE(f.h.tapNode(kFace + "." + GetParam().button));
        f.h.tick();
    }
    EXPECT_EQ(f.ringedChildren(kFace, "brows"), std::vector<int>{frameOf("body.brows") - 1});
    EXPECT_EQ(f.ringedChildren(kFace, "eyes"), std::vector<int>{frameOf("body.eyes.lines") - 1});
    const auto skins = swatchesOfColour(kFace + ".skinColours", "body.shapes");
    ASSERT_FALSE(skins.empty()) << "the skin is dealt from its strip";
    EXPECT_EQ(f.ringedChildren(kFace, "skinColours"), skins);

    ASSERT_TRUE(f.h.tapNode(kFace + ".tab3"));
    f.h.tick();
    EXPECT_EQ(f.ringedChildren(kFace, "lips"), std::vector<int>{frameOf("body.lips.lines") - 1});
    const auto lips = swatchesOfColour(kFace + ".lipsColours", "body.lips.colours");
    ASSERT_FALSE(lips.empty()) << "the lips are dealt from their palette";
    EXPECT_EQ(f.ringedChildren(kFace, "lipsColours"), lips);

    ASSERT_TRUE(f.h.tapNode(kMenu + "nextPanel"));
    ASSERT_TRUE(f.h.tapNode(kHair + ".tab3"));
    f.h.tick();
    const std::vector<int> hair = shown("hair") ? std::vector<int>{frameOf("hair.lines") - 1} : std::vector<int>{};
    EXPECT_EQ(f.ringedChildren(kHair, "hair"), hair);
    ASSERT_TRUE(f.h.tapNode(kHair + ".tab1"));
    f.h.tick();
    const std::vector<int> bangs = shown("bangs") ? std::vector<int>{frameOf("bangs.lines") - 1} : std::vector<int>{};
    EXPECT_EQ(f.ringedChildren(kHair, "bangs"), bangs);
}

INSTANTIATE_TEST_SUITE_P(Deals, LookMarksTest, testing::ValuesIn(kDeals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ToggleMarkTest, TheWornHairstyleSaysASecondTapTakesItOff)
{
    MarksFixture f;
    f.startGame();
    ASSERT_TRUE(f.h.tapNode(kMenu + "nextPanel"));
    ASSERT_TRUE(f.h.tapNode(kHair + ".tab3"));
    ASSERT_TRUE(f.h.tapNode(kHair + ".hair.#2"));
    f.h.tick();
    const std::string worn = "hair.#2";
    auto ring = f.ringAround(kHair, worn);
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->look, assets::marks::kWornLook);
    EXPECT_TRUE(ring->badgeShown);

    ASSERT_TRUE(f.h.tapNode(kHair + "." + worn));
    f.h.tick();
    EXPECT_FALSE(f.node(kGirl + "hair").visible());
    EXPECT_TRUE(f.ringedChildren(kHair, "hair").empty());

    ASSERT_TRUE(f.h.tapNode(kHair + "." + worn));
    f.h.tick();
    EXPECT_TRUE(f.node(kGirl + "hair").visible());
    EXPECT_EQ(f.ringedChildren(kHair, "hair"), std::vector<int>{2});
}

}  // namespace
}  // namespace markstest
