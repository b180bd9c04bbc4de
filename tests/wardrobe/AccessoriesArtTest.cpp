// The accessories' art beyond the contract's names and counts: every style draws in every
// sub-layer its family has (the jewels of `stuff` where the family carries them), each piece lies
// on the body where it belongs (earrings at the lobes, bracelets round the wrists, glasses on the
// eye line ...), the pieces behind the body never change a pixel the body covers, and panels 12
// to 14 keep their controls in the menu's frame at sizes a finger can hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/Art.h"
#include "art/kit/DesignClip.h"
#include "art/wardrobe/Wardrobe.h"
#include "art/wardrobe/WardrobeKit.h"
#include "assets/AccessoryPanelsContract.h"
#include "assets/DollContract.h"
#include "assets/MenuContract.h"
#include "stage/AssetLibrary.h"
#include "stage/Capture.h"
#include "stage/Clip.h"
#include "stage/Surface.h"

namespace {

namespace d = assets::doll;
namespace w = art::wardrobe;
using stage::Point;
using stage::Rect;

// ---- Rendering in doll units -----------------------------------------------------------------

constexpr double kScale = 1;  // pixels per doll unit
constexpr int kWidth = int(400 * kScale), kHeight = int(600 * kScale);

std::shared_ptr<stage::Surface> render(const stage::Node& node)
{
    return stage::capture(node, kWidth, kHeight, stage::Matrix::scaling(kScale, kScale) * stage::Matrix::translation(200, 0));
}

// The doll-unit box of the pixels with any ink (from x `fromX` rightwards), or an empty box.
Rect inkBox(const stage::Surface& s, double fromX = -200)
{
    int l = kWidth, t = kHeight, r = -1, b = -1;
    for (int y = 0; y < kHeight; ++y)
        for (int x = std::max(0, int((fromX + 200) * kScale)); x < kWidth; ++x)
            if (s.pixel(x, y).a > 24) l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
    if (r < 0) return {};
    return {l / kScale - 200, t / kScale, (r - l + 1) / kScale, (b - t + 1) / kScale};
}

// A styled layer (or a piece) made from its designs, on design `k`, with only `only` shown.
std::unique_ptr<stage::Clip> piece(const art::Layer& designs, int k, std::string_view only = "")
{
    auto clip = designs.make("piece");
    art::showDesign(*clip, k);
    if (!only.empty())
        for (const auto& child : clip->children()) child->setVisible(child->name() == only);
    return clip;
}

// ---- Every style draws in every sub-layer -------------------------------------------------------

struct Family {
    const char* name;
    std::function<const art::Layer&()> designs;
    int count;
    std::vector<std::string_view> subs;  // back to front, as the doll and the previews stack them
};


const std::vector<Family>& families()
{
    using P = w::CapePart;
    static const std::vector<Family> rows = {
        {"wings", w::wings, d::kWingsStyles, w::kTwoZoneSubs},
        {"belts", w::belts, d::kBeltStyles, w::kTwoZoneSubs},
        {"glasses", w::glasses, d::kGlassesStyles, w::kPlainSubs},
        {"headbands", w::headbands, d::kHeadbandStyles, w::kStuffSubs},
        {"necklaces", w::necklaces, d::kNecklaceStyles, w::kPlainSubs},
        {"earrings", w::earrings, d::kEarringsStyles, w::kStuffSubs},
        {"bracelets", w::bracelets, d::kBraceletsStyles, w::kPlainSubs},
        {"hoodRim", []() -> const art::Layer& { return w::capePart(P::Hood1); }, 1, w::kPlainSubs},
        {"hoodShell", []() -> const art::Layer& { return w::capePart(P::Hood2); }, 1, w::kPlainSubs},
        {"hoodBack", []() -> const art::Layer& { return w::capePart(P::Hood3); }, 1, w::kPlainSubs},
        {"capeFront", []() -> const art::Layer& { return w::capePart(P::Cape4); }, 1, w::kPlainSubs},
        {"capeBack", []() -> const art::Layer& { return w::capePart(P::Cape5); }, 1, w::kPlainSubs},
        {"clasps", []() -> const art::Layer& { return w::capePart(P::Clasps); }, 1, w::kPlainSubs},
        {"scarf", []() -> const art::Layer& { return w::capePart(P::Scarf); }, 1, w::kPlainSubs},
    };
    return rows;
}

class AccessoryFamilyTest : public testing::TestWithParam<Family> {};

TEST_P(AccessoryFamilyTest, EveryStyleDrawsInEverySubLayer)
{
    const Family& f = GetParam();
    const art::Layer& designs = f.designs();
    ASSERT_EQ(designs.count(), f.count);
    ASSERT_EQ(designs.subs().size(), f.subs.size());
    for (size_t i = 0; i < f.subs.size(); ++i) EXPECT_EQ(designs.subs()[i].name, f.subs[i]) << "sub-layer " << i;
    for (int k = 1; k <= f.count; ++k)
        for (std::string_view sub : f.subs)
            EXPECT_FALSE(inkBox(*render(*piece(designs, k, sub))).isEmpty()) << f.name << " " << k << " draws no " << sub;
}

// Styles of one family differ at a glance: no two draw the same silhouette.
TEST_P(AccessoryFamilyTest, StylesDiffer)
{
    const Family& f = GetParam();
    std::vector<Rect> boxes;
    for (int k = 1; k <= f.count; ++k) boxes.push_back(inkBox(*render(*piece(f.designs(), k))));
    for (int a = 0; a < f.count; ++a)
        for (int b = a + 1; b < f.count; ++b) {
            const Rect& p = boxes[size_t(a)];
            const Rect& q = boxes[size_t(b)];
            const bool same = std::abs(p.x - q.x) < 0.5 && std::abs(p.y - q.y) < 0.5 && std::abs(p.width - q.width) < 0.5 &&
                              std::abs(p.height - q.height) < 0.5;
            EXPECT_FALSE(same) << f.name << " " << a + 1 << " and " << b + 1 << " cover the same box";
        }
}

INSTANTIATE_TEST_SUITE_P(Accessories, AccessoryFamilyTest, testing::ValuesIn(families()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Each piece lies on its anchors --------------------------------------------------------------

struct Placement {
    const char* name;
    std::function<const art::Layer&()> designs;
    bool rightOne;              // look at the right one of a pair only
    Rect within;                // every style's ink lies inside this box
    std::vector<Point> covers;  // and its box reaches each of these points
};

const std::vector<Placement>& placements()
{
    using P = w::CapePart;
    static const std::vector<Placement> rows = {
        // On the eye line round both eyes, arms out to the tops of the ears, clear of the cheeks.
        {"glasses", w::glasses, false, {-54, 76, 108, 36}, {{-22, 95}, {22, 95}, {-49.5, 98}, {49.5, 98}}},
        // Hanging from the lobe, above the shoulders.
        {"earrings", w::earrings, true, {38, 118, 26, 60}, {{51, 124}}},
        // Round the wrist, across the whole arm there.
        {"bracelets", w::bracelets, true, {74, 292, 28, 30}, {{82.5, 305}, {93, 305}}},
        // Over the crown, down to the temples.
        {"headbands", w::headbands, false, {-66, 0, 132, 100}, {{0, 22}, {-55, 70}, {55, 70}}},
        // From the sides of the neck onto the chest.
        {"necklaces", w::necklaces, false, {-26, 150, 52, 90}, {{-14, 166}, {14, 166}}},
        // Round the waist from side to side, the buckle at the front.
        {"belts", w::belts, false, {-48, 246, 96, 60}, {{-36, 270}, {0, 270}, {36, 270}}},
        // From the back between the shoulders out wide of the arms.
        {"wings", w::wings, true, {0, 0, 200, 430}, {{12, 215}, {150, 200}}},
        // The hood's rim frames the face from 15 down under the chin.
        {"hoodRim", []() -> const art::Layer& { return w::capePart(P::Hood1); }, false, {-66, 8, 132, 166}, {{0, 15}, {0, 160}}},
        // The cape's back from the shoulders down wide of the legs.
        {"capeBack", []() -> const art::Layer& { return w::capePart(P::Cape5); }, false, {-160, 150, 320, 410},
         {{0, 170}, {-140, 500}, {140, 500}}},
        // Round the neck, its ends down the chest to 300.
        {"scarf", []() -> const art::Layer& { return w::capePart(P::Scarf); }, false, {-40, 145, 80, 167}, {{0, 160}, {-17, 300}}},
    };
    return rows;
}

bool inside(const Rect& inner, const Rect& outer)
{
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() && inner.bottom() <= outer.bottom();
}

bool reaches(const Rect& box, Point p) { return p.x >= box.x && p.x <= box.right() && p.y >= box.y && p.y <= box.bottom(); }

class PlacementTest : public testing::TestWithParam<Placement> {};

TEST_P(PlacementTest, EveryStyleLiesOnItsAnchors)
{
    const Placement& p = GetParam();
    const art::Layer& designs = p.designs();
    for (int k = 1; k <= designs.count(); ++k) {
        const Rect box = inkBox(*render(*piece(designs, k)), p.rightOne ? 0 : -200);
        EXPECT_TRUE(inside(box, p.within)) << p.name << " " << k << " spills out: ink " << box.x << ", " << box.y << ", "
                                           << box.width << " x " << box.height;
        for (Point q : p.covers) EXPECT_TRUE(reaches(box, q)) << p.name << " " << k << " misses " << q.x << ", " << q.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Accessories, PlacementTest, testing::ValuesIn(placements()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Behind the body -------------------------------------------------------------------------

// The wings and the cape's back are drawn in the doll's stacking, so a pixel the body covers is
// the same with them as without, and they show out beside the body.
struct Behind {
    std::string name;
    std::string layer;
    int design;
};

std::vector<Behind> behindCases()
{
    std::vector<Behind> rows;
    for (int k = 1; k <= d::kWingsStyles; ++k) rows.push_back({"wings" + std::to_string(k), std::string(d::kWings), k});
    rows.push_back({"capeBack", std::string(d::kCape5), 1});
    return rows;
}

class BehindTest : public testing::TestWithParam<Behind> {};

// More than the rounding of an edge pixel's coverage apart.
bool differ(stage::Rgba a, stage::Rgba b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) > 2;
}

TEST_P(BehindTest, NeverHidesTheBodyAndShowsBesideIt)
{
    const Behind& c = GetParam();
    stage::AssetLibrary library;
    art::registerArt(library);
    auto node = library.make(std::string(d::kGirl));
    auto& girl = dynamic_cast<stage::Container&>(*node);
    for (std::string_view hair : {d::kHair, d::kHair2}) girl.childByName(hair)->setVisible(false);
    const auto body = render(*girl.childByName(d::kBody));
    const auto bare = render(girl);
    auto& layer = *girl.child<stage::Container>(c.layer);
    layer.setVisible(true);
    art::showDesign(layer, c.design);
    const auto dressed = render(girl);
    // Inside the body: opaque with opaque neighbours (an edge pixel blends with what is behind).
    auto onBody = [&](int x, int y) {
        for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            if (body->pixel(x + dx, y + dy).a < 255) return false;
        return true;
    };
    int changedOnBody = 0, changedBeside = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (!differ(bare->pixel(x, y), dressed->pixel(x, y))) continue;
            if (onBody(x, y)) ++changedOnBody;
            else if (std::abs(x / kScale - 200) > 100) ++changedBeside;
        }
    EXPECT_EQ(changedOnBody, 0) << c.name << " shows in front of the body";
    EXPECT_GT(changedBeside, 0) << c.name << " shows nowhere wide of the arms";
}

INSTANTIATE_TEST_SUITE_P(Accessories, BehindTest, testing::ValuesIn(behindCases()),
                         [](const auto& info) { return info.param.name; });

// ---- Panels 12 to 14 in the menu's frame ------------------------------------------------------

// On phones the menu shows x -360..360 and its controls keep to y 720..1200. A finger needs 86
// units (44 pixels at the tall phone's 0.52 pixels per unit) on a button, a preview or a swatch
// 62 (32 pixels); previews keep a gap for the selection ring drawn round them.
constexpr Rect kMenuFrame{-360, 720, 720, 480};
constexpr double kFinger = 86, kThumbnail = 62, kRingGap = 8;

class AccessoryPanels : public testing::Test {
protected:
    void SetUp() override { art::registerArt(m_library); }
    stage::Container& panel(int n)
    {
        m_panels.push_back(m_library.make(assets::menu::panelName(n)));
        return dynamic_cast<stage::Container&>(*m_panels.back());
    }
    static Rect boundsOf(const stage::Node& node, const stage::Container& panel) { return node.boundsIn(&panel); }

private:
    stage::AssetLibrary m_library;
    std::vector<std::unique_ptr<stage::Node>> m_panels;
};

TEST_F(AccessoryPanels, PreviewRowsFitTheFrameShowTheirStylesAndLeaveRoomForARing)
{
    for (const auto& c : assets::accessories::kStyled) {
        auto& p = panel(c.panel);
        auto* row = p.child<stage::Container>(c.layer);
        ASSERT_NE(row, nullptr) << c.layer;
        EXPECT_EQ(row->visible(), c.tab == 1) << c.layer << ": only the first tab starts shown";
        std::vector<Rect> tiles;
        for (int i = 0; i < row->numChildren(); ++i) {
            auto& preview = dynamic_cast<stage::Container&>(*row->childAt(i));
            const Rect tile = boundsOf(*preview.childByName("card"), p);
            EXPECT_TRUE(inside(tile, kMenuFrame)) << c.layer << " " << i;
            EXPECT_GE(std::min(tile.width, tile.height), kThumbnail) << c.layer << " " << i;
            for (std::string_view sub : c.subs)
                if (!sub.empty()) EXPECT_EQ(preview.child<stage::Clip>(sub)->currentFrame(), i + 1) << c.layer << " " << i << " " << sub;
            for (const Rect& other : tiles)
                EXPECT_TRUE(tile.x >= other.right() + kRingGap || other.x >= tile.right() + kRingGap) << c.layer << " " << i;
            tiles.push_back(tile);
        }
    }
}

TEST_F(AccessoryPanels, ColoursAndAlphaRowsFitTheFrameAtFingerSize)
{
    struct Controls {
        int panel, tab;
        std::vector<std::string_view> colours, alphas;
    };
    std::vector<Controls> all;
    for (const auto& c : assets::accessories::kStyled) {
        Controls row{c.panel, c.tab, {}, {}};
        for (auto n : c.colours) if (!n.empty()) row.colours.push_back(n);
        for (auto n : c.alphas) if (!n.empty()) row.alphas.push_back(n);
        all.push_back(row);
    }
    all.push_back({assets::accessories::kCapePanel, 1, {assets::accessories::kCapeColours}, {assets::accessories::kCapeAlpha}});
    for (const Controls& c : all) {
        auto& p = panel(c.panel);
        for (std::string_view name : c.colours) {
            auto& colours = *p.child<stage::Container>(name);
            EXPECT_EQ(colours.visible(), c.tab == 1) << name;
            // A scrolling strip runs on past its window; its first swatches show in the frame.
            const Rect first = boundsOf(*colours.childAt(0), p);
            EXPECT_TRUE(inside(first, kMenuFrame)) << name;
            EXPECT_GE(std::min(first.width, first.height), kThumbnail) << name;
        }
        for (std::string_view name : c.alphas) {
            auto& row = *p.child<stage::Container>(name);
            EXPECT_EQ(row.visible(), c.tab == 1) << name;
            ASSERT_EQ(row.numChildren(), int(assets::accessories::kAlphaSteps.size())) << name;
            for (int i = 0; i < row.numChildren(); ++i) {
                const stage::Node& button = *row.childAt(i);
                const Rect b = boundsOf(button, p);
                EXPECT_TRUE(inside(b, kMenuFrame)) << name << " " << i;
                EXPECT_GE(std::min(b.width, b.height), kFinger - 0.5) << name << " " << i;
                EXPECT_DOUBLE_EQ(button.alpha(), assets::accessories::kAlphaSteps[size_t(i)]) << name << " " << i;
            }
        }
    }
}

TEST_F(AccessoryPanels, HoodCapeAndScarfButtonsHoldTheirLayers)
{
    auto& p = panel(assets::accessories::kCapePanel);
    for (const auto& b : assets::accessories::kCapeButtons) {
        auto& button = *p.child<stage::Container>(b.name);
        const Rect tile = boundsOf(*button.childByName("card"), p);
        EXPECT_TRUE(inside(tile, kMenuFrame)) << b.name;
        EXPECT_GE(std::min(tile.width, tile.height), kFinger) << b.name;
        for (std::string_view layer : b.layers) {
            if (layer.empty()) continue;
            auto* inner = button.child<stage::Container>(layer);
            ASSERT_NE(inner, nullptr) << b.name << " has no " << layer;
            EXPECT_FALSE(inkBox(*render(*inner)).isEmpty()) << b.name << "." << layer << " draws nothing";
        }
    }
}

}  // namespace
