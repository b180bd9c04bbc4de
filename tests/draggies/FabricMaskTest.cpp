// The fabric mask as the player meets it: captured once at the first press on a fabric piece or an
// animal after each opening of panel 15 or 16, into an image of the stated size and placement
// that masks `fabricContainer` per pixel, with every faded layer back as it was; a fabric piece
// dropped at the fabric level shows over a worn garment and nowhere else (pixels inside and
// outside its silhouette), keeps the old silhouette after the garment changes and follows the
// new one after the next press; a piece at the tattoo level lies on the skin, under the garment;
// a twinkling piece's copy is not cached.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "stage/Bitmap.h"
#include "stage/Surface.h"
#include "tests/draggies/DraggieFixture.h"

namespace draggietest {
namespace {

// The doll layers that must not reach the silhouette.
const std::vector<std::string> kFadedForCapture = {
    "draggieContainer", "hairsContainer", "glasses", "bangs", "pullBack", "hair", "draggieContainer2",
    "hairsContainer2", "cape1", "cape2", "cape3", "cape4", "cape5", "clasps", "earrings", "bracelets", "necklace",
    "body", "draggieContainer3", "hairsContainer3", "skirt2", "hair2", "hairsContainer4", "wings", "draggieContainer4",
    "fabricContainer"};

class MaskRefreshTest : public testing::TestWithParam<PanelCase> {
protected:
    DraggieGame g;
};

TEST_P(MaskRefreshTest, TheMaskIsCapturedAtTheFirstPressAfterEachOpeningInItsPlace)
{
    const PanelCase& c = GetParam();
    g.pageTo(c.panel);
    EXPECT_EQ(g.logCount("redrawn!"), 0);
    g.place(c, c.piece, g.onTheDoll());
    EXPECT_EQ(g.logCount("redrawn!"), 1);
    EXPECT_FALSE(g.menu().needsRedrawing);
    g.place(c, c.piece, g.onTheDoll());
    EXPECT_EQ(g.logCount("redrawn!"), 1) << "not again while the panel stays open";

    auto& masks = g.doll("maskContainer");
    ASSERT_EQ(masks.numChildren(), 1);
    auto* image = dynamic_cast<stage::Bitmap*>(masks.childAt(0));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->surface()->width(), 800);
    EXPECT_EQ(image->surface()->height(), 1200);
    EXPECT_EQ(image->smoothing(), stage::Smoothing::On);
    EXPECT_TRUE(image->cacheAsBitmap());
    EXPECT_EQ(image->scaleX(), 0.5);
    EXPECT_EQ(image->scaleY(), 0.5);
    EXPECT_EQ(image->x(), -200);
    EXPECT_EQ(image->y(), 0);
    auto& fabric = g.doll("fabricContainer");
    EXPECT_TRUE(fabric.cacheAsBitmap());
    EXPECT_EQ(fabric.mask(), image);

    // Everything faded for the capture is back.
    for (const std::string& layer : kFadedForCapture) EXPECT_EQ(g.doll(layer).alpha(), 1) << layer;
    EXPECT_EQ(g.h.get<stage::Node>("characters.#top.panels").alpha(), 1) << "the menu";
    EXPECT_EQ(g.h.get<stage::Node>("characters.#top.effectsLayer").alpha(), 1);
    EXPECT_EQ(g.doll().x(), 0);

    // Away and back: the next press captures again, replacing the image.
    g.pageTo(c.panel - 1);
    g.pageTo(c.panel);
    EXPECT_TRUE(g.menu().needsRedrawing);
    g.place(c, c.piece, g.onTheDoll());
    EXPECT_EQ(g.logCount("redrawn!"), 2);
    ASSERT_EQ(masks.numChildren(), 1);
    EXPECT_NE(masks.childAt(0), image);
}

INSTANTIATE_TEST_SUITE_P(Panels, MaskRefreshTest, testing::Values(panelCase(15), panelCase(16)), caseName);

// ---- What the mask lets through -------------------------------------------------------------

struct Frame {
    std::shared_ptr<stage::Surface> pixels;
    stage::Rgba at(stage::Point p) const { return pixels->pixel(int(p.x), int(p.y)); }
};

int difference(stage::Rgba a, stage::Rgba b)
{
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Whether the frame is of one colour a pixel round p (inside a fill, off its edges and lines).
bool flat(const Frame& f, stage::Point p)
{
    for (auto [dx, dy] : {std::pair{-1.0, 0.0}, std::pair{1.0, 0.0}, std::pair{0.0, -1.0}, std::pair{0.0, 1.0}})
        if (difference(f.at(p), f.at({p.x + dx, p.y + dy})) > 6) return false;
    return true;
}

class FabricLevelTest : public testing::Test {
protected:
    void SetUp() override
    {
        g.pageTo(14);
        wear("tops.#0");
        g.pageTo(15);
        const PanelCase& c = panelCase(15);
        for (int i = 0; i < 4; ++i) g.tap(15, c.enlarge.name);  // a large piece, to straddle an edge
        while (g.menu().currentDraggieLevel != 3) g.tap(15, c.placement.name);
    }

    void wear(const std::string& piece, bool on = true) { g.doll(piece).setVisible(on); }

    Frame frame()
    {
        g.stage().renderIfNeeded();
        return {g.stage().frame().copy()};
    }

    // Whether the garment layer draws at p and all round it, or nowhere round it (points on the
    // soft edge are neither).
    enum class Where { Inside, Outside, Edge };
    Where whereIs(stage::Point p, const std::string& garment)
    {
        const stage::Node& layer = g.doll(garment);
        auto covers = [&](stage::Point q) {
            for (const auto& hit : g.stage().objectsUnderPoint(q))
                if (layer.isAncestorOf(*hit.node)) return true;
            return false;
        };
        int inside = 0, points = 0;
        for (double dy : {-3.0, 0.0, 3.0})
            for (double dx : {-3.0, 0.0, 3.0}) {
                inside += covers({p.x + dx, p.y + dy});
                ++points;
            }
        return inside == points ? Where::Inside : inside == 0 ? Where::Outside : Where::Edge;
    }

    // Over the copy's box: where the piece draws (unmasked), the frame shows it inside the
    // garment and shows what lies beneath outside. Counts the points of each kind.
    void expectClippedTo(stage::Node& copy, const std::string& garment, int* inside, int* outside)
    {
        auto& fabric = g.doll("fabricContainer");
        ASSERT_NE(fabric.mask(), nullptr);
        ASSERT_EQ(copy.parent(), &fabric);
        const Frame shown = frame();
        // Unmasked: the copy for a moment in the container just above, which nothing masks.
        auto& above = g.doll("tempContainer");
        const int index = copy.indexInParent();
        above.addChild(fabric.removeChild(copy));
        const Frame whole = frame();
        copy.setVisible(false);
        const Frame without = frame();
        copy.setVisible(true);
        fabric.addChildAt(above.removeChild(copy), index);

        *inside = *outside = 0;
        const stage::Rect box = g.screenBox(copy);
        for (double y = std::floor(box.y) + 0.5; y < box.bottom(); y += 2)
            for (double x = std::floor(box.x) + 0.5; x < box.right(); x += 2) {
                const stage::Point p{x, y};
                if (difference(whole.at(p), without.at(p)) < 40) continue;  // the piece does not draw here
                if (!flat(whole, p)) continue;  // cached pictures sit on whole pixels, up to one off
                switch (whereIs(p, garment)) {
                case Where::Inside:
                    ++*inside;
                    EXPECT_LE(difference(shown.at(p), whole.at(p)), 6) << "hidden over the garment at " << x << ", " << y;
                    break;
                case Where::Outside:
                    ++*outside;
                    EXPECT_LE(difference(shown.at(p), without.at(p)), 6) << "shown off the garment at " << x << ", " << y;
                    break;
                case Where::Edge: break;
                }
            }
    }

    DraggieGame g;
};

TEST_F(FabricLevelTest, AFabricPieceShowsOnlyOverTheGarmentAndFollowsAChangeAfterTheNextPress)
{
    const PanelCase& c = panelCase(15);
    const stage::Rect top = g.screenBox(g.doll("tops.#0"));
    stage::NodeRef copy = g.place(c, c.piece, {top.x + top.width / 2, top.bottom() - 12});
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->parent(), &g.doll("fabricContainer"));
    EXPECT_EQ(g.logCount("added to fabricContainer!"), 1);
    int inside = 0, outside = 0;
    expectClippedTo(*copy.get(), "tops", &inside, &outside);
    EXPECT_GE(inside, 20) << "the piece should lie partly over the top";
    EXPECT_GE(outside, 20) << "and partly off it";

    // Captured again with the same clothes, it stays as it was.
    g.pageTo(14);
    g.pageTo(15);
    g.place(c, c.piece, {top.x, g.deleteLine() + 10});
    ASSERT_EQ(g.logCount("redrawn!"), 2);
    expectClippedTo(*copy.get(), "tops", &inside, &outside);

    // The top comes off and a crop top goes on, on another panel: the old silhouette holds...
    g.pageTo(14);
    wear("tops.#0", false);
    wear("tops.#5");
    const stage::Rect crop = g.screenBox(g.doll("tops.#5"));
    ASSERT_LT(crop.bottom(), top.bottom() - 20) << "the crop top should leave skin bare under it";
    g.pageTo(15);
    const Frame stale = frame();
    g.doll("fabricContainer").setVisible(false);
    const Frame bare = frame();
    g.doll("fabricContainer").setVisible(true);
    int stillShown = 0;
    const stage::Rect box = g.screenBox(*copy.get());
    for (double y = crop.bottom() + 3; y < top.bottom() - 3; y += 2)
        for (double x = std::floor(box.x) + 0.5; x < box.right(); x += 2)
            stillShown += difference(stale.at({x, y}), bare.at({x, y})) > 40;
    EXPECT_GE(stillShown, 10) << "until the next press, the piece keeps the old top's silhouette";

    // ... until the next press on a piece, here one dropped straight into the bottom fifth.
    g.place(c, c.piece, {box.x, g.deleteLine() + 10});
    EXPECT_EQ(g.logCount("redrawn!"), 3);
    expectClippedTo(*copy.get(), "tops", &inside, &outside);
    EXPECT_GE(outside, 20) << "where the long top was, the skin is bare and the piece hidden";
}

TEST_F(FabricLevelTest, APieceAtTheTattooLevelLiesOnTheSkinUnderTheGarment)
{
    const PanelCase& c = panelCase(15);
    g.tap(15, c.placement.name);
    ASSERT_EQ(g.menu().currentDraggieLevel, 4);
    const stage::Rect top = g.screenBox(g.doll("tops.#0"));
    stage::NodeRef copy = g.place(c, c.piece, {top.x + top.width / 2, top.bottom()});
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->parent(), &g.doll("body.draggieContainer"));
    EXPECT_EQ(g.doll("tattooContainer").numChildren(), 0);

    const Frame shown = frame();
    copy->setVisible(false);
    const Frame without = frame();
    copy->setVisible(true);
    int covered = 0, seen = 0;
    const stage::Rect box = g.screenBox(*copy.get());
    for (double y = std::floor(box.y) + 0.5; y < box.bottom(); y += 2)
        for (double x = std::floor(box.x) + 0.5; x < box.right(); x += 2) {
            const int d = difference(shown.at({x, y}), without.at({x, y}));
            seen += d > 40;
            if (whereIs({x, y}, "tops") == Where::Inside) {
                ++covered;
                EXPECT_LE(d, 2) << "the top covers the piece at " << x << ", " << y;
            }
        }
    EXPECT_GE(covered, 20);
    EXPECT_GE(seen, 20) << "below the top's hem the piece shows";
}

TEST(CrazyEffect, ATwinklingPiecesCopyIsNotCachedAndEveryOtherIs)
{
    DraggieGame g;
    g.pageTo(15);
    const PanelCase& c = panelCase(15);
    auto& palette = g.container(DraggieGame::panelOf(15) + c.palette);
    int twinkling = -1, plain = -1;
    for (int i = 54; i < palette.numChildren(); ++i) {
        const bool twinkles = static_cast<stage::Container&>(*palette.childAt(i)).childByName("crazyEffect") != nullptr;
        (twinkles ? twinkling : plain) = i;
    }
    ASSERT_GE(twinkling, 0) << "tab 1 has no twinkling piece";
    ASSERT_GE(plain, 0);
    stage::NodeRef a = g.place(c, twinkling, g.onTheDoll());
    stage::NodeRef b = g.place(c, plain, g.onTheDoll());
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(a->cacheAsBitmap());
    EXPECT_TRUE(b->cacheAsBitmap());
}

}  // namespace
}  // namespace draggietest
