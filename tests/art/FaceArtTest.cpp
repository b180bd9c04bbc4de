// The face's and the body's sub-layers hold only what their tints colour: in every eye design the
// iris (`colours`) and its ring, pupil and shade (`lines`, tinted with the eye colour) lie inside
// the eye's opening (`whites`), and nothing of the skin-coloured `lids` covers the opening; the
// body's `shade` stays inside the skin, so no pale strip shows beside bare legs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "art/doll/BodyArt.h"
#include "art/doll/FaceArt.h"
#include "art/kit/DesignClip.h"
#include "assets/DollContract.h"
#include "stage/Capture.h"
#include "stage/Clip.h"
#include "stage/Surface.h"

namespace {

namespace d = assets::doll;

// The alpha of every pixel of `node` drawn with the doll box `box` at `scale` pixels a unit.
struct Alpha {
    int width = 0, height = 0;
    std::vector<uint8_t> a;
    uint8_t at(int x, int y) const
    {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : a[size_t(y * width + x)];
    }
};

Alpha alphaOf(const stage::Node& node, stage::Rect box, double scale)
{
    Alpha out{int(box.width * scale), int(box.height * scale), {}};
    auto s = stage::capture(node, out.width, out.height,
                            stage::Matrix::scaling(scale, scale) * stage::Matrix::translation(-box.x, -box.y));
    out.a.resize(size_t(out.width * out.height));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.a[size_t(y * out.width + x)] = s->pixel(x, y).a;
    return out;
}

// Whether `region` covers every pixel within `r` of (x, y): the pixel lies that far inside it.
bool deepInside(const Alpha& region, int x, int y, int r)
{
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if (region.at(x + dx, y + dy) < 250) return false;
    return true;
}

constexpr double kScale = 8;  // pixels a doll unit: an eight of a unit is a pixel

class EyePartsTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        eyes = art::makeEyes();
        art::showDesign(*eyes, GetParam());
        whites = alphaOf(*eyes->childByName(d::kWhites), art::kEyesBox, kScale);
    }
    std::unique_ptr<stage::Clip> eyes;
    Alpha whites;
};

// The eye colour's two tints (`colours`, `lines`) reach no skin: not the lower lid, not the
// inner tip of the upper lid, not below the lower lid.
TEST_P(EyePartsTest, IrisAndItsLinesStayInsideTheOpening)
{
    for (auto part : {d::kColours, d::kLines}) {
        Alpha drawn = alphaOf(*eyes->childByName(part), art::kEyesBox, kScale);
        int outside = 0, shown = 0;
        for (int y = 0; y < drawn.height; ++y)
            for (int x = 0; x < drawn.width; ++x) {
                if (drawn.at(x, y) < 64) continue;
                ++shown;
                // A pixel of antialiasing either side of the opening's edge.
                bool inside = false;
                for (int dy = -1; dy <= 1 && !inside; ++dy)
                    for (int dx = -1; dx <= 1 && !inside; ++dx) inside = whites.at(x + dx, y + dy) > 0;
                outside += !inside;
            }
        EXPECT_GT(shown, 50) << part;
        EXPECT_EQ(outside, 0) << part << ": " << outside << " of " << shown << " pixels outside the opening";
    }
}

// The lids are the skin's outline colour: a lid band over the iris would be a flat grey band.
// Inside the opening (a unit in from its edge) they draw at most a faint shade.
TEST_P(EyePartsTest, LidsLeaveTheOpeningClear)
{
    Alpha lids = alphaOf(*eyes->childByName(d::kLids), art::kEyesBox, kScale);
    int covered = 0, inside = 0;
    for (int y = 0; y < lids.height; ++y)
        for (int x = 0; x < lids.width; ++x) {
            if (!deepInside(whites, x, y, int(kScale))) continue;
            ++inside;
            covered += lids.at(x, y) > 90;
        }
    EXPECT_GT(inside, 200);
    EXPECT_EQ(covered, 0) << covered << " pixels of the opening under the lids";
}

INSTANTIATE_TEST_SUITE_P(Designs, EyePartsTest, testing::Range(1, d::kEyeDesigns + 1),
                         [](const auto& info) { return "eye" + std::to_string(info.param); });

// The skin's shading, on every brow design's frame, stays inside the skin's silhouette: along
// the legs a sliver past the outline shows as a pale strip beside bare legs and tight pants.
TEST(BodyShadeTest, StaysInsideTheSkin)
{
    auto body = art::makeBody();
    auto* shade = body->child<stage::Clip>(d::kShade);
    ASSERT_NE(shade, nullptr);
    const stage::Rect legs{-60, 330, 120, 240};
    Alpha skin = alphaOf(*body->childByName(d::kShapes), legs, kScale);
    for (int frame = 1; frame <= d::kBrowDesigns; ++frame) {
        shade->gotoAndStop(frame);
        Alpha shading = alphaOf(*shade, legs, kScale);
        int outside = 0;
        for (int y = 0; y < shading.height; ++y)
            for (int x = 0; x < shading.width; ++x) outside += shading.at(x, y) > 8 && skin.at(x, y) < 128;
        EXPECT_EQ(outside, 0) << "frame " << frame;
    }
}

}  // namespace
