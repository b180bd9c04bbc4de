// Filters, a few pixels each: a black 8x8 square in the middle of 32 units, one filter list
// per row, probes in case units. Every row runs at scale 1, scale 2 and an odd origin.
#include <tuple>

#include <gtest/gtest.h>

#include "tests/render/RenderScene.h"

namespace rendertest {
namespace {

struct Probe {
    double x, y;     // case units
    Rgba expected;
    int tolerance;
};

struct FilterCase {
    const char* name;
    FilterList filters;
    std::vector<Probe> probes;
};

GlowFilter redGlow(Inner inner, Knockout knockout)
{
    GlowFilter g;
    g.color = kRed;
    g.blurX = g.blurY = 4;
    g.strength = 4;
    g.inner = inner;
    g.knockout = knockout;
    return g;
}

DropShadowFilter hardShadow(bool hideObject, Inner inner = Inner::No)
{
    DropShadowFilter d;
    d.distance = 4;
    d.angle = 0;  // to the right
    d.color = kBlue;
    d.blurX = d.blurY = 0;
    d.hideObject = hideObject;
    d.inner = inner;
    return d;
}

ColorMatrixFilter matrixOf(std::array<double, 20> m) { return ColorMatrixFilter{m}; }

// The square covers 12..20 on both axes. "Just outside" is 1 unit from its edge; the
// filtered container's bounds are the square's, so effects outside prove the group grew.
const FilterCase kFilterCases[] = {
    // A 4-unit box: one unit outside the edge a quarter of the box is black.
    {"blurSoftensEdges", {BlurFilter{4, 4, 1}},
     {{16, 16, kBlack, 0}, {11, 16, Rgba{191, 191, 191, 255}, 24}, {4, 4, kWhite, 0}}},
    {"blurQualityPassesSpreadFurther", {BlurFilter{4, 4, 3}},
     {{16, 16, kBlack, 40}, {9, 16, Rgba{240, 240, 240, 255}, 15}, {3, 3, kWhite, 0}}},
    {"blurXOnlySpreadsSideways", {BlurFilter{4, 0, 1}},
     {{11, 16, Rgba{191, 191, 191, 255}, 24}, {16, 11, kWhite, 0}}},
    {"outerGlowAroundContent", {redGlow(Inner::No, Knockout::No)},
     {{16, 16, kBlack, 0}, {11, 16, kRed, 60}, {2, 2, kWhite, 0}}},
    {"innerGlowInsideContent", {redGlow(Inner::Yes, Knockout::No)},
     {{12.5, 16, kRed, 60}, {11, 16, kWhite, 0}}},
    {"knockoutGlowRemovesContent", {redGlow(Inner::No, Knockout::Yes)},
     {{16, 16, kWhite, 0}, {11, 16, kRed, 60}}},
    // The inner glow alone: inside the content's edge, nowhere outside it.
    {"innerKnockoutGlowStaysInside", {redGlow(Inner::Yes, Knockout::Yes)},
     {{12.5, 16, kRed, 60}, {16, 16, kWhite, 0}, {11, 16, kWhite, 0}, {4, 4, kWhite, 0}}},
    {"dropShadowOffsetByAngle", {hardShadow(false)},
     {{16, 16, kBlack, 0}, {21, 16, kBlue, 0}, {11, 16, kWhite, 0}}},
    {"dropShadowHideObject", {hardShadow(true)},
     {{13, 16, kWhite, 0}, {18, 16, kBlue, 0}, {23, 16, kBlue, 0}}},
    {"colourMatrixSwapsChannels",
     {matrixOf({0, 0, 0, 0, 255, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0})},
     // black: red from the offset, blue from the old red (0): red.
     {{16, 16, kRed, 0}, {4, 4, kWhite, 0}}},
    {"colourMatrixOffsetsInFifthColumn",
     {matrixOf({1, 0, 0, 0, 0, 0, 1, 0, 0, 255, 0, 0, 1, 0, 0, 0, 0, 0, 0.5, 0})},
     // green +255 and half alpha over white: (127, 255, 127).
     {{16, 16, Rgba{128, 255, 128, 255}, 2}}},
    {"filtersApplyInOrder", {hardShadow(false), matrixOf({0, 0, 0, 0, 255, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0})},
     // The shadow is made first, then everything turns red-offset: the blue shadow turns magenta.
     {{16, 16, kRed, 0}, {21, 16, Rgba{255, 0, 255, 255}, 0}}},
};

void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

using Param = std::tuple<FilterCase, Setup>;
class FilterTest : public testing::TestWithParam<Param> {};

TEST_P(FilterTest, ProbesShowTheEffect)
{
    const auto& [c, setup] = GetParam();
    Scene scene(32, setup);
    auto& holder = scene.add(std::make_unique<Container>());
    holder.addChild(rectShape(12, 12, 8, 8, kBlack));
    holder.setFilters(c.filters);
    scene.render();
    for (const Probe& p : c.probes) {
        Rgba got = scene.probe(p.x, p.y);
        auto far = [&](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) > p.tolerance; };
        EXPECT_FALSE(far(got.r, p.expected.r) || far(got.g, p.expected.g) || far(got.b, p.expected.b) ||
                     far(got.a, p.expected.a))
            << "at (" << p.x << ", " << p.y << ") got " << std::hex << got.hex() << " want " << p.expected.hex();
    }
}

INSTANTIATE_TEST_SUITE_P(Filters, FilterTest, testing::Combine(testing::ValuesIn(kFilterCases), testing::ValuesIn(kSetups)),
                         [](const testing::TestParamInfo<Param>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// Inner effects alone, on two squares with a gap between them: the gap lies inside the
// content's box but holds no content, so the effect must not show there either.
struct InnerAloneCase {
    const char* name;
    Filter filter;
};
const InnerAloneCase kInnerAloneCases[] = {
    {"innerKnockoutGlow", redGlow(Inner::Yes, Knockout::Yes)},
    {"innerShadowHideObject", hardShadow(true, Inner::Yes)},
};
void PrintTo(const InnerAloneCase& c, std::ostream* os) { *os << c.name; }

class InnerAloneTest : public testing::TestWithParam<InnerAloneCase> {};

TEST_P(InnerAloneTest, GapBetweenContentStaysClear)
{
    Scene scene(32, kSetups[0]);
    auto& holder = scene.add(std::make_unique<Container>());
    holder.addChild(rectShape(4, 8, 6, 16, kBlack));
    holder.addChild(rectShape(20, 8, 8, 16, kBlack));
    holder.setFilters({GetParam().filter});
    scene.render();
    EXPECT_EQ(scene.probe(16, 16).hex(), kWhite.hex());
    EXPECT_EQ(scene.probe(16, 9).hex(), kWhite.hex());
}

INSTANTIATE_TEST_SUITE_P(Filters, InnerAloneTest, testing::ValuesIn(kInnerAloneCases),
                         [](const testing::TestParamInfo<InnerAloneCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rendertest
