// The lists of previews once the game has started, after the item-clip classes have run their
// scripts: preview i shows design i + 1 on every one of its sub-layers (its gold foil too, so
// a gilded preview is gilded in its own shape), carries the name the handlers look it up by,
// and starts as pattern 1 and gold off leave a piece, its pattern layers and gold hidden (the
// look tests compare a worn piece with its preview, and a worn piece has been set so). A strip
// ends in one child that is no preview, and the pants list holds only the eight pairs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/garmentpanels/GarmentFixture.h"

namespace garmenttest {
namespace {

namespace d = assets::doll;

class PreviewListTest : public testing::TestWithParam<g::PreviewListNames> {};

TEST_P(PreviewListTest, PreviewIShowsDesignIPlusOneUnpatterned)
{
    const g::PreviewListNames& list = GetParam();
    Dressing dressing(375, 812);
    dressing.h.tick(2);  // the classes that set up on their second frame have
    dressing.openPanel(list.panel);
    auto& strip = dynamic_cast<stage::Container&>(dressing.control(std::string(list.list)));
    ASSERT_EQ(strip.numChildren(), g::childCount(list));
    for (int i = 0; i < list.previews; ++i) {
        SCOPED_TRACE(std::string(list.list) + " preview " + std::to_string(i));
        auto* preview = dynamic_cast<stage::Container*>(strip.childAt(i));
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->name(), g::previewName(list, i));
        EXPECT_EQ(preview->alpha(), 1) << "not highlighted";
        for (std::string_view part : assets::doll::kGarmentParts) {
            auto* layer = preview->child<stage::Clip>(part);
            ASSERT_NE(layer, nullptr) << part;
            EXPECT_EQ(layer->currentFrame(), i + 1) << part;
            EXPECT_EQ(layer->x(), 0) << part << " sits at the piece's origin, as on the doll";
            EXPECT_EQ(layer->scaleX(), 1) << part;
        }
        for (std::string_view part : {d::kShapes3, d::kShapes2, d::kGold})
            EXPECT_FALSE(preview->childByName(part)->visible()) << part;
    }
    if (list.endChild) {
        auto* end = dynamic_cast<stage::Container*>(strip.childAt(list.previews));
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->childByName(d::kLines), nullptr) << "the strip's end has no sub-layers";
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, PreviewListTest, testing::ValuesIn(g::kPreviewLists),
                         [](const auto& info) { return std::string(info.param.list); });

TEST(CollarPreviews, PreviewIShowsCollarStyleIPlusOne)
{
    Dressing dressing(375, 812);
    dressing.openPanel(g::kCollarPanel);
    auto& collar = dynamic_cast<stage::Container&>(dressing.control(std::string(g::kCollar)));
    ASSERT_EQ(collar.numChildren(), g::kCollarPreviews);
    for (int i = 0; i < g::kCollarPreviews; ++i)
        for (std::string_view part : {d::kLines, d::kShapes}) {
            auto* layer = dynamic_cast<stage::Container&>(*collar.childAt(i)).child<stage::Clip>(part);
            ASSERT_NE(layer, nullptr) << i << part;
            EXPECT_EQ(layer->currentFrame(), i + 1) << i << part;
        }
}

}  // namespace
}  // namespace garmenttest

namespace garmenttest {
namespace {

// A preview strip takes a swipe wherever the finger lands on it: between two previews as well
// as on one, so the strip scrolls on and its last preview can be brought into view.
class StripSwipeTest : public testing::TestWithParam<g::PreviewListNames> {};

TEST_P(StripSwipeTest, ASwipeStartingBetweenTwoPreviewsScrollsTheStrip)
{
    const g::PreviewListNames& list = GetParam();
    Dressing d(375, 812);
    d.h.tick(2);
    d.openPanel(list.panel);
    d.openTab(list.tab);
    auto& strip = d.control(std::string(list.list));
    const auto first = screenBounds(*dynamic_cast<stage::Container&>(strip).childAt(0));
    const auto second = screenBounds(*dynamic_cast<stage::Container&>(strip).childAt(1));
    ASSERT_TRUE(first && second);
    const double x = (first->right() + second->x) / 2, y = first->y + first->height / 2;
    d.h.press(x, y);
    for (int step = 1; step <= 5; ++step) {
        d.h.move(x - 20 * step, y);
        d.h.tick();
    }
    d.h.release(x - 100, y);
    d.h.tick(30);
    EXPECT_LT(strip.x(), -100) << "the strip scrolls left with the finger";
}

std::vector<g::PreviewListNames> scrollingLists()
{
    std::vector<g::PreviewListNames> out;
    for (const auto& list : g::kPreviewLists)
        if (list.scrolls) out.push_back(list);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Strips, StripSwipeTest, testing::ValuesIn(scrollingLists()),
                         [](const auto& info) { return std::string(info.param.list); });

}  // namespace
}  // namespace garmenttest
