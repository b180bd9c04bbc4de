// The marks change nothing the game's handlers see. With rings and a glow showing, every marked
// list, strip and palette still holds exactly the children the art gave it, in order; a marked
// swatch samples to the same two colours as before it was marked; and a tap anywhere on a ring
// lands on the control beneath it and does what that control does.
#include <memory>
#include <string>
#include <vector>

#include "menu/Sampling.h"
#include "stage/AssetLibrary.h"
#include "stage/Surface.h"
#include "tests/marks/MarksFixture.h"

namespace markstest {
namespace {

const std::string kFace = kMenu + "panels1";

struct ListCase {
    const char* name;
    const char* panelKey;  // the panel's name in the menu, and its class unless artKey says
    int tab;               // 0: the panel has no tabs
    const char* control;
    const char* artKey = nullptr;  // the panel's class, made afresh for the art's children

    int panel() const { return std::stoi(std::string(panelKey).substr(6)); }
    const char* classKey() const { return artKey ? artKey : panelKey; }
};

const ListCase kLists[] = {
    {"skinColours", "panels1", 1, "skinColours"},   {"brows", "panels1", 1, "brows"},
    {"eyes", "panels1", 1, "eyes"},                 {"eyesColours", "panels1", 1, "eyesColours"},
    {"linerAlpha", "panels1", 2, "linerAlpha"},     {"shadowColours", "panels1", 2, "shadowColours"},
    {"lips", "panels1", 3, "lips"},                 {"lipsColours", "panels1", 3, "lipsColours"},
    {"hair", "panels2", 3, "hair"},                 {"bangs", "panels2", 1, "bangs"},
    {"pullBack", "panels2", 2, "pullBack"},         {"hairColours3", "panels2", 1, "hairColours3"},
    {"topsColours", "panels4", 3, "topsColours"},   {"topsPattern", "panels4", 3, "topsPattern"},
    {"skirt", "panels8", 0, "skirt"},               {"jacketAlpha", "panels9", 2, "jacketAlpha"},
    {"items", "panels11", 2, "items"},              {"beltColours2", "panels12", 2, "beltColours2"},
    {"capeColours", "panels14", 0, "capeColours"},
    {"animalColours", "panels16", 1, "animalColours", "panelsAnimalDraggies"},
};

std::vector<std::string> namesOf(const stage::Container& list)
{
    std::vector<std::string> names;
    for (const auto& child : list.children()) names.push_back(child->name());
    return names;
}

class MarkedListTest : public testing::TestWithParam<ListCase> {};

TEST_P(MarkedListTest, KeepsTheArtsChildren)
{
    const ListCase& c = GetParam();
    MarksFixture f;
    f.startGame();
    const std::string panel = kMenu + c.panelKey;
    f.openPanel(c.panel());
    if (c.tab > 0) ASSERT_TRUE(f.h.tapNode(panel + ".tab" + std::to_string(c.tab)));
    ASSERT_TRUE(f.h.tapNode(panel + "." + c.control + ".#1"));
    f.h.tick(2);
    ASSERT_FALSE(f.ringedChildren(panel, c.control).empty()) << "the pick is ringed";

    auto fresh = f.h.stage().library().make(c.classKey());
    auto* art = dynamic_cast<stage::Container*>(fresh.get());
    ASSERT_NE(art, nullptr);
    const auto* artList = art->child<stage::Container>(c.control);
    ASSERT_NE(artList, nullptr);
    EXPECT_EQ(namesOf(f.h.get<stage::Container>(panel + "." + c.control)), namesOf(*artList));
}

INSTANTIATE_TEST_SUITE_P(Lists, MarkedListTest, testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MarkedSwatchTest, SamplesAsBefore)
{
    MarksFixture f;
    f.startGame();
    ASSERT_TRUE(f.h.tapNode(kFace + ".tab3"));
    const stage::Node& swatch = f.node(kFace + ".lipsColours.#6");
    const auto before = poppet::snapClip(swatch);
    ASSERT_TRUE(f.h.tapNode(kFace + ".lipsColours.#6"));
    f.h.tick();
    ASSERT_TRUE(f.ringAround(kFace, "lipsColours.#6"));
    const auto after = poppet::snapClip(swatch);
    for (int x : {0, 18}) EXPECT_EQ(after->pixel(x, 0), before->pixel(x, 0)) << "pixel " << x;
}

TEST(RingTapTest, ATapOnARingReachesTheControlBeneath)
{
    MarksFixture f;
    f.startGame();
    ASSERT_TRUE(f.h.tapNode(kMenu + "nextPanel"));
    const std::string hair = kMenu + "panels2";
    ASSERT_TRUE(f.h.tapNode(hair + ".tab3"));
    ASSERT_TRUE(f.h.tapNode(hair + ".hair.#3"));
    f.h.tick();
    const auto ring = f.ringAround(hair, "hair.#3");
    ASSERT_TRUE(ring);
    // Every point across the ring's top side targets the preview, never the ring.
    const stage::Point top = f.ringTop(*ring);
    for (double dy : {-1.0, 0.0, 1.0}) {
        const stage::Node* target = f.h.stage().pointerTarget({top.x, top.y + dy});
        ASSERT_NE(target, nullptr) << dy;
        EXPECT_FALSE(f.node(hair + ".selectionMarks").isAncestorOf(*target)) << dy;
    }
    // A tap right on the ring is a second tap on the worn hairstyle: it takes it off.
    f.h.tap(top.x, top.y + 1);
    f.h.tick();
    EXPECT_FALSE(f.node(kGirl + "hair").visible());
}

}  // namespace
}  // namespace markstest
