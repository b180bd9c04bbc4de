// The doll's own art, beyond the names and counts of the contract: every design of a face or
// hair layer differs from every other at a glance, the hair's highlight and shadow zones lie
// inside the mass at about the shares the colours need while the first colour stays the main
// fill, and the layers stack as a doll must.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/Art.h"
#include "art/doll/FaceArt.h"
#include "art/doll/HairArt.h"
#include "art/kit/DesignClip.h"
#include "assets/DollContract.h"
#include "stage/AssetLibrary.h"
#include "stage/Capture.h"
#include "stage/Clip.h"
#include "stage/ColorTransform.h"
#include "stage/Surface.h"

namespace {

namespace d = assets::doll;

// Pixels with alpha above half, drawn with `box` fitted to a w x h surface.
std::vector<bool> coverage(const stage::Node& node, stage::Rect box, int w = 120, int h = 120)
{
    // The smaller ratio lets the whole box fit without distortion. A box 60 wide and 30 high on a
    // 120 x 120 surface gets min(2, 4) = 2, and the lower half of the mask stays empty.
    double s = std::min(w / box.width, h / box.height);
    auto surface = stage::capture(node, w, h, stage::Matrix::scaling(s, s) * stage::Matrix::translation(-box.x, -box.y));
    // Pixels are stored row by row, so two masks can be compared index by index only if they were
    // taken with the same box, w and h.
    std::vector<bool> mask(size_t(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) mask[size_t(y * w + x)] = surface->pixel(x, y).a > 128;
    return mask;
}

int count(const std::vector<bool>& m) { return int(std::count(m.begin(), m.end(), true)); }

struct FeatureCase {
    const char* name;
    // A factory rather than a finished clip: the static table holds no artwork, and each test gets
    // a fresh clip to move between frames.
    std::function<std::unique_ptr<stage::Clip>()> make;
    stage::Rect box;
    int designs;
};

const FeatureCase kFeatures[] = {
    {"brows", [] { return art::makeBrows(); }, art::kBrowsBox, d::kBrowDesigns},
    {"eyes", [] { return art::makeEyes(); }, art::kEyesBox, d::kEyeDesigns},
    {"lips", [] { return art::makeLips(); }, art::kLipsBox, d::kLipDesigns},
    {"hair", [] { return art::makeHair(art::HairPart::Hair); }, art::kHairBox, d::kHairstyles},
    {"hair2", [] { return art::makeHair(art::HairPart::Hair2); }, art::kHairBox, d::kHairstyles},
    {"pullBack", [] { return art::makeHair(art::HairPart::PullBack); }, art::kHairBox, d::kPullBackStyles},
    {"bangs", [] { return art::makeHair(art::HairPart::Bangs); }, art::kBangsBox, d::kBangsStyles},
};

class FeatureTest : public testing::TestWithParam<FeatureCase> {};

// Frames count from 1. A clip with frames of its own is moved first, then showDesign sets the
// design; a single-frame clip needs the second step alone.
void showFrame(stage::Clip& clip, int frame)
{
    if (clip.totalFrames() > 1) clip.gotoAndStop(frame);
    art::showDesign(clip, frame);
}

// Collects one mask per design, then compares each pair once. Masks hold coverage and no colour,
// so two designs that differ in colour alone count as alike.
TEST_P(FeatureTest, EveryDesignDiffersFromEveryOther)
{
    const auto& f = GetParam();
    auto clip = f.make();
    std::vector<std::vector<bool>> masks;
    for (int i = 1; i <= f.designs; ++i) {
        showFrame(*clip, i);
        masks.push_back(coverage(*clip, f.box));
        EXPECT_GT(count(masks.back()), 20) << f.name << " design " << i << " shows almost nothing";
    }
    for (int i = 0; i < f.designs; ++i)
        for (int j = i + 1; j < f.designs; ++j) {
            // `differ` counts pixels covered by exactly one of the two designs, `either` those
            // covered by at least one. Measuring against the union keeps the empty background from
            // diluting a small feature: with a union of 1000 pixels, more than 50 must differ.
            int differ = 0, either = 0;
            for (size_t k = 0; k < masks[size_t(i)].size(); ++k) {
                differ += masks[size_t(i)][k] != masks[size_t(j)][k];
                either += masks[size_t(i)][k] || masks[size_t(j)][k];
            }
            EXPECT_GT(differ, either * 0.05) << f.name << " designs " << i + 1 << " and " << j + 1 << " look alike";
        }
}

INSTANTIATE_TEST_SUITE_P(Doll, FeatureTest, testing::ValuesIn(kFeatures),
                         [](const auto& info) { return std::string(info.param.name); });

struct HairCase {
    const char* name;
    art::HairPart part;
};

const HairCase kHairParts[] = {
    {"hair", art::HairPart::Hair}, {"hair2", art::HairPart::Hair2},
    {"pullBack", art::HairPart::PullBack}, {"bangs", art::HairPart::Bangs}};

class HairZonesTest : public testing::TestWithParam<HairCase> {};

// colours2 (highlights, about 15 %) and colours3 (shadow, about 20 %) inside colours1.
TEST_P(HairZonesTest, HighlightAndShadowLieInsideTheMass)
{
    auto clip = art::makeHair(GetParam().part);
    for (int frame = 1; frame <= art::hairDesignCount(GetParam().part); ++frame) {
        art::showDesign(*clip, frame);
        // The sub-layer is captured by itself, so nothing drawn over it hides part of the mass.
        // The zones below use the same box and size, which makes index k the same pixel in both
        // masks.
        auto mass = coverage(*clip->childByName(d::kColours1), art::kHairBox, 160, 260);
        // Each entry is a zone with its lowest and highest allowed share of the mass. The first
        // spells out std::tuple so that the bare braces of the second can convert to it.
        for (auto [zone, low, high] : {std::tuple{d::kColours2, 0.04, 0.3}, {d::kColours3, 0.08, 0.45}}) {
            auto z = coverage(*clip->childByName(zone), art::kHairBox, 160, 260);
            int outside = 0;
            for (size_t k = 0; k < z.size(); ++k) outside += z[k] && !mass[k];
            // The max avoids a division by zero when the mass is empty. An empty zone gives a
            // share of 0 and fails the lower bound.
            double share = double(count(z)) / std::max(1, count(mass));
            EXPECT_GE(share, low) << zone << " of design " << frame;
            EXPECT_LE(share, high) << zone << " of design " << frame;
            // The allowance is for edge pixels that fall on different sides of the alpha
            // threshold: a zone of 1000 pixels may have 32 outside, and the constant 2 keeps tiny
            // zones from failing over a pixel or two.
            EXPECT_LE(outside, count(z) * 0.03 + 2) << zone << " of design " << frame << " spills out";
        }
    }
}

// The share of the drawn pixels whose colour follows a pick on the first hair strip, which
// tints `lines` and `colours1`: the main fill, so one pick recolours the hair, front and back.
double shareThatFollowsTheFirstColour(stage::Clip& clip)
{
    const stage::Rect box = art::kHairBox;
    // Tints the two sub-layers and captures the whole clip, so untinted zones lying on top hide
    // the first colour just as they do on screen. The tint stays on the clip afterwards; the next
    // call replaces it.
    auto paint = [&](stage::Rgba colour) {
        for (auto sub : {d::kLines, d::kColours1})
            clip.childByName(sub)->setColorTransform(stage::ColorTransform::solid(colour));
        return stage::capture(clip, 130, 215, stage::Matrix::scaling(0.5, 0.5) * stage::Matrix::translation(-box.x, -box.y));
    };
    // The two colours share their blue, and red and green each differ by 0xff - 0x30 = 207. A
    // fully tinted pixel therefore changes by 414, and the limit of 200 accepts pixels where the
    // tint makes up about half.
    auto red = paint(stage::Rgba::fromHex(0xff3040)), green = paint(stage::Rgba::fromHex(0x30ff40));
    int drawn = 0, followed = 0;
    for (int y = 0; y < red->height(); ++y)
        for (int x = 0; x < red->width(); ++x) {
            auto p = red->pixel(x, y), q = green->pixel(x, y);
            // Soft edges are left out of both counts, since their colour is too weak to judge.
            if (p.a < 200) continue;
            ++drawn;
            followed += std::abs(p.r - q.r) + std::abs(p.g - q.g) > 200;
        }
    // A design that draws nothing returns 0 and so fails the caller's minimum instead of dividing
    // by zero.
    return drawn ? double(followed) / drawn : 0;
}

TEST_P(HairZonesTest, AFirstColourPickRecoloursMostOfTheHair)
{
    auto clip = art::makeHair(GetParam().part);
    for (int frame = 1; frame <= art::hairDesignCount(GetParam().part); ++frame) {
        art::showDesign(*clip, frame);
        EXPECT_GE(shareThatFollowsTheFirstColour(*clip), 0.62) << "design " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Doll, HairZonesTest, testing::ValuesIn(kHairParts),
                         [](const auto& info) { return std::string(info.param.name); });

class DollTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Registration has to come before makeAs, which looks the doll up by name in this library.
        art::registerArt(library);
        girl = library.makeAs<stage::Clip>(std::string(d::kGirl));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use `girl`
        // without checking it.
        ASSERT_NE(girl, nullptr);
    }
    int indexOf(std::string_view name) { return girl->childIndex(*girl->childByName(name)); }
    // Declared before `girl` so that it is destroyed after it: members go in reverse order, and
    // the library outlives the doll it made.
    stage::AssetLibrary library;
    std::unique_ptr<stage::Clip> girl;
};

// A lower child index is drawn further back. From body to cape1 the comparisons form a chain, so
// they fix that whole order; wings and hair2 are compared with the body alone, and their order
// between themselves is free.
TEST_F(DollTest, LayersStackBackHairBehindAndBangsInFront)
{
    EXPECT_LT(indexOf(d::kWings), indexOf(d::kBody));
    EXPECT_LT(indexOf(d::kHair2), indexOf(d::kBody));
    EXPECT_LT(indexOf(d::kBody), indexOf(d::kPants));
    EXPECT_LT(indexOf(d::kPants), indexOf(d::kTops));
    EXPECT_LT(indexOf(d::kTops), indexOf(d::kJacket));
    EXPECT_LT(indexOf(d::kJacket), indexOf(d::kHair));
    EXPECT_LT(indexOf(d::kHair), indexOf(d::kBangs));
    EXPECT_LT(indexOf(d::kBangs), indexOf(d::kCape1));
}

// Every hairstyle, bangs and pull-back shown at once still fits x -200..200, y 0..600.
TEST_F(DollTest, DollStaysInsideItsSpace)
{
    for (auto layer : {d::kBangs, d::kPullBack}) girl->childByName(layer)->setVisible(true);
    for (int style = 1; style <= d::kHairstyles; ++style) {
        // Layers are paired by style number, not in every combination. A layer with fewer designs
        // repeats its last one: with 5 designs, style 7 shows design 5. A layer with more designs
        // than kHairstyles would have its extra ones left out.
        for (auto [layer, count] : {std::pair{d::kHair, d::kHairstyles}, {d::kHair2, d::kHairstyles},
                                    {d::kBangs, d::kBangsStyles}, {d::kPullBack, d::kPullBackStyles}})
            art::showDesign(*girl->child<stage::Clip>(layer), std::min(style, count));
        stage::Rect b = girl->localBounds();
        EXPECT_GE(b.x, -200) << style;
        EXPECT_LE(b.right(), 200) << style;
        EXPECT_GE(b.y, 0) << style;
        EXPECT_LE(b.bottom(), 600) << style;
    }
}

}  // namespace
