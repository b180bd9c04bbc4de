// The art of the tops, their lower parts, the sleeves and the tight sleeves, checked the way it
// is worn: each design's silhouette painted at twice the doll's size and read back as coverage.
// Every design draws in every sub-layer with one fill the pattern engine can replace, differs
// from its family's others, lies at the heights the body template gives its family, and meets
// the pieces it is worn with: every lower part meets every top's hem and never shows beside a
// top above the waist, sleeves sit on the shoulder without reaching over the torso's side or
// past the wrist, and a pair of sleeves is one arm's mirror image.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "art/doll/BodyArt.h"
#include "art/kit/DesignClip.h"
#include "art/wardrobe/Wardrobe.h"
#include "assets/DollContract.h"
#include "stage/Capture.h"
#include "stage/Shape.h"
#include "stage/Surface.h"

namespace {

namespace d = assets::doll;
namespace w = art::wardrobe;

constexpr double kZoom = 2;
constexpr int kWidth = 400 * int(kZoom), kHeight = 620 * int(kZoom);

// Which doll pixels a drawing covers, at kZoom pixels per doll unit.
class Coverage {
public:
    explicit Coverage(const stage::GraphicsData& drawing)
    {
        stage::Shape shape(std::make_shared<const stage::GraphicsData>(drawing));
        m_surface = stage::capture(shape, kWidth, kHeight,
                                   stage::Matrix::translation(kWidth / 2.0, 0) * stage::Matrix::scaling(kZoom, kZoom));
    }

    bool at(double x, double y) const { return pixelAt(int(std::lround((x + 200) * kZoom)), int(std::lround(y * kZoom))); }
    bool pixelAt(int px, int py) const { return m_surface->pixel(px, py).a > 128; }

    // Heights of the first and last covered rows (in doll units), or {0, 0} when empty.
    std::pair<double, double> rows() const
    {
        int first = -1, last = -1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (pixelAt(x, y)) {
                    if (first < 0) first = y;
                    last = y;
                    break;
                }
        return {first / kZoom, last / kZoom};
    }
    // The lowest and the highest covered row of the column at x, or -1.
    double lowestAt(double x) const
    {
        for (double y = 619; y >= 0; y -= 1 / kZoom)
            if (at(x, y)) return y;
        return -1;
    }
    double highestAt(double x) const
    {
        for (double y = 0; y < 620; y += 1 / kZoom)
            if (at(x, y)) return y;
        return -1;
    }

private:
    std::shared_ptr<stage::Surface> m_surface;
};

const art::DesignLayer& sub(const art::Layer& layer, std::string_view name)
{
    const art::DesignLayer* designs = layer.sub(name);
    EXPECT_NE(designs, nullptr) << name;
    static const art::DesignLayer kNone({stage::GraphicsData{}});
    return designs ? *designs : kNone;
}

// The silhouette of design k (from 1): the first pattern layer's drawing, the piece's shape in
// an opaque fill (a sheer piece's own fill lets the skin through).
const stage::GraphicsData& silhouette(const art::Layer& layer, int k) { return sub(layer, d::kShapes3).design(k); }
// Its own colour: the fill of `shapes`.
stage::Rgba ownColour(const art::Layer& layer, int k)
{
    return std::get<stage::SolidFill>(sub(layer, d::kShapes).design(k).firstFill()->fill).color;
}

struct FamilyCase {
    const char* name;
    std::function<const art::Layer&()> designs;
    int count;
    double topFrom, topTo;        // where its highest row may lie
    double bottomFrom, bottomTo;  // where its lowest row may lie
};

const FamilyCase kFamilies[] = {
    // necklines 160-200 (a turtleneck's collar from just above), hems from the crop's 250 to 300
    {"tops", w::tops, d::kTopsPieces, 155, 205, 245, 305},
    // from under the highest hem of a top down to the hips or the thighs
    {"topsBot", w::topsBot, d::kTopsBotPieces, 236, 250, 312, 380},
    // from the shoulder to no lower than the wrist
    {"sleeves", w::sleeves, d::kSleevesPieces, 172, 186, 200, 318},
    // from the shoulder (arm warmers from the upper arm) to no lower than the knuckles
    {"tightSleeves", w::tightSleeves, d::kTightSleevesPieces, 172, 245, 225, 340},
};

void PrintTo(const FamilyCase& c, std::ostream* os) { *os << c.name; }

class GarmentFamilyArtTest : public testing::TestWithParam<FamilyCase> {};

// Every design paints its silhouette in each fill sub-layer as one fill that comes first (what
// the pattern engine replaces), and draws its outline in `lines`.
TEST_P(GarmentFamilyArtTest, EveryDesignDrawsEverySubLayerWithOneLeadingFill)
{
    const FamilyCase& family = GetParam();
    const art::Layer& layer = family.designs();
    ASSERT_EQ(layer.count(), family.count);
    for (int k = 1; k <= family.count; ++k) {
        for (auto name : {d::kShapes, d::kShapes3, d::kShapes2, d::kGold}) {
            const auto& commands = sub(layer, name).design(k).commands;
            auto first = std::find_if(commands.begin(), commands.end(),
                                      [](const auto& c) { return !std::holds_alternative<stage::LineStyle>(c); });
            ASSERT_NE(first, commands.end()) << name << " of design " << k << " is empty";
            EXPECT_TRUE(std::holds_alternative<stage::BeginFill>(*first)) << name << " of design " << k;
            EXPECT_EQ(std::count_if(commands.begin(), commands.end(),
                                    [](const auto& c) { return std::holds_alternative<stage::BeginFill>(c); }),
                      1)
                << name << " of design " << k << " is not one fill";
        }
        EXPECT_FALSE(sub(layer, d::kLines).design(k).commands.empty()) << "lines of design " << k;
    }
}

// Until a pattern is picked a piece shows its own colour: the pattern layers start hidden.
TEST_P(GarmentFamilyArtTest, PatternLayersStartHidden)
{
    const art::Layer& layer = GetParam().designs();
    for (const auto& s : layer.subs())
        EXPECT_EQ(s.visible, s.name == d::kShapes || s.name == d::kLines) << s.name;
}

// Designs of a family differ at a glance: no two share an outline or a default colour.
TEST_P(GarmentFamilyArtTest, DesignsDifferInShapeAndColour)
{
    const FamilyCase& family = GetParam();
    const art::Layer& layer = family.designs();
    for (int a = 1; a <= family.count; ++a)
        for (int b = a + 1; b <= family.count; ++b) {
            EXPECT_FALSE(silhouette(layer, a) == silhouette(layer, b)) << a << " and " << b;
            EXPECT_NE(ownColour(layer, a), ownColour(layer, b)) << a << " and " << b;
        }
}

TEST_P(GarmentFamilyArtTest, EveryDesignLiesAtItsFamilysHeights)
{
    const FamilyCase& family = GetParam();
    const art::Layer& layer = family.designs();
    for (int k = 1; k <= family.count; ++k) {
        const auto [top, bottom] = Coverage(silhouette(layer, k)).rows();
        EXPECT_GE(top, family.topFrom) << "design " << k;
        EXPECT_LE(top, family.topTo) << "design " << k;
        EXPECT_GE(bottom, family.bottomFrom) << "design " << k;
        EXPECT_LE(bottom, family.bottomTo) << "design " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Wardrobe, GarmentFamilyArtTest, testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.name); });

// The body's skin, for where the shoulder and the torso's side lie.
const Coverage& skin()
{
    static const Coverage coverage(art::skinSilhouette());
    return coverage;
}

// x of the torso's right side at height y: the end of the skin walking out from the middle.
double torsoSideAt(double y)
{
    double x = 0;
    while (skin().at(x + 0.5, y)) x += 0.5;
    return x;
}

// The top of the skin at x (the shoulder's outline, above the arm).
double skinTopAt(double x)
{
    double y = 150;
    while (!skin().at(x, y)) y += 0.5;
    return y;
}

struct ArmCase {
    const char* name;
    std::function<const art::Layer&()> designs;
    int count;
    std::vector<int> fromTheUpperArm;  // designs that start below the shoulder (arm warmers)
};

const ArmCase kArms[] = {
    {"sleeves", w::sleeves, d::kSleevesPieces, {}},
    {"tightSleeves", w::tightSleeves, d::kTightSleevesPieces, {5}},
};

void PrintTo(const ArmCase& c, std::ostream* os) { *os << c.name; }

class ArmTest : public testing::TestWithParam<ArmCase> {};

// A sleeve covers the skin along the top of the shoulder's round, so it meets any top's
// shoulder with no gap, on both arms.
TEST_P(ArmTest, SitsOnTheShoulder)
{
    const ArmCase& arms = GetParam();
    for (int k = 1; k <= arms.count; ++k) {
        if (std::count(arms.fromTheUpperArm.begin(), arms.fromTheUpperArm.end(), k)) continue;
        const Coverage piece(silhouette(arms.designs(), k));
        for (double x = 54; x <= 66; x += 2)
            for (double side : {-1.0, 1.0})
                EXPECT_TRUE(piece.at(side * x, skinTopAt(x) + 1.5)) << "design " << k << " at x " << side * x;
    }
}

// No sleeve reaches in over the torso: the skin just inside the side, from under the arm to
// the hips, stays clear of it.
TEST_P(ArmTest, KeepsOffTheTorso)
{
    const ArmCase& arms = GetParam();
    for (int k = 1; k <= arms.count; ++k) {
        const Coverage piece(silhouette(arms.designs(), k));
        for (double y = 211; y <= 310; y += 3)
            for (double side : {-1.0, 1.0})
                EXPECT_FALSE(piece.at(side * (torsoSideAt(y) - 1.5), y)) << "design " << k << " at y " << y;
    }
}

// Both arms in one design, the left the right's mirror image.
TEST_P(ArmTest, LeftArmMirrorsTheRight)
{
    const ArmCase& arms = GetParam();
    for (int k = 1; k <= arms.count; ++k) {
        const Coverage piece(silhouette(arms.designs(), k));
        int covered = 0, unmatched = 0;
        for (int py = 0; py < kHeight; py += 2)
            for (int px = 0; px < kWidth / 2; ++px) {
                const bool right = piece.pixelAt(kWidth / 2 + px, py), left = piece.pixelAt(kWidth / 2 - 1 - px, py);
                covered += right;
                unmatched += right != left;
            }
        EXPECT_GT(covered, 0) << "design " << k;
        EXPECT_LT(unmatched, covered / 50 + 2) << "design " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Wardrobe, ArmTest, testing::ValuesIn(kArms),
                         [](const auto& info) { return std::string(info.param.name); });

// Columns either side of the centre front where a top and a lower part overlap.
constexpr double kColumns[] = {-40, -33, -20, -8, 0, 8, 20, 33, 40};
// Above this both are fitted to the body, so a lower part must stay inside any top.
constexpr double kWaist = 265;
// How far a lower part reaches up under a top's hem, at the least.
constexpr double kOverlap = 2;

// Worn together, a top and a lower part overlap in every column across the body, and above
// the waist the lower part never shows beside the top (a pixel of it out past the top's side,
// in a row the top still covers, and not just under the top's hem).
TEST(TopsAndLowerPartsTest, EveryLowerPartMeetsEveryTop)
{
    std::vector<Coverage> tops, lowers;
    for (int k = 1; k <= d::kTopsPieces; ++k) tops.emplace_back(silhouette(w::tops(), k));
    for (int k = 1; k <= d::kTopsBotPieces; ++k) lowers.emplace_back(silhouette(w::topsBot(), k));
    for (size_t t = 0; t < tops.size(); ++t)
        for (size_t b = 0; b < lowers.size(); ++b) {
            for (double x : kColumns)
                EXPECT_LE(lowers[b].highestAt(x), tops[t].lowestAt(x) - kOverlap)
                    << "top " << t + 1 << " over lower part " << b + 1 << " at x " << x;
            int beside = 0;
            for (double y = 244; y <= kWaist; y += 1)
                for (double side : {-1.0, 1.0})
                    for (double x = 0; x < 70; x += 0.5)
                        beside += lowers[b].at(side * x, y) && !tops[t].at(side * x, y) &&
                                  !tops[t].at(side * x, y - 3) && tops[t].at(0, y);
            EXPECT_EQ(beside, 0) << "top " << t + 1 << " over lower part " << b + 1;
        }
}

}  // namespace
