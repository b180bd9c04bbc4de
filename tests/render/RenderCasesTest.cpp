// Whole-image render cases: each row is a name, a square size in case units, one build
// function and the expected picture as rectangles over white. Every row runs at scale 1,
// scale 2 and an odd origin.
#include <functional>
#include <tuple>

#include <gtest/gtest.h>

#include "tests/render/RenderScene.h"
#include "tests/support/ImageCompare.h"

namespace rendertest {
namespace {

struct RenderCase {
    const char* name;
    int size;
    std::function<void(Scene&)> build;
    std::vector<Area> expected;
    int tolerance;  // per channel: 0 for flat fills, small where alpha rounds
};

ColorTransform tint(std::function<void(ColorTransform&)> edit)
{
    ColorTransform t;
    edit(t);
    return t;
}

// A container faded to 0.5 holding two overlapping red squares.
void fadedPair(Scene& s, bool asGroup)
{
    auto& group = s.add(std::make_unique<Container>());
    group.setAlpha(0.5);
    group.addChild(rectShape(2, 2, 8, 8, kRed));
    group.addChild(rectShape(6, 6, 8, 8, kRed));
    // An identity colour matrix changes no colour but makes the container a group.
    if (asGroup) group.setFilters({ColorMatrixFilter{}});
}

// A 2x2 image: red, green / blue, transparent.
std::shared_ptr<Surface> quad()
{
    return surfaceOf(2, {kRed, Rgba{0, 255, 0, 255}, Rgba{0, 0, 255, 255}, Rgba{0, 0, 0, 0}});
}

// The quad tinted by redOffset 255 and alphaOffset 100, as 4-unit cells over 16 units:
// red stays red, green turns yellow, blue turns magenta, the transparent cell stays clear.
std::vector<Area> tintedQuadCells(int repeats)
{
    std::vector<Area> out;
    const Rgba cells[4] = {kRed, Rgba{255, 255, 0, 255}, Rgba{255, 0, 255, 255}, kWhite};
    for (int j = 0; j < repeats; ++j)
        for (int i = 0; i < repeats; ++i)
            for (int k = 0; k < 4; ++k)
                out.push_back({Rect{i * 8.0 + (k % 2) * 4, j * 8.0 + (k / 2) * 4, 4, 4}, cells[k]});
    return out;
}

const ColorTransform kQuadTint = tint([](ColorTransform& t) {
    t.redOffset = 255;
    t.alphaOffset = 100;
});

const RenderCase kCases[] = {
    {"solidTintOnWhiteSquare", 16,
     [](Scene& s) { s.add(rectShape(4, 4, 8, 8, kWhite)).setColorTransform(ColorTransform::solid(Rgba::fromHex(0x3366cc))); },
     {{Rect{4, 4, 8, 8}, Rgba::fromHex(0x3366cc)}}, 0},
    {"halfRedMultiplier", 16,
     [](Scene& s) { s.add(rectShape(4, 4, 8, 8, kWhite)).setColorTransform(tint([](auto& t) { t.redMultiplier = 0.5; })); },
     {{Rect{4, 4, 8, 8}, Rgba{128, 255, 255, 255}}}, 0},
    {"tintsConcatenateRootToLeaf", 16,
     [](Scene& s) {
         auto& parent = s.add(std::make_unique<Container>());
         parent.setColorTransform(tint([](auto& t) { t.redMultiplier = 0.5; t.blueOffset = -255; }));
         parent.addChild(rectShape(4, 4, 8, 8, kWhite)).setColorTransform(tint([](auto& t) { t.redOffset = 100; }));
     },
     // red: 255 * 0.5 + 100 * 0.5 = 177.5; blue: the parent's offset removes it.
     {{Rect{4, 4, 8, 8}, Rgba{178, 255, 0, 255}}}, 0},
    {"nestedOpacityMultiplies", 16,
     [](Scene& s) {
         auto& outer = s.add(std::make_unique<Container>());
         outer.setAlpha(0.5);
         outer.addChild(rectShape(4, 4, 8, 8, kBlack)).setAlpha(0.5);
     },
     {{Rect{4, 4, 8, 8}, Rgba{191, 191, 191, 255}}}, 1},
    {"fadedGroupChildrenSeeThrough", 16, [](Scene& s) { fadedPair(s, false); },
     {{Rect{2, 2, 8, 8}, Rgba{255, 128, 128, 255}}, {Rect{6, 6, 8, 8}, Rgba{255, 128, 128, 255}},
      {Rect{6, 6, 4, 4}, Rgba{255, 64, 64, 255}}}, 1},
    {"filteredGroupFadesAsOne", 16, [](Scene& s) { fadedPair(s, true); },
     {{Rect{2, 2, 8, 8}, Rgba{255, 128, 128, 255}}, {Rect{6, 6, 8, 8}, Rgba{255, 128, 128, 255}}}, 1},
    {"bitmapFillPixelsTransformed", 16,
     [](Scene& s) {
         auto shape = std::make_unique<Shape>();
         shape->editGraphics().beginBitmapFill(quad(), "quad", Matrix::scaling(4, 4), Repeat::Yes, Smoothing::Off)
             .drawRect(0, 0, 16, 16).endFill();
         shape->setColorTransform(kQuadTint);
         s.add(std::move(shape));
     },
     tintedQuadCells(2), 0},
    {"bitmapPixelsTransformed", 16,
     [](Scene& s) {
         auto& b = s.add(std::make_unique<Bitmap>(quad(), Smoothing::Off));
         b.setScale(4);
         b.setColorTransform(kQuadTint);
     },
     tintedQuadCells(1), 0},
    {"vectorMaskClipsToItsShape", 16,
     [](Scene& s) {
         auto& maskee = s.add(rectShape(0, 0, 16, 16, kRed));
         // The mask is black: were it drawn as content, it would show.
         auto& mask = s.add(rectShape(2, 4, 8, 8, kBlack));
         mask.setX(2);  // placed by its own transform: covers 4..12
         maskee.setMask(&mask);
     },
     {{Rect{4, 4, 8, 8}, kRed}}, 0},
    {"maskOfSeveralShapesUnites", 16,
     [](Scene& s) {
         auto& maskee = s.add(rectShape(0, 0, 16, 16, kRed));
         auto& mask = s.add(std::make_unique<Container>());
         mask.addChild(rectShape(0, 0, 6, 6, kBlack));
         mask.addChild(rectShape(10, 10, 6, 6, kBlack));
         maskee.setMask(&mask);
     },
     {{Rect{0, 0, 6, 6}, kRed}, {Rect{10, 10, 6, 6}, kRed}}, 0},
    {"bitmapMaskUsesMaskOpacity", 16,
     [](Scene& s) {
         auto& maskee = s.add(rectShape(0, 0, 16, 16, kRed));
         auto& mask = s.add(rectShape(0, 0, 8, 16, Rgba{0, 0, 0, 128}));
         maskee.setCacheAsBitmap(true);
         mask.setCacheAsBitmap(true);
         maskee.setMask(&mask);
     },
     {{Rect{0, 0, 8, 16}, Rgba{255, 127, 127, 255}}}, 2},
    {"cachedSubtreeLooksTheSame", 16,
     [](Scene& s) {
         auto& group = s.add(std::make_unique<Container>());
         group.addChild(rectShape(2, 2, 8, 8, kRed));
         group.addChild(rectShape(6, 6, 8, 8, kBlack));
         group.setCacheAsBitmap(true);
     },
     {{Rect{2, 2, 8, 8}, kRed}, {Rect{6, 6, 8, 8}, kBlack}}, 0},
};

void PrintTo(const RenderCase& c, std::ostream* os) { *os << c.name; }

using Param = std::tuple<RenderCase, Setup>;

class RenderCaseTest : public testing::TestWithParam<Param> {};

TEST_P(RenderCaseTest, MatchesExpectedImage)
{
    const auto& [c, setup] = GetParam();
    Scene scene(c.size, setup);
    c.build(scene);
    const Surface& drawn = scene.render();
    auto expected = expectedImage(c.size, setup, c.expected);
    EXPECT_TRUE(testsupport::imagesMatch(std::string(c.name) + "_" + setup.name, drawn, *expected, c.tolerance));
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderCaseTest, testing::Combine(testing::ValuesIn(kCases), testing::ValuesIn(kSetups)),
                         [](const testing::TestParamInfo<Param>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace rendertest
