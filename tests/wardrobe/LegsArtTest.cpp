// The pants, the skirts and the pieces under the skirts, drawn on the body as the doll stacks
// them: every design has its silhouette as one fill and lies at the heights its kind is worn
// at, its details stay on the piece, both legs of a pair mirror each other, a partner shows
// where its skirt leaves it bare, a skirt covers the fitted pants under it, and neither pants
// nor skirts let the underwear's shorts peek out beneath them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "art/doll/BodyArt.h"
#include "art/doll/UnderwearArt.h"
#include "art/kit/DesignClip.h"
#include "art/wardrobe/Wardrobe.h"
#include "assets/DollContract.h"
#include "stage/Capture.h"
#include "stage/Clip.h"
#include "stage/Surface.h"

namespace {

namespace d = assets::doll;
namespace w = art::wardrobe;

// Doll space at one pixel per unit, x -200..200 on columns 0..399.
constexpr int kWidth = 400, kHeight = 620;

struct Mask {
    std::vector<uint8_t> alpha = std::vector<uint8_t>(size_t(kWidth * kHeight), 0);
    uint8_t at(int x, int y) const
    {
        return x < 0 || y < 0 || x >= kWidth || y >= kHeight ? 0 : alpha[size_t(y * kWidth + x)];
    }
    bool on(int x, int y, int threshold = 128) const { return at(x, y) >= threshold; }
    int top() const { return firstRow(true); }
    int bottom() const { return firstRow(false); }
    int firstRow(bool fromTop) const
    {
        for (int i = 0; i < kHeight; ++i) {
            const int y = fromTop ? i : kHeight - 1 - i;
            for (int x = 0; x < kWidth; ++x)
                if (on(x, y)) return y;
        }
        return -1;
    }
};

Mask maskOf(const stage::Node& node)
{
    auto surface = stage::capture(node, kWidth, kHeight, stage::Matrix::translation(kWidth / 2.0, 0));
    Mask m;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) m.alpha[size_t(y * kWidth + x)] = surface->pixel(x, y).a;
    return m;
}

// A piece on its design, as the doll shows it.
std::unique_ptr<stage::Clip> piece(const art::Layer& layer, int design)
{
    auto clip = layer.make("piece");
    art::showDesign(*clip, design);
    return clip;
}

// One sub-layer of a piece on its design.
std::unique_ptr<stage::Clip> subLayer(const art::Layer& layer, std::string_view sub, int design)
{
    auto clip = layer.sub(sub)->make(std::string(sub));
    clip->gotoAndStop(design);
    return clip;
}

struct DesignCase {
    const char* name;
    std::function<const art::Layer&()> layer;
    int design;
    int topMin, topMax;        // the first row the piece covers
    int bottomMin, bottomMax;  // its last row: the hem
    bool garment;              // patterned (five sub-layers) or a partner (shapes, lines)
};

// Waists at 262-282 (a partner's waist is hidden under its skirt); hems as each kind is worn:
// shorts and minis just below the underwear's shorts, capris 500, full length to the ankles
// (flares and wide legs over the feet, where the shoes are drawn over them), knee 445, midi
// 500, maxi 585.
const DesignCase kDesigns[] = {
    {"jeans", w::pants, 1, 262, 282, 556, 572, true},
    {"leggings", w::pants, 2, 262, 282, 552, 566, true},
    {"denimShorts", w::pants, 3, 262, 282, 362, 375, true},
    {"capris", w::pants, 4, 262, 282, 495, 510, true},
    {"palazzo", w::pants, 5, 262, 282, 572, 588, true},
    {"cargo", w::pants, 6, 262, 282, 554, 570, true},
    {"flares", w::pants, 7, 262, 282, 570, 586, true},
    {"joggers", w::pants, 8, 262, 282, 552, 566, true},
    {"mini", w::skirts, 1, 262, 282, 362, 375, true},
    {"pleated", w::skirts, 2, 262, 282, 440, 456, true},
    {"tutu", w::skirts, 3, 262, 282, 365, 382, true},
    {"pencil", w::skirts, 4, 262, 282, 440, 456, true},
    {"aLine", w::skirts, 5, 262, 282, 495, 512, true},
    {"bubble", w::skirts, 6, 262, 282, 392, 410, true},
    {"tiered", w::skirts, 7, 262, 282, 495, 512, true},
    {"wrap", w::skirts, 8, 262, 282, 440, 456, true},
    {"maxi", w::skirts, 9, 262, 282, 578, 596, true},
    {"mermaid", w::skirts, 10, 262, 282, 578, 596, true},
    {"tutu2", w::skirtPartners, 1, 262, 282, 378, 396, false},
    {"tiered2", w::skirtPartners, 2, 262, 282, 505, 522, false},
    {"maxi2", w::skirtPartners, 3, 262, 282, 584, 598, false},
};

std::string caseName(const testing::TestParamInfo<DesignCase>& info) { return info.param.name; }
void PrintTo(const DesignCase& c, std::ostream* os) { *os << c.name; }

class LegsDesignTest : public testing::TestWithParam<DesignCase> {};

// The pattern engine replaces the first fill of `shapes3` and `shapes2`: that fill must come
// before anything is drawn and be the only one, or part of the piece would keep no pattern.
TEST_P(LegsDesignTest, DrawsEveryLayerFromOneSilhouetteFill)
{
    const DesignCase& c = GetParam();
    const art::Layer& layer = c.layer();
    std::vector<std::string_view> subs = {d::kShapes, d::kLines};
    if (c.garment) subs = {d::kShapes, d::kShapes3, d::kShapes2, d::kGold, d::kLines};
    for (auto sub : subs) {
        ASSERT_NE(layer.sub(sub), nullptr) << sub;
        const stage::GraphicsData& g = layer.sub(sub)->design(c.design);
        EXPECT_FALSE(g.commands.empty()) << sub;
        if (sub == d::kLines) continue;
        int fills = 0;
        bool drawnBeforeFill = false;
        for (const auto& command : g.commands) {
            if (std::holds_alternative<stage::BeginFill>(command)) ++fills;
            const bool draws = !std::holds_alternative<stage::BeginFill>(command) &&
                               !std::holds_alternative<stage::LineStyle>(command);
            if (draws && fills == 0) drawnBeforeFill = true;
        }
        EXPECT_EQ(fills, 1) << sub;
        EXPECT_FALSE(drawnBeforeFill) << sub;
    }
}

// The columns a row of the mask covers outwards from the centre line without a break (the
// torso without the arms, or a waistband).
int halfWidthAt(const Mask& m, int y)
{
    int x = kWidth / 2;
    while (m.on(x, y)) ++x;
    return x - kWidth / 2;
}

// Worn at its waist and hem heights, with a waistband that hugs the waist rather than standing
// off it like a box.
TEST_P(LegsDesignTest, LiesAtTheHeightsItIsWornAt)
{
    const DesignCase& c = GetParam();
    const Mask m = maskOf(*piece(c.layer(), c.design));
    EXPECT_GE(m.top(), c.topMin);
    EXPECT_LE(m.top(), c.topMax);
    EXPECT_GE(m.bottom(), c.bottomMin);
    EXPECT_LE(m.bottom(), c.bottomMax);
    const Mask skin = maskOf(*art::makeBody()->childByName(d::kShapes));
    const int band = m.top() + 3;
    EXPECT_LE(halfWidthAt(m, band), halfWidthAt(skin, band) + 6) << "row " << band;
}

// Every seam, fold and shade of `lines` lies on the silhouette (the outline within its width):
// nothing floats off the piece or pokes out of it.
TEST_P(LegsDesignTest, DetailsStayOnThePiece)
{
    const DesignCase& c = GetParam();
    const Mask shape = maskOf(*subLayer(c.layer(), d::kShapes, c.design));
    const Mask lines = maskOf(*subLayer(c.layer(), d::kLines, c.design));
    int off = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (!lines.on(x, y)) continue;
            bool near = false;
            for (int dy = -2; dy <= 2 && !near; ++dy)
                for (int dx = -2; dx <= 2 && !near; ++dx) near = shape.on(x + dx, y + dy);
            if (!near) ++off;
        }
    EXPECT_EQ(off, 0);
}

INSTANTIATE_TEST_SUITE_P(Legs, LegsDesignTest, testing::ValuesIn(kDesigns), caseName);

// Within a family every design has its own default colour (the previews show it).
TEST(LegsColours, EveryDesignOfAFamilyHasItsOwnFill)
{
    for (const art::Layer* layer : {&w::pants(), &w::skirts(), &w::skirtPartners()}) {
        std::set<uint32_t> fills;
        for (int k = 1; k <= layer->count(); ++k) {
            const stage::BeginFill* f = layer->sub(d::kShapes)->design(k).firstFill();
            ASSERT_NE(f, nullptr);
            const auto colour = std::get<stage::SolidFill>(f->fill).color;
            fills.insert(uint32_t(colour.r) << 16 | uint32_t(colour.g) << 8 | colour.b);
        }
        EXPECT_EQ(int(fills.size()), layer->count());
    }
}

class PantsLegsTest : public testing::TestWithParam<int> {};

// The silhouette is its right half and that half's mirror image, and below the crotch the
// two legs are apart.
TEST_P(PantsLegsTest, BothLegsArePresentAndMirrorEachOther)
{
    const Mask m = maskOf(*subLayer(w::pants(), d::kShapes, GetParam()));
    int differ = 0, covered = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth / 2; ++x) {
            covered += m.on(x, y);
            differ += m.on(x, y) != m.on(kWidth - 1 - x, y);
        }
    EXPECT_GT(covered, 1000);
    EXPECT_LE(differ, covered / 200);
    const int row = std::min(m.bottom() - 6, 445);
    int runs = 0;
    for (int x = 0; x < kWidth; ++x) runs += m.on(x, row) && !m.on(x - 1, row);
    EXPECT_EQ(runs, 2) << "row " << row;
    EXPECT_FALSE(m.on(kWidth / 2, row));
}

INSTANTIATE_TEST_SUITE_P(Legs, PantsLegsTest, testing::Range(1, d::kPantsPieces + 1));

// The partner of a skirt, by the rule the game uses: the skirt's name with "2" appended.
int partnerOf(int skirt)
{
    const std::string name = std::string(d::kSkirtNames[size_t(skirt - 1)]) + "2";
    for (size_t j = 0; j < d::kSkirtPartners.size(); ++j)
        if (d::kSkirtPartners[j] == name) return int(j) + 1;
    return 0;
}

TEST(SkirtPartners, EveryPartnerIsNamedAfterASkirt)
{
    EXPECT_EQ(w::skirtPartners().count(), int(d::kSkirtPartners.size()));
    EXPECT_EQ(w::skirts().count(), int(d::kSkirtNames.size()));
    for (auto partner : d::kSkirtPartners) {
        ASSERT_GE(partner.size(), 2u);
        EXPECT_EQ(partner.back(), '2') << partner;
        const auto skirt = partner.substr(0, partner.size() - 1);
        EXPECT_NE(std::find(d::kSkirtNames.begin(), d::kSkirtNames.end(), skirt), d::kSkirtNames.end()) << partner;
    }
}

class SkirtPartnerTest : public testing::TestWithParam<int> {};

// Under its skirt a partner shows a good stretch of itself, and only next to the skirt: inside
// the skirt's width, from its waist to a little below its hem.
TEST_P(SkirtPartnerTest, ShowsWhereItsSkirtLeavesIt)
{
    const int partner = GetParam();
    int skirt = 0;
    for (int k = 1; k <= int(d::kSkirtNames.size()); ++k)
        if (partnerOf(k) == partner) skirt = k;
    ASSERT_GT(skirt, 0);
    const Mask under = maskOf(*piece(w::skirtPartners(), partner));
    const Mask over = maskOf(*piece(w::skirts(), skirt));
    int left = kWidth, right = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (over.on(x, y)) left = std::min(left, x), right = std::max(right, x);
    int shown = 0, astray = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (!under.on(x, y) || over.on(x, y, 32)) continue;
            ++shown;
            if (x < left - 10 || x > right + 10 || y > over.bottom() + 30) ++astray;
        }
    EXPECT_GT(shown, 600);
    EXPECT_EQ(astray, 0);
}

INSTANTIATE_TEST_SUITE_P(Legs, SkirtPartnerTest, testing::Range(1, int(d::kSkirtPartners.size()) + 1));

// The skirt, its partner under it where it has one, and the pants under both, stacked as on
// the doll.
struct Outfit {
    std::unique_ptr<stage::Clip> pants, partner, skirt;
};
Outfit outfit(int pants, int skirt)
{
    Outfit o;
    if (pants) o.pants = piece(w::pants(), pants);
    if (skirt) {
        o.skirt = piece(w::skirts(), skirt);
        if (const int p = partnerOf(skirt)) o.partner = piece(w::skirtPartners(), p);
    }
    return o;
}

struct OverPantsCase {
    const char* name;
    int skirt;
    std::vector<int> pants;
};
const std::vector<int> kAllPants = {1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<int> kFittedPants = {1, 2, 3, 4, 7};  // jeans, leggings, shorts, capris, flares
// A fitted skirt cannot cover pants that stand wider off the thighs than it does (palazzo,
// cargo pants, joggers); every other skirt covers every pair.
const OverPantsCase kOverPants[] = {
    {"mini", 1, kAllPants},    {"pleated", 2, kAllPants}, {"tutu", 3, kAllPants},
    {"pencil", 4, kFittedPants}, {"aLine", 5, kAllPants}, {"bubble", 6, kAllPants},
    {"tiered", 7, kAllPants},  {"wrap", 8, kAllPants},    {"maxi", 9, kAllPants},
    {"mermaid", 10, kFittedPants},
};
void PrintTo(const OverPantsCase& c, std::ostream* os) { *os << c.name; }

class SkirtOverPantsTest : public testing::TestWithParam<OverPantsCase> {};

// Over the pants no pants show beside the skirt in a row above its hem, nor above its
// waistband: the skirt's waist sits higher and its ease over the hips is wider than theirs.
// (Through a slit or below the hem they may show.)
TEST_P(SkirtOverPantsTest, CoversThePantsAboveItsHem)
{
    const OverPantsCase& c = GetParam();
    Outfit o = outfit(0, c.skirt);
    stage::Container worn;
    if (o.partner) worn.addChild(std::move(o.partner));
    worn.addChild(std::move(o.skirt));
    const Mask cover = maskOf(worn);
    const int hem = cover.bottom();
    // Each row's outermost covered columns, and whether the skirt covers a pixel within 40 rows
    // below each pixel of its column.
    std::vector<int> left(kHeight, kWidth), right(kHeight, -1);
    std::vector<uint8_t> coveredBelow(size_t(kWidth * kHeight), 0);
    for (int x = 0; x < kWidth; ++x) {
        int next = kHeight * 2;  // the nearest covered row below
        for (int y = kHeight - 1; y >= 0; --y) {
            coveredBelow[size_t(y * kWidth + x)] = next - y <= 40;
            if (cover.on(x, y)) {
                next = y;
                left[size_t(y)] = std::min(left[size_t(y)], x);
                right[size_t(y)] = std::max(right[size_t(y)], x);
            }
        }
    }
    for (int pants : c.pants) {
        const Mask under = maskOf(*piece(w::pants(), pants));
        int showing = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                if (!under.on(x, y, 160) || cover.on(x, y, 64)) continue;
                const bool above = coveredBelow[size_t(y * kWidth + x)];
                // beside the skirt, in a row well above its hem (so not where a curved hem rises)
                const bool inSkirtRows = right[size_t(y)] >= 0 && hem - y >= 10;
                const bool beside = inSkirtRows && (x < left[size_t(y)] || x > right[size_t(y)]);
                showing += above || beside;
            }
        EXPECT_EQ(showing, 0) << "over pants" << pants;
    }
}

INSTANTIATE_TEST_SUITE_P(Legs, SkirtOverPantsTest, testing::ValuesIn(kOverPants),
                         [](const auto& info) { return std::string(info.param.name); });

struct CoverCase {
    const char* name;
    int pants, skirt;
};
const CoverCase kCovers[] = {
    {"jeans", 1, 0},  {"leggings", 2, 0}, {"denimShorts", 3, 0}, {"capris", 4, 0},
    {"palazzo", 5, 0}, {"cargo", 6, 0},   {"flares", 7, 0},      {"joggers", 8, 0},
    {"mini", 0, 1},   {"pleated", 0, 2},  {"tutu", 0, 3},        {"pencil", 0, 4},
    {"aLine", 0, 5},  {"bubble", 0, 6},   {"tiered", 0, 7},      {"wrap", 0, 8},
    {"maxi", 0, 9},   {"mermaid", 0, 10},
};

void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

class UnderwearCoverTest : public testing::TestWithParam<CoverCase> {};

// Below the waist the doll looks the same with its underwear hidden: the shorts never peek
// out below or beside a pair of pants or a skirt.
TEST_P(UnderwearCoverTest, TheUnderwearsShortsNeverShow)
{
    const CoverCase& c = GetParam();
    auto dressed = [&](bool underwear) {
        stage::Container doll;
        auto body = art::makeBody();
        body->childByName(art::kUnderwear)->setVisible(underwear);
        doll.addChild(std::move(body));
        Outfit o = outfit(c.pants, c.skirt);
        for (auto* p : {&o.pants, &o.partner, &o.skirt})
            if (*p) doll.addChild(std::move(*p));
        return stage::capture(doll, kWidth, kHeight, stage::Matrix::translation(kWidth / 2.0, 0));
    };
    auto with = dressed(true), without = dressed(false);
    int showing = 0;
    for (int y = 300; y < 400; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const stage::Rgba a = with->pixel(x, y), b = without->pixel(x, y);
            showing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) > 24;
        }
    EXPECT_EQ(showing, 0);
}

INSTANTIATE_TEST_SUITE_P(Legs, UnderwearCoverTest, testing::ValuesIn(kCovers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
