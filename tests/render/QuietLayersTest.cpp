// Quiet layers: a container that has not changed and has stood still for a few frames is drawn
// from an image of itself, at its place on the target, while it stays so, once a frame redraws
// much of it. Each row changes the still layer one way; the image is kept or made again as the
// row says, and the frame is the same picture as the tree drawn anew.
#include <functional>

#include <gtest/gtest.h>

#include "stage/detail/RenderCache.h"
#include "stage/render/Group.h"
#include "stage/render/QuietLayers.h"
#include "tests/render/RenderScene.h"
#include "tests/support/ImageCompare.h"

namespace rendertest {
namespace {

struct QuietCase {
    const char* name;
    std::function<void(Container& layer, Container& other)> change;
    bool keepsImage;  // the same image still draws the layer after the change
};
void PrintTo(const QuietCase& c, std::ostream* os) { *os << c.name; }

const QuietCase kCases[] = {
    {"somethingElseChanges", [](Container&, Container& other) { other.setX(other.x() + 3); }, true},
    {"movedByWholePixels", [](Container& layer, Container&) { layer.setPosition(layer.x() + 7, layer.y() - 2); }, true},
    {"movedByAFraction", [](Container& layer, Container&) { layer.setX(layer.x() + 0.25); }, false},
    {"changedInside", [](Container& layer, Container&) { layer.childAt(1)->setColorTransform(ColorTransform::solid(kRed)); }, false},
    {"recoloured", [](Container& layer, Container&) { layer.setAlpha(0.5); }, false},
    {"scaled", [](Container& layer, Container&) { layer.setScale(1.25); }, false},
};

class QuietLayersTest : public testing::TestWithParam<std::tuple<QuietCase, Setup>> {};

TEST_P(QuietLayersTest, StillLayersDrawFromTheirImages)
{
    const auto& [c, setup] = GetParam();
    Scene scene(128, setup);
    auto& layer = scene.add(std::make_unique<Container>());
    layer.setPosition(10, 10);
    for (int i = 0; i < 6; ++i) {
        auto& s = layer.add(rectShape(i * 14, i * 9, 40, 30, i % 2 ? kBlue : kGreen));
        s.setAlpha(0.6);  // translucent and overlapping: compositing order shows
    }
    auto& other = scene.add(std::make_unique<Container>());
    other.addChild(rectShape(0, 0, 120, 120, kBlack)).setAlpha(0.3);  // a veil over the whole layer
    for (int i = 0; i < 4; ++i) scene.render();
    other.setX(2);  // a redraw over all of the still layer
    scene.render();
    const auto* slot = layer.renderCache();
    ASSERT_TRUE(slot && slot->quiet) << "still for frames: drawn from an image";
    const render::QuietImage* made = slot->quiet.get();

    c.change(layer, other);
    const Surface& frame = scene.render();
    EXPECT_EQ(slot->quiet.get() == made && slot->quietFrame == render::frameSerial(), c.keepsImage);
    auto fresh = Surface::create(frame.width(), frame.height());
    render::drawFresh(scene.root(), *fresh, scene.density());
    EXPECT_TRUE(testsupport::imagesMatch(std::string("quiet_") + c.name + "_" + setup.name, frame, *fresh, 2));
}

// A small rectangle redrawn beside a still layer costs its vectors there, not an image of all
// of the layer.
TEST(QuietLayers, ASmallRedrawMakesNoImage)
{
    Scene scene(128, kSetups[0]);
    auto& layer = scene.add(std::make_unique<Container>());
    layer.setPosition(10, 10);
    for (int i = 0; i < 6; ++i) layer.add(rectShape(i * 14, i * 9, 40, 30, i % 2 ? kBlue : kGreen)).setAlpha(0.6);
    auto& dot = scene.add(rectShape(90, 90, 8, 8, kBlack));
    for (int i = 0; i < 4; ++i) {
        dot.setX(dot.x() + 1);
        scene.render();
    }
    const auto* slot = layer.renderCache();
    EXPECT_FALSE(slot && slot->quiet);
    const Surface& frame = scene.target();
    auto fresh = Surface::create(frame.width(), frame.height());
    render::drawFresh(scene.root(), *fresh, scene.density());
    EXPECT_TRUE(testsupport::imagesMatch("quiet_smallRedraw", frame, *fresh, 2));
}

INSTANTIATE_TEST_SUITE_P(Changes, QuietLayersTest, testing::Combine(testing::ValuesIn(kCases), testing::ValuesIn(kSetups)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace rendertest
