// The menu's two small services on fixtures built in code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/MenuServices.h"
#include "stage/AssetLibrary.h"
#include "stage/Clip.h"
#include "stage/Stage.h"

namespace {

// Both lists hold one flag per child, in child order: shown is set before the call, expected is
// read after it. They must be equally long, because the test indexes expected by child position.
struct CheckCase {
    const char* name;
    std::vector<bool> shown;
    std::vector<bool> expected;
};

class CheckVisibilityTest : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckVisibilityTest, ShowsPieceZeroOnlyWhenNoneIsShown)
{
    stage::Container layer;
    for (bool v : GetParam().shown) layer.addChild(std::make_unique<stage::Clip>()).setVisible(v);
    poppet::checkVisibility(layer);
    for (int i = 0; i < layer.numChildren(); ++i) EXPECT_EQ(layer.childAt(i)->visible(), GetParam().expected[size_t(i)]) << i;
}

// With emptyLayer neither loop runs, so that case only requires the call to return on a layer
// without children.
INSTANTIATE_TEST_SUITE_P(Layers, CheckVisibilityTest,
                         testing::Values(CheckCase{"thirdShown", {false, false, true}, {false, false, true}},
                                         CheckCase{"noneShown", {false, false, false}, {true, false, false}},
                                         CheckCase{"firstShown", {true, false}, {true, false}},
                                         CheckCase{"emptyLayer", {}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A random source that answers the numbers it is given, in turn.
class Scripted final : public stage::Random {
public:
    explicit Scripted(std::vector<double> values) : m_values(std::move(values)) {}
    // The index wraps, so a one-value script gives the same number on every call; an empty script
    // would make the modulo divide by zero.
    double next() override { return m_values[m_next++ % m_values.size()]; }

private:
    std::vector<double> m_values;
    size_t m_next = 0;
};

struct PickCase {
    const char* name;
    double r;
    size_t size;
    // The value of the chosen element, not its index.
    int expected;
};

class RandomElementTest : public testing::TestWithParam<PickCase> {};

TEST_P(RandomElementTest, PicksTheElementAtFloorOfRTimesLength)
{
    const PickCase& c = GetParam();
    stage::FixedDisplay display(360, 640);
    Scripted random({c.r});
    stage::CapturedLog log;
    stage::AssetLibrary library;
    // The stage is handed pointers to the locals above, which are declared first so that they
    // outlive it.
    stage::Stage s(stage::Platform{&display, &random, &log, nullptr}, library);
    std::vector<int> list;
    // Element i holds i * 10, so beyond the first element a returned index can't pass for a
    // returned value.
    for (size_t i = 0; i < c.size; ++i) list.push_back(int(i) * 10);
    EXPECT_EQ(poppet::getRandomElementOf(s, list), c.expected);
}

// With five elements, 0.19 * 5 = 0.95 gives index 0, while 0.2 * 5 = 1 gives index 1, value 10.
// The last case is the largest double below 1: its product stays just under 5, so the index is 4
// and not one past the end.
INSTANTIATE_TEST_SUITE_P(Picks, RandomElementTest,
                         testing::Values(PickCase{"oneElementLow", 0.0, 1, 0}, PickCase{"oneElementHigh", 0.999, 1, 0},
                                         PickCase{"firstOfFive", 0.19, 5, 0}, PickCase{"secondOfFive", 0.2, 5, 10},
                                         PickCase{"lastOfFive", 0.9999999999999999, 5, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
