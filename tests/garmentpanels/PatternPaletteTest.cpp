// The pattern palette's art, made from a library whose pattern bitmaps are small stand-ins:
// swatch N shows pattern N on frame N of `shapes3` and `shapes2`, each the first child's first
// fill, a repeating smoothed bitmap fill at half scale, as the pattern engine draws it; a layer
// the pattern lacks, or a bitmap the library lacks, leaves its frame empty; the plain swatch
// shows no pattern; the reset button is the last child. Every swatch's sub-layers sit at its
// origin, so a copy of their transforms onto a garment carries only tint and opacity.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "art/Families.h"
#include "assets/GarmentPanelsContract.h"
#include "assets/PatternContract.h"
#include "stage/AssetLibrary.h"
#include "stage/Clip.h"
#include "stage/Shape.h"
#include "stage/Surface.h"

namespace {

namespace g = assets::garments;
namespace d = assets::doll;
namespace pc = assets::patterns;

// Bitmaps the library leaves out, so their frames must be empty.
constexpr std::string_view kMissing[] = {"lace", "marble"};

bool missing(std::string_view key)
{
    for (auto m : kMissing)
        if (m == key) return true;
    return false;
}

struct PaletteWorld {
    stage::AssetLibrary library;
    std::unique_ptr<stage::Clip> palette;

    PaletteWorld()
    {
        // The palette's own family only: the real pattern bitmaps would fill every frame.
        art::registerGarmentPanelArt(library);
        for (std::string_view key : pc::kPatternBitmaps)
                if (!missing(key))
                    library.registerBitmap(std::string(key), [] { return stage::Surface::create(16, 16); });
        palette = library.makeAs<stage::Clip>(std::string(g::kPatternPalette));
    }
};

PaletteWorld& world()
{
    static PaletteWorld w;
    return w;
}

// What a pattern layer shows on its frame: the bitmap key of its first child's first fill, ""
// for no child.
std::string shownKey(stage::Clip& layer, int frame, bool* wellFormed)
{
    layer.gotoAndStop(frame);
    *wellFormed = true;
    auto* shape = dynamic_cast<stage::Shape*>(layer.childAt(0));
    if (!shape) return "";
    const stage::BeginFill* fill = shape->graphics().firstFill();
    auto* bitmap = fill ? std::get_if<stage::BitmapFill>(&fill->fill) : nullptr;
    if (!bitmap) {
        *wellFormed = false;
        return "";
    }
    *wellFormed = bitmap->matrix == stage::Matrix::scaling(pc::kTileScale, pc::kTileScale) &&
                  bitmap->repeat == stage::Repeat::Yes && bitmap->smoothing == stage::Smoothing::On &&
                  bitmap->bitmap == world().library.bitmap(bitmap->key);
    return bitmap->key;
}

class PatternSwatchTest : public testing::TestWithParam<int> {};

TEST_P(PatternSwatchTest, SwatchNShowsPatternNOnFrameN)
{
    const int n = GetParam();
    ASSERT_NE(world().palette, nullptr);
    auto* swatch = world().palette->child<stage::Clip>(g::patternSwatchName(n));
    ASSERT_NE(swatch, nullptr);
    EXPECT_EQ(world().palette->childIndex(*swatch), n - 1);
    // Patterns 8 and 10 show the variant of the lists that are neither pants, skirts nor tops.
    const std::pair<std::string_view, std::string_view> layers[] = {
        {d::kShapes3, pc::firstLayer(n, pc::ListGroup::Others)}, {d::kShapes2, pc::secondLayer(n)}};
    for (auto [part, key] : layers) {
        auto* layer = swatch->child<stage::Clip>(part);
        ASSERT_NE(layer, nullptr) << part;
        bool wellFormed = false;
        EXPECT_EQ(shownKey(*layer, n, &wellFormed), missing(key) ? "" : std::string(key)) << part;
        EXPECT_TRUE(wellFormed) << part << ": a half-scale repeating smoothed fill of the library's bitmap";
    }
    for (std::string_view part : assets::doll::kGarmentParts) {
        stage::Node* layer = swatch->childByName(part);
        ASSERT_NE(layer, nullptr) << part;
        EXPECT_EQ(layer->matrix(), stage::Matrix{}) << part;
    }
    EXPECT_FALSE(swatch->childByName(d::kGold)->visible()) << "gold shows only when a gold button says so";
}

INSTANTIATE_TEST_SUITE_P(Patterns, PatternSwatchTest, testing::Range(1, g::kPatterns + 1),
                         [](const auto& info) { return "pattern" + std::to_string(info.param); });

TEST(PatternPalette, ResetIsTheLastChildAfterTheEighteenSwatches)
{
    ASSERT_NE(world().palette, nullptr);
    const auto& palette = *world().palette;
    ASSERT_EQ(palette.numChildren(), g::kPatterns + 1);
    EXPECT_EQ(palette.childAt(g::kPatterns)->name(), g::kReset);
}

}  // namespace
