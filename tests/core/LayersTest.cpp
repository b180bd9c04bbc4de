// The game's way to its layers on a small tree built in code: a node by dotted path (names,
// "#N", "#top", "" for the start itself; null for a missing step or a missing start), and a
// clip sent to a frame, with anything that is no clip skipped.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Layers.h"
#include "stage/Clip.h"
#include "stage/Timeline.h"

namespace {

// root: body (a clip of 3 frames holding the clips eyes and lips), hair and charm (containers).
class LayersTest : public testing::Test {
protected:
    LayersTest()
    {
        auto frames = std::make_shared<stage::Timeline>();
        for (int i = 0; i < 3; ++i) frames->addFrame();
        auto& body = static_cast<stage::Clip&>(root.addChild(std::make_unique<stage::Clip>(frames)));
        body.setName("body");
        body.addChild(std::make_unique<stage::Clip>(frames)).setName("eyes");
        body.addChild(std::make_unique<stage::Clip>(frames)).setName("lips");
        root.addChild(std::make_unique<stage::Container>()).setName("hair");
        root.addChild(std::make_unique<stage::Container>()).setName("charm");
    }

    stage::Container root;
};

struct PathCase {
    const char* name;
    const char* path;
    const char* found;  // the name of the node found; nullptr: none
};

const PathCase kPaths[] = {
    {"emptyIsTheStart", "", "root"},
    {"oneName", "hair", "hair"},
    {"dottedNames", "body.lips", "lips"},
    {"childIndex", "body.#0", "eyes"},
    {"topChild", "body.#top", "lips"},
    {"topChildOfTheStart", "#top", "charm"},
    {"missingStep", "body.nose", nullptr},
    {"pastALeaf", "body.eyes.lines", nullptr},
    {"badIndex", "#x", nullptr},
    {"indexPastTheEnd", "#9", nullptr},
};

class LayerPathTest : public LayersTest, public testing::WithParamInterface<PathCase> {};

TEST_P(LayerPathTest, FindsTheNodeOrNone)
{
    root.setName("root");
    const PathCase& c = GetParam();
    stage::Node* found = poppet::nodeAt(&root, c.path);
    if (!c.found) {
        EXPECT_EQ(found, nullptr);
        return;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name(), c.found);
}

INSTANTIATE_TEST_SUITE_P(Paths, LayerPathTest, testing::ValuesIn(kPaths),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayersTest, AMissingStartIsAMissingNode)
{
    EXPECT_EQ(poppet::nodeAt(nullptr, "body"), nullptr);
    EXPECT_EQ(poppet::nodeAt(nullptr, ""), nullptr);
}

TEST_F(LayersTest, SendToStopsAClipOnTheFrameAndSkipsTheRest)
{
    stage::Node* eyes = poppet::nodeAt(&root, "body.eyes");
    poppet::sendTo(eyes, 3);
    EXPECT_EQ(poppet::frameOf(eyes), 3);
    EXPECT_FALSE(static_cast<stage::Clip*>(eyes)->isPlaying());
    EXPECT_EQ(poppet::frameOf(poppet::nodeAt(&root, "body.lips")), 1) << "its sibling stays";

    stage::Node* hair = poppet::nodeAt(&root, "hair");
    poppet::sendTo(hair, 2);  // a container has no frames: nothing happens
    poppet::sendTo(nullptr, 2);
    EXPECT_EQ(poppet::frameOf(hair), 1);
    EXPECT_EQ(poppet::frameOf(nullptr), 1);
}

TEST(PathOf, JoinsNamesWithDots)
{
    EXPECT_EQ(poppet::pathOf({"body", "eyes", "lines"}), "body.eyes.lines");
    EXPECT_EQ(poppet::pathOf({"hair"}), "hair");
}

}  // namespace
