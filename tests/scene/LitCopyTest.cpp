// redrawBitmap and doRedraw across backdrops: when the lit copies are captured, what they show,
// and which filter lists the dolls and their copies carry on each backdrop (SceneFixture).
#include <gtest/gtest.h>

#include <variant>

#include "shell/SceneParts.h"
#include "stage/Bitmap.h"
#include "tests/scene/SceneFixture.h"

namespace scenetest {
namespace {

using poppet::scene::dollOf;
using poppet::scene::effectsLayerOf;

stage::Bitmap* litCopyOf(stage::Clip& character)
{
    stage::Container& effects = effectsLayerOf(character);
    EXPECT_LE(effects.numChildren(), 1) << "at most one lit copy";
    return effects.numChildren() == 1 ? dynamic_cast<stage::Bitmap*>(effects.childAt(0)) : nullptr;
}

bool warm(const stage::FilterList& l) { return l.size() == 1 && std::get<stage::ColorMatrixFilter>(l[0]).matrix[6] == 0.5; }
bool cool(const stage::FilterList& l) { return l.size() == 1 && std::get<stage::ColorMatrixFilter>(l[0]).matrix[0] == 0; }

TEST(LitCopy, DoneOnBackdropOneCapturesOnlyWhenALitBackdropIsChosen)
{
    SceneFixture f;
    stage::Clip& c0 = f.addDone("c0", -200);
    stage::Clip& c1 = f.addDone("c1", 100);
    EXPECT_TRUE(f.scene().redrawBitmap);
    EXPECT_EQ(litCopyOf(c0), nullptr);

    f.chooseBackdrop(1);  // frame 2: captures every character once
    EXPECT_EQ(f.backdrop().currentFrame(), 2);
    EXPECT_EQ(f.redrawLines(), 1);
    EXPECT_FALSE(f.scene().redrawBitmap);
    stage::Bitmap* copy0 = litCopyOf(c0);
    ASSERT_NE(copy0, nullptr);
    ASSERT_NE(litCopyOf(c1), nullptr);
    EXPECT_EQ(copy0->surface()->width(), 800);
    EXPECT_EQ(copy0->surface()->height(), 1200);
    EXPECT_EQ(copy0->x(), -400);
    EXPECT_EQ(copy0->y(), 0);
    EXPECT_EQ(copy0->smoothing(), stage::Smoothing::On);
    EXPECT_TRUE(copy0->cacheAsBitmap());
    EXPECT_TRUE(warm(dollOf(c0).filters()));
    EXPECT_EQ(effectsLayerOf(c1).filters().size(), 1u);
    EXPECT_TRUE(effectsLayerOf(c1).visible());
    EXPECT_EQ(dollOf(c0).x(), 0) << "the doll is moved back after the capture";
    EXPECT_TRUE(f.backdrop().visible());

    f.chooseBackdrop(2);  // another lit backdrop: new lighting, no new capture
    EXPECT_EQ(f.redrawLines(), 1);
    EXPECT_TRUE(cool(dollOf(c1).filters()));
    EXPECT_EQ(litCopyOf(c0), copy0);

    f.chooseBackdrop(0);  // unlit: the copies leave the view but are kept
    EXPECT_FALSE(effectsLayerOf(c0).visible());
    EXPECT_TRUE(dollOf(c0).filters().empty());
    EXPECT_TRUE(effectsLayerOf(c0).filters().empty());
    EXPECT_EQ(litCopyOf(c0), copy0);

    f.chooseBackdrop(1);  // shown again without a new capture
    EXPECT_TRUE(effectsLayerOf(c0).visible());
    EXPECT_EQ(litCopyOf(c0), copy0);
    EXPECT_EQ(f.redrawLines(), 1);
}

TEST(LitCopy, DoneOnALitBackdropCapturesAtOnceAndTheNextBackdropDoesNot)
{
    SceneFixture f;
    f.addDone("c0", -200);
    f.chooseBackdrop(1);
    ASSERT_EQ(f.redrawLines(), 1);
    stage::Clip& c1 = f.addDone("c1", 100);
    EXPECT_EQ(f.redrawLines(), 2);
    EXPECT_NE(litCopyOf(c1), nullptr);
    EXPECT_TRUE(warm(dollOf(c1).filters()));
    f.chooseBackdrop(2);
    EXPECT_EQ(f.redrawLines(), 2);
}

TEST(LitCopy, ShowsTheDollThroughTheDollsFiltersAndNothingElse)
{
    SceneFixture f;
    stage::Clip& c0 = f.addDone("c0", 0);
    f.chooseBackdrop(1);
    stage::Bitmap* copy = litCopyOf(c0);
    ASSERT_NE(copy, nullptr);
    const stage::Surface& s = *copy->surface();
    // The doll's origin lands at x 400; warm light keeps red and halves green and blue.
    stage::Rgba lines = s.pixel(400, 100), skin = s.pixel(400, 900);
    EXPECT_EQ(lines.r, 0x55);
    EXPECT_NEAR(lines.g, 0x33 / 2, 1);
    EXPECT_EQ(skin.r, 0xf2);
    EXPECT_NEAR(skin.g, 0xc4 / 2, 1);
    EXPECT_EQ(skin.a, 255);
    // Outside the doll, and where the hidden menu would be: transparent.
    EXPECT_EQ(s.pixel(20, 100).a, 0);
    EXPECT_EQ(s.pixel(50, 1050).a, 0);
}

}  // namespace
}  // namespace scenetest
