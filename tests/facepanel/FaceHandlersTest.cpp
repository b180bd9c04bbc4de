// Each face handler's effect on the doll and on the previews, through taps on the panel: the
// colour strips (a tap picks, a swipe does not), the style previews, liner and shadow with
// their saved opacity, the freckles and blush choosers and the lip palette.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/panels/FaceColours.h"
#include "tests/facepanel/FaceFixture.h"

namespace facetest {
namespace {

using art::face::SwatchColours;

// ---- Colour strips ----------------------------------------------------------------------

struct ColourCase {
    const char* name;
    int tab;
    std::string strip;
    int swatch;
    std::vector<SwatchColours> (*colours)();
    // Doll layers (under `body`) that take the line colour and the fill colour.
    std::vector<std::string> lineLayers, fillLayers;
    // Sub-layers of every preview in `previews` that take the line and the fill colour.
    std::string previews;
    std::vector<std::string> previewLines, previewFills;
};

const ColourCase kColours[] = {
    {"skinTintsSkinLidsShadeAndFreckles", 1, "skinColours", 3, art::face::skinColours,
     {"lines", "eyes.lids", "shade", "freckles"}, {"shapes"}, "", {}, {}},
    {"eyeColourTintsDollAndEveryEyePreview", 1, "eyesColours", 2, art::face::eyesColours, {"eyes.lines"},
     {"eyes.colours"}, "eyes", {"lines"}, {"colours"}},
    {"lipColourTintsDollAndEveryLipPreview", 3, "lipsColours", 4, art::face::lipsColours, {"lips.lines"},
     {"lips.colours"}, "lips", {"lines"}, {"colours"}},
};

class ColourPickTest : public FaceFixture, public testing::WithParamInterface<ColourCase> {};

TEST_P(ColourPickTest, ATapPicksTheSwatchUnderThePointer)
{
    const ColourCase& c = GetParam();
    ASSERT_TRUE(tap("tab" + std::to_string(c.tab)));
    const SwatchColours want = c.colours()[size_t(c.swatch)];
    ASSERT_TRUE(tap(c.strip + ".#" + std::to_string(c.swatch)));
    for (const auto& layer : c.lineLayers) EXPECT_EQ(body(layer).colorTransform(), solid(want.line)) << layer;
    for (const auto& layer : c.fillLayers) EXPECT_EQ(body(layer).colorTransform(), solid(want.fill)) << layer;
    if (c.previews.empty()) return;
    auto& previews = h.get<stage::Container>(kPanel + c.previews);
    for (int i = 0; i < previews.numChildren(); ++i) {
        std::string p = c.previews + ".#" + std::to_string(i) + ".";
        for (const auto& l : c.previewLines) EXPECT_EQ(control(p + l).colorTransform(), solid(want.line)) << p + l;
        for (const auto& l : c.previewFills) EXPECT_EQ(control(p + l).colorTransform(), solid(want.fill)) << p + l;
    }
}

INSTANTIATE_TEST_SUITE_P(Colours, ColourPickTest, testing::ValuesIn(kColours),
                         [](const testing::TestParamInfo<ColourCase>& info) { return std::string(info.param.name); });

// The four scrolling strips of the panel, each with the doll layer that takes its fill colour.
struct GuardCase {
    const char* name;
    int tab;
    std::string strip;
    std::string fillLayer;  // under `body`
    std::vector<SwatchColours> (*colours)();
};

const GuardCase kGuarded[] = {
    {"skin", 1, "skinColours", "shapes", art::face::skinColours},
    {"eyeColour", 1, "eyesColours", "eyes.colours", art::face::eyesColours},
    {"liner", 2, "linerColours", "eyes.liner", art::face::linerColours},
    {"shadow", 2, "shadowColours", "eyes.shadow", art::face::shadowColours},
};

class VelocityGuardTest : public FaceFixture, public testing::WithParamInterface<GuardCase> {
protected:
    // The RGB of a layer's solid tint, whatever its opacity.
    stage::Rgba tintOf(const std::string& layer)
    {
        const stage::ColorTransform& t = body(layer).colorTransform();
        return {uint8_t(t.redOffset), uint8_t(t.greenOffset), uint8_t(t.blueOffset), 255};
    }
};

TEST_P(VelocityGuardTest, ASwipePicksNothingATapOrAPushAgainstTheEndPicks)
{
    const GuardCase& c = GetParam();
    ASSERT_TRUE(tap("tab" + std::to_string(c.tab)));
    auto& strip = control(c.strip);
    ASSERT_EQ(strip.x(), 0);

    // Pushed right against its left end the strip does not move: the release picks.
    stage::Point p = h.pointOf(kPanel + c.strip + ".#1");
    h.drag(p.x, p.y, p.x + 3, p.y, 3);
    EXPECT_EQ(strip.x(), 0);
    EXPECT_EQ(tintOf(c.fillLayer), c.colours()[1].fill) << "a push against the end picks like a tap";

    // A swipe that moves the strip and ends on a swatch picks nothing.
    const stage::ColorTransform before = body(c.fillLayer).colorTransform();
    p = h.pointOf(kPanel + c.strip + ".#2");
    h.drag(p.x, p.y, p.x - 60, p.y, 6);
    EXPECT_LT(strip.x(), 0);
    EXPECT_EQ(body(c.fillLayer).colorTransform(), before);

    h.tick(120);  // the coast dies out
    const double rest = strip.x();
    // A finger's tap on the scrolled strip lasts a few frames; it still picks.
    p = h.pointOf(kPanel + c.strip + ".#5");
    h.press(p.x, p.y);
    h.tick(3);
    h.release(p.x, p.y);
    h.tick();
    EXPECT_DOUBLE_EQ(strip.x(), rest);
    EXPECT_EQ(tintOf(c.fillLayer), c.colours()[5].fill) << "a held tap on a scrolled strip picks";
}

INSTANTIATE_TEST_SUITE_P(Strips, VelocityGuardTest, testing::ValuesIn(kGuarded),
                         [](const testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.name); });

TEST_F(FaceFixture, TheLipPaletteDoesNotScrollAndAlwaysPicks)
{
    ASSERT_TRUE(tap("tab3"));
    auto& palette = control("lipsColours");
    const double x = palette.x();
    stage::Point p = h.pointOf(kPanel + "lipsColours.#1");
    h.drag(p.x, p.y, p.x + 1, p.y, 1);  // the finger slips a little: still a pick
    EXPECT_EQ(palette.x(), x);
    EXPECT_EQ(body("lips.colours").colorTransform(), solid(art::face::lipsColours()[1].fill));
}

// ---- Styles -----------------------------------------------------------------------------

struct StyleCase {
    const char* name;
    int tab;
    std::string preview;  // the tapped preview
    std::vector<std::string> dollLayers;
    int frame;
};

const StyleCase kStyles[] = {
    {"browsAndTheirShade", 1, "brows.#3", {"brows", "shade"}, 4},
    {"allSevenEyeParts", 1, "eyes.#6", {"eyes.lines", "eyes.lashes", "eyes.whites", "eyes.colours", "eyes.liner",
                                        "eyes.shadow", "eyes.lids"}, 7},
    {"allFourLipParts", 3, "lips.#2", {"lips.lines", "lips.shine", "lips.teeth", "lips.colours"}, 3},
};

class StylePickTest : public FaceFixture, public testing::WithParamInterface<StyleCase> {};

TEST_P(StylePickTest, SendsTheFeatureToThePreviewsFrameAndNeverToggles)
{
    const StyleCase& c = GetParam();
    ASSERT_TRUE(tap("tab" + std::to_string(c.tab)));
    for (int twice = 0; twice < 2; ++twice) {
        ASSERT_TRUE(tap(c.preview));
        for (const auto& layer : c.dollLayers) EXPECT_EQ(frameOf(layer), c.frame) << layer;
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, StylePickTest, testing::ValuesIn(kStyles),
                         [](const testing::TestParamInfo<StyleCase>& info) { return std::string(info.param.name); });

struct LookCase {
    const char* name;
    std::string button, layer;
};

const LookCase kLooks[] = {{"freckles", "freckles", "freckles"}, {"blush", "blush", "blush"}};

class NextLookTest : public FaceFixture, public testing::WithParamInterface<LookCase> {};

TEST_P(NextLookTest, WalksThroughTheLooksOnceAndStaysOnTheLast)
{
    const LookCase& c = GetParam();
    ASSERT_TRUE(tap("tab2"));
    auto& look = h.get<stage::Clip>(kBody + c.layer);
    look.gotoAndStop(1);
    for (int f = 2; f <= look.totalFrames(); ++f) {
        ASSERT_TRUE(tap(c.button));
        EXPECT_EQ(look.currentFrame(), f);
    }
    ASSERT_TRUE(tap(c.button));
    EXPECT_EQ(look.currentFrame(), look.totalFrames());
}

INSTANTIATE_TEST_SUITE_P(Looks, NextLookTest, testing::ValuesIn(kLooks),
                         [](const testing::TestParamInfo<LookCase>& info) { return std::string(info.param.name); });

// ---- Liner and shadow -------------------------------------------------------------------

struct MakeUpCase {
    const char* name;
    std::string part, colours, alpha, off;
    std::vector<SwatchColours> (*palette)();
};

const MakeUpCase kMakeUp[] = {
    {"liner", "liner", "linerColours", "linerAlpha", "linerX", art::face::linerColours},
    {"shadow", "shadow", "shadowColours", "shadowAlpha", "shadowX", art::face::shadowColours},
};

class MakeUpTest : public FaceFixture, public testing::WithParamInterface<MakeUpCase> {
protected:
    // The part on the doll and in every eye preview.
    std::vector<stage::Node*> everywhere()
    {
        const MakeUpCase& c = GetParam();
        std::vector<stage::Node*> nodes = {&body("eyes." + c.part)};
        auto& previews = h.get<stage::Container>(kPanel + "eyes");
        for (int i = 0; i < previews.numChildren(); ++i)
            nodes.push_back(&control("eyes.#" + std::to_string(i) + "." + c.part));
        return nodes;
    }
};

TEST_P(MakeUpTest, OpacityOffAndColourKeepTheSavedOpacity)
{
    const MakeUpCase& c = GetParam();
    ASSERT_TRUE(tap("tab2"));
    ASSERT_TRUE(tap(c.alpha + ".#1"));
    const double opacity = control(c.alpha + ".#1").alpha();
    const stage::ColorTransform tintBefore = body("eyes." + c.part).colorTransform();
    for (stage::Node* n : everywhere()) {
        EXPECT_DOUBLE_EQ(n->alpha(), opacity);
        EXPECT_TRUE(n->visible());
    }
    EXPECT_EQ(body("eyes." + c.part).colorTransform().redOffset, tintBefore.redOffset);  // tint unchanged

    ASSERT_TRUE(tap(c.off));
    for (stage::Node* n : everywhere()) EXPECT_FALSE(n->visible());

    // A colour brings it back, in the fill colour, at the opacity saved in the first preview.
    ASSERT_TRUE(tap(c.colours + ".#3"));
    const SwatchColours want = c.palette()[3];
    for (stage::Node* n : everywhere()) {
        EXPECT_TRUE(n->visible());
        EXPECT_EQ(n->colorTransform(), stage::ColorTransform::solid(want.fill, opacity)) << n->name();
        EXPECT_DOUBLE_EQ(n->alpha(), opacity);
    }

    // Off again, then an opacity: shown with the tint it had.
    ASSERT_TRUE(tap(c.off));
    ASSERT_TRUE(tap(c.alpha + ".#4"));
    for (stage::Node* n : everywhere()) {
        EXPECT_TRUE(n->visible());
        EXPECT_EQ(n->colorTransform().redOffset, want.fill.r);
        EXPECT_DOUBLE_EQ(n->alpha(), control(c.alpha + ".#4").alpha());
    }
}

INSTANTIATE_TEST_SUITE_P(MakeUp, MakeUpTest, testing::ValuesIn(kMakeUp),
                         [](const testing::TestParamInfo<MakeUpCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace facetest
