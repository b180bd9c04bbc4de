// A pick moves the ring: on every marked control of the face panel, the hair panel and the scene
// bar, the player taps one child (or the off button) and after one tick a ring frames exactly
// that child, in the look its list asks for (a check for a pick, a cross where a second tap
// takes the choice off, a bare ring on a swatch), and shows on the display in the ring's colour.
#include <string>
#include <vector>

#include "tests/marks/MarksFixture.h"

namespace markstest {
namespace {

enum class Look { Ring, Check, TakeOff };

struct PickCase {
    const char* name;
    int panel;  // 1, 2, or 0 for the scene bar
    int tab;    // 0: none to tap
    const char* control;
    int child;  // -1: the control itself
    Look look;
};

const PickCase kPicks[] = {
    {"skinSwatch", 1, 1, "skinColours", 2, Look::Ring},
    {"brow", 1, 1, "brows", 5, Look::Check},
    {"eyes", 1, 1, "eyes", 3, Look::Check},
    {"eyeColour", 1, 1, "eyesColours", 1, Look::Ring},
    {"linerColour", 1, 2, "linerColours", 1, Look::Ring},
    {"linerOpacity", 1, 2, "linerAlpha", 2, Look::Ring},
    {"linerOff", 1, 2, "linerX", -1, Look::Ring},
    {"shadowColour", 1, 2, "shadowColours", 3, Look::Ring},
    {"shadowOpacity", 1, 2, "shadowAlpha", 4, Look::Ring},
    {"shadowOff", 1, 2, "shadowX", -1, Look::Ring},
    {"lips", 1, 3, "lips", 4, Look::Check},
    {"lipColour", 1, 3, "lipsColours", 7, Look::Ring},
    {"bangs", 2, 1, "bangs", 3, Look::TakeOff},
    {"pullBack", 2, 2, "pullBack", 2, Look::TakeOff},
    {"hairstyle", 2, 3, "hair", 5, Look::TakeOff},
    {"hairColour", 2, 1, "hairColours", 4, Look::Ring},
    {"hairColour2", 2, 2, "hairColours2", 0, Look::Ring},
    {"hairColour3", 2, 3, "hairColours3", 2, Look::Ring},
    {"backdrop", 0, 0, "backdrop", 3, Look::Check},
};

std::string hostOf(int panel) { return panel == 0 ? "backgrounds" : kMenu + "panels" + std::to_string(panel); }

class PickMarksTest : public testing::TestWithParam<PickCase> {};

TEST_P(PickMarksTest, TheRingFramesWhatWasPicked)
{
    const PickCase& c = GetParam();
    MarksFixture f;
    f.startGame();
    if (c.panel == 2) ASSERT_TRUE(f.h.tapNode(kMenu + "nextPanel"));
    if (c.panel == 0) f.toScene();
    const std::string host = hostOf(c.panel);
    if (c.tab > 0) ASSERT_TRUE(f.h.tapNode(host + ".tab" + std::to_string(c.tab)));
    const std::string child = c.child < 0 ? std::string(c.control) : std::string(c.control) + ".#" + std::to_string(c.child);
    ASSERT_TRUE(f.h.tapNode(host + "." + child));
    f.h.tick();

    // An off button is itself the choice; in a list, the child.
    const auto shown = f.ringAround(host, child);
    ASSERT_TRUE(shown) << "no ring around " << child;
    EXPECT_EQ(shown->look, c.look == Look::TakeOff ? assets::marks::kWornLook : assets::marks::kChosenLook);
    EXPECT_EQ(shown->badgeShown, c.look != Look::Ring);
    if (c.child >= 0) EXPECT_EQ(f.ringedChildren(host, c.control), std::vector<int>{c.child});

    // On the display, in the ring's rose.
    const stage::Point top = f.ringTop(*shown);
    const stage::Rgba seen = f.h.pixel(int(top.x), int(top.y));
    const stage::Rgba rose = stage::Rgba::fromHex(0xa84d72);
    EXPECT_NEAR(seen.r, rose.r, 40);
    EXPECT_NEAR(seen.g, rose.g, 40);
    EXPECT_NEAR(seen.b, rose.b, 40);
}

INSTANTIATE_TEST_SUITE_P(Controls, PickMarksTest, testing::ValuesIn(kPicks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace markstest
