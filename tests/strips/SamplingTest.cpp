// Sampling: a swatch drawn onto a 19 x 2 white surface in its own coordinates gives the fill
// colour at pixel (0, 0) and the line colour at (18, 0), as solid tints over the menu's own
// tint. Swatches are built in code: the face panel's chip, and bare shapes that leave the left
// end transparent or half see-through.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "art/panels/ColourStrips.h"
#include "menu/Sampling.h"
#include "stage/Shape.h"
#include "stage/Surface.h"
#include "tests/strips/StripFixture.h"

namespace stripstest {
namespace {

using stage::Rgba;

std::unique_ptr<stage::Clip> bareSwatch(double left, Rgba colour)
{
    auto clip = std::make_unique<stage::Clip>();
    stage::GraphicsData g;
    g.beginFill(colour).drawRect(left, 0, 40 - left, 20).endFill();
    clip->addChild(std::make_unique<stage::Shape>(std::make_shared<const stage::GraphicsData>(g)));
    return clip;
}

struct SampleCase {
    const char* name;
    std::function<std::unique_ptr<stage::Clip>()> make;
    Rgba fill, line;
    int tolerance;
};

const SampleCase kSamples[] = {
    {"chipGivesItsFillAndItsCorner",
     [] { return art::strips::makeSwatch("chip", {Rgba::fromHex(0x336699), Rgba::fromHex(0x112244)}); },
     Rgba::fromHex(0x336699), Rgba::fromHex(0x112244), 0},
    {"transparentLeftEndSamplesWhite", [] { return bareSwatch(10, Rgba::fromHex(0xcc2200)); }, Rgba::fromHex(0xffffff),
     Rgba::fromHex(0xcc2200), 0},
    {"halfSeeThroughBlendsWithWhite", [] { return bareSwatch(0, Rgba::fromHex(0x000000, 128)); },
     Rgba::fromHex(0x7f7f7f), Rgba::fromHex(0x7f7f7f), 1},
    // Its own position and tint are not applied: a strip scrolled anywhere samples the same.
    {"ownPlacementAndTintIgnored",
     [] {
         auto s = art::strips::makeSwatch("moved", {Rgba::fromHex(0xe0a080), Rgba::fromHex(0x904030)});
         s->setPosition(-1234, 57);
         s->setColorTransform(stage::ColorTransform::solid(Rgba::fromHex(0x00ff00)));
         return s;
     },
     Rgba::fromHex(0xe0a080), Rgba::fromHex(0x904030), 0},
};

void expectNear(Rgba got, Rgba want, int tolerance, const char* what)
{
    EXPECT_NEAR(got.r, want.r, tolerance) << what;
    EXPECT_NEAR(got.g, want.g, tolerance) << what;
    EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

Rgba solidColourOf(const stage::ColorTransform& t)
{
    EXPECT_EQ(t.redMultiplier, 0);
    EXPECT_EQ(t.greenMultiplier, 0);
    EXPECT_EQ(t.blueMultiplier, 0);
    return {uint8_t(t.redOffset), uint8_t(t.greenOffset), uint8_t(t.blueOffset), 255};
}

class SamplingTest : public testing::TestWithParam<SampleCase> {};

TEST_P(SamplingTest, FillAtTheLeftEndLineAtColumn18)
{
    const SampleCase& c = GetParam();
    StripFixture f(800);
    auto swatch = c.make();
    auto& node = f.menuClip().addChild(std::move(swatch));

    auto surface = poppet::snapClip(node);
    EXPECT_EQ(surface->width(), 19);
    EXPECT_EQ(surface->height(), 2);
    const poppet::Sample sample = poppet::getColours(f.menu(), node);
    expectNear(solidColourOf(sample.fill), c.fill, c.tolerance, "fill");
    expectNear(solidColourOf(sample.line), c.line, c.tolerance, "line");
    // The menu keeps the last sample under its own names.
    EXPECT_EQ(sample.fill, *f.menu().newColour);
    EXPECT_EQ(sample.line, *f.menu().newColourLines);
    EXPECT_EQ(sample.fill.alphaMultiplier, 1);  // applying it leaves a layer opaque
    EXPECT_EQ(sample.line.alphaMultiplier, 1);
}

INSTANTIATE_TEST_SUITE_P(Sampling, SamplingTest, testing::ValuesIn(kSamples),
                         [](const testing::TestParamInfo<SampleCase>& info) { return std::string(info.param.name); });

TEST(SamplingMenuTint, AFadedMenuPassesItsAlphaToTheTints)
{
    StripFixture f(800);
    f.menuClip().setAlpha(0.5);
    auto& node = f.menuClip().addChild(art::strips::makeSwatch("chip", art::strips::swatchOf(Rgba::fromHex(0x446688))));
    const poppet::Sample sample = poppet::getColours(f.menu(), node);
    EXPECT_EQ(sample.fill.alphaMultiplier, 0.5);
    EXPECT_EQ(sample.line.alphaMultiplier, 0.5);
}

TEST(SwatchUnderPointer, TheClickedChipOrTheStripItself)
{
    StripFixture f(800);
    // Two chips on the fixture strip's band, at x 100 and 200 of the strip.
    auto& a = f.strip().addChild(art::strips::makeSwatch("a", art::strips::swatchOf(Rgba::fromHex(0xaa4444))));
    a.setX(100);
    auto& b = f.strip().addChild(art::strips::makeSwatch("b", art::strips::swatchOf(Rgba::fromHex(0x44aa44))));
    b.setX(200);
    stage::Node* picked = nullptr;
    f.strip().addListener(stage::EventType::Click, "probe",
                          [&](stage::Event&) { picked = &poppet::swatchUnderPointer(f.menu(), f.strip()); });

    f.host().tap(205, kStripY + 40);
    EXPECT_EQ(picked, &b);
    f.host().tap(95, kStripY + 40);
    EXPECT_EQ(picked, &a);
    f.host().tap(600, kStripY + 40);  // the band, between chips
    EXPECT_EQ(picked, &f.strip());
}

}  // namespace
}  // namespace stripstest
