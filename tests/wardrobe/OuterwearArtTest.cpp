// The outerwear and accessories as drawings on the body: every design draws in every sub-layer
// it must have; gloves cover the hands they are cut for, shoes the feet and stand on the
// ground; items are held (they touch the hand, stay in the doll's space, and leave the fingers
// over their handles); the first seven items carry a second outline and the rest none.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/doll/BodyArt.h"
#include "art/doll/GarmentLayers.h"
#include "art/kit/DesignClip.h"
#include "art/wardrobe/Wardrobe.h"
#include "assets/DollContract.h"
#include "stage/Capture.h"
#include "stage/ColorTransform.h"
#include "stage/Container.h"
#include "stage/Surface.h"

namespace {

namespace d = assets::doll;
namespace w = art::wardrobe;
using stage::Point;
using stage::Rect;

// ---- Every design draws in its sub-layers ---------------------------------------------------

struct FamilyCase {
    const char* name;
    std::function<const art::Layer&()> designs;
    int count;
    std::vector<std::string_view> drawn;  // sub-layers every design must draw in
};

const FamilyCase kFamilies[] = {
    {"collars", w::collars, d::kCollarStyles, {d::kShapes, d::kLines}},
    {"jackets", w::jackets, d::kJacketPieces, {d::kShapes, d::kShapes2, d::kShapes3, d::kGold, d::kLines}},
    {"gloves", w::gloves, d::kGlovesPieces, {d::kShapes, d::kShapes2, d::kShapes3, d::kGold, d::kLines}},
    {"shoes", w::shoes, d::kShoesPieces, {d::kShapes, d::kLines, d::kShapes2, d::kLines2}},
    {"items", w::items, d::kItemPieces, {d::kShapes, d::kLines}},
};

class FamilyTest : public testing::TestWithParam<FamilyCase> {};

TEST_P(FamilyTest, EveryDesignDrawsInEverySubLayer)
{
    const FamilyCase& f = GetParam();
    const art::Layer& layer = f.designs();
    ASSERT_EQ(layer.count(), f.count);
    for (auto sub : f.drawn) {
        const art::DesignLayer* designs = layer.sub(sub);
        ASSERT_NE(designs, nullptr) << f.name << " has no " << sub;
        for (int k = 1; k <= f.count; ++k) {
            Rect b = designs->design(k).bounds();
            EXPECT_GT(b.width * b.height, 20) << f.name << " " << k << " draws almost nothing in " << sub;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Wardrobe, FamilyTest, testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ItemsTest, TheFirstSevenCarryASecondOutlineAndTheRestNone)
{
    const art::DesignLayer* lines2 = w::items().sub(d::kLines2);
    ASSERT_NE(lines2, nullptr);
    for (int k = 1; k <= d::kItemPieces; ++k) {
        const bool drawn = !lines2->design(k).commands.empty();
        EXPECT_EQ(drawn, art::itemHasLines2(k)) << "item " << k;
    }
}

// ---- Fit: pixels of the dressed body with the skin tinted pure green ----------------------

class Fitting {
public:
    // The body alone when `design` is 0.
    explicit Fitting(const art::Layer& designs, int design)
    {
        auto& body = m_doll.addChild(art::makeBody());
        for (auto name : {d::kShapes, d::kLines, d::kShade})
            static_cast<stage::Container&>(body).childByName(name)->setColorTransform(
                stage::ColorTransform::solid(stage::Rgba::fromHex(0x00ff00)));
        if (design == 0) return;
        auto& piece = m_doll.addChild(designs.make("piece"));
        art::showDesign(static_cast<stage::Container&>(piece), design);
        m_piece = &piece;
    }

    // The doll at 4 pixels per unit over doll x -120..120, y 150..610.
    const stage::Surface& picture()
    {
        if (!m_picture)
            m_picture = stage::capture(m_doll, 960, 1840, stage::Matrix::scaling(4, 4) * stage::Matrix::translation(120, -150));
        return *m_picture;
    }
    stage::Rgba at(Point p) { return picture().pixel(int((p.x + 120) * 4), int((p.y - 150) * 4)); }
    bool skinAt(Point p)
    {
        stage::Rgba c = at(p);
        return c.a > 200 && c.g > c.r + 100;
    }
    Rect pieceBounds() const { return m_piece->boundsIn(&m_doll); }

private:
    stage::Container m_doll;
    stage::Node* m_piece = nullptr;
    std::shared_ptr<stage::Surface> m_picture;
};

struct GloveCase {
    const char* name;
    int design;
    double top;      // the cuff, on the forearm
    bool fingers;    // covers the fingertips
};

const GloveCase kGloves[] = {
    {"short", 1, 310, true}, {"opera", 2, 282, true}, {"fingerless", 3, 299, false}, {"lace", 4, 301, true}};

class GloveTest : public testing::TestWithParam<GloveCase> {};

// Both hands are covered from the cuff down (the lace's eyelets aside), and nothing lies off
// the hands and forearms.
TEST_P(GloveTest, CoversBothHandsAndNothingElse)
{
    const GloveCase& g = GetParam();
    Fitting fit(w::gloves(), g.design);
    const Rect b = fit.pieceBounds();
    EXPECT_GE(b.y, g.top - 6);
    EXPECT_LE(b.bottom(), 356);
    EXPECT_GE(b.x, -104);
    EXPECT_LE(b.right(), 104);
    const double below = g.top + 3, forearm = 78 + 12 * (below - 255) / 60;  // on the arm's axis
    std::vector<Point> covered = {{forearm, below}, {92.5, 326}, {86.5, 334}, {96.5, 334}};
    if (g.fingers) covered.insert(covered.end(), {{92.5, 349.5}, {90, 347}, {96, 347}});
    else covered.push_back({92.5, 336});
    for (Point p : covered)
        for (Point q : {p, Point{-p.x, p.y}}) EXPECT_FALSE(fit.skinAt(q)) << g.name << " leaves the hand bare at " << q.x << ", " << q.y;
    if (!g.fingers) {
        EXPECT_TRUE(fit.skinAt({93, 348.5})) << "the fingerless glove hides the fingertips";
    }
}

INSTANTIATE_TEST_SUITE_P(Wardrobe, GloveTest, testing::ValuesIn(kGloves),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShoeCase {
    const char* name;
    int design;
    double top;        // the shoe's highest point
    double halfWidth;  // how far from the middle it may reach (a boot's shaft is wider than a foot)
    bool closed;       // covers the toes
};

const ShoeCase kShoes[] = {{"sneakers", 1, 556, 32, true},   {"ankleBoots", 2, 530, 32, true},
                           {"heels", 3, 570, 32, true},      {"sandals", 4, 555, 32, false},
                           {"balletFlats", 5, 574, 32, true}, {"kneeBoots", 6, 430, 40, true}};

class ShoeTest : public testing::TestWithParam<ShoeCase> {};

// The pair stands on the feet: it reaches the ground (596) and no lower than the toes allow,
// keeps to the feet's width, covers the toes of both feet unless it is open, and sits over the
// feet whatever else it leaves bare.
TEST_P(ShoeTest, StandsOnBothFeet)
{
    const ShoeCase& s = GetParam();
    Fitting fit(w::shoes(), s.design);
    const Rect b = fit.pieceBounds();
    EXPECT_GE(b.y, s.top);
    EXPECT_GE(b.bottom(), 598);
    EXPECT_LE(b.bottom(), 604);
    EXPECT_GE(b.x, -s.halfWidth);
    EXPECT_LE(b.right(), s.halfWidth);
    for (double x : {12.0, 17.0, 22.0})
        for (double side : {1.0, -1.0}) {
            Point toe{x * side, 594};
            if (s.closed) {
                EXPECT_FALSE(fit.skinAt(toe)) << s.name << " leaves the toes bare at " << toe.x;
            }
            EXPECT_GT(fit.at({toe.x, 597.5}).a, 200) << s.name << " has no sole under " << toe.x;
        }
}

INSTANTIATE_TEST_SUITE_P(Wardrobe, ShoeTest, testing::ValuesIn(kShoes),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Items are held ------------------------------------------------------------------------

class ItemTest : public testing::TestWithParam<int> {};

// Each item touches one hand (within a few units of its fist), stays inside the doll's space,
// and leaves that hand's palm and fingers as they are, so they lie over the handle.
TEST_P(ItemTest, IsHeldInAHandWithTheFingersOverIt)
{
    const int item = GetParam();
    Fitting bare(w::items(), 0);  // no design shown: the body alone
    Fitting fit(w::items(), item);
    const Rect b = fit.pieceBounds();
    EXPECT_GE(b.x, -200);
    EXPECT_LE(b.right(), 200);
    EXPECT_GE(b.y, 0);
    EXPECT_LE(b.bottom(), 600);
    const double side = b.x + b.width / 2 > 0 ? 1 : -1;
    const Rect fist{side > 0 ? 80.0 : -105.0, 310, 25, 50};
    EXPECT_TRUE(b.x < fist.right() && b.right() > fist.x && b.y < fist.bottom() && b.bottom() > fist.y)
        << "item " << item << " does not reach the hand";
    for (Point p : {Point{92.5, 326}, Point{90, 340}, Point{95, 340}, Point{92.5, 349}, Point{87, 334}}) {
        const Point q{p.x * side, p.y};
        EXPECT_EQ(fit.at(q), bare.at(q)) << "item " << item << " covers the hand at " << q.x << ", " << q.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Wardrobe, ItemTest, testing::Range(1, d::kItemPieces + 1),
                         [](const auto& info) { return "item" + std::to_string(info.param); });

}  // namespace
