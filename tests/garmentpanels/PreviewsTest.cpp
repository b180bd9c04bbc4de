// The lists of previews once the game has started, after the item-clip classes have run their
// scripts: preview i shows design i + 1 on every one of its sub-layers (its gold foil too, so
// a gilded preview is gilded in its own shape), carries the name the handlers look it up by,
// and starts as pattern 1 and gold off leave a piece, its pattern layers and gold hidden (the
// look tests compare a worn piece with its preview, and a worn piece has been set so). A strip
// ends in one child that is no preview, and the pants list holds only the eight pairs.
#include <gtest/gtest.h>

#include <string>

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
