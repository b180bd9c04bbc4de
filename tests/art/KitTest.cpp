// The drawing kit: mirrored halves close into symmetric outlines, reversed paths retrace their
// points, gradients ramp smoothly and mirror with their paths, design clips show design N on
// frame N and share their drawings, layers start their sub-layers as the art asks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "art/kit/Band.h"
#include "art/kit/DesignClip.h"
#include "art/kit/Gradient.h"
#include "art/kit/Palette.h"
#include "art/kit/Path.h"
#include "stage/Capture.h"
#include "stage/Shape.h"
#include "stage/Surface.h"

namespace {

using art::Path;
using stage::Point;

// Starts at (0, 0) and ends at (0, 60), both on the mirror axis, so the half and its mirror image
// meet without a gap. Keep both ends at x = 0 when changing the shape.
Path rightHalf()
{
    Path p;
    p.moveTo({0, 0}).cubicTo({20, 0}, {30, 10}, {30, 30}).lineTo({25, 50}).curveTo({15, 60}, {0, 60});
    return p;
}

TEST(PathTest, SymmetricOutlineIsItsOwnMirrorImage)
{
    stage::GraphicsData g;
    art::fill(g, art::symmetric(rightHalf()), art::hex(0x000000));
    stage::Rect b = g.bounds();
    EXPECT_NEAR(b.x, -b.right(), 1e-9);
    stage::Shape shape(std::make_shared<const stage::GraphicsData>(g));
    // Moving the drawing by 40 puts the axis on the border between columns 39 and 40, so column 40
    // + x mirrors column 39 - x. The outline's y of 0 to 60 lands on rows 10 to 70, inside the
    // surface.
    auto s = stage::capture(shape, 80, 80, stage::Matrix::translation(40, 10));
    int asymmetric = 0, painted = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 40; ++x) {
            int a = s->pixel(40 + x, y).a, m = s->pixel(39 - x, y).a;
            painted += a > 128;
            asymmetric += std::abs(a - m) > 40;
        }
    EXPECT_GT(painted, 1000);  // the inside is filled, not just the outline
    EXPECT_LT(asymmetric, 20);
}

TEST(PathTest, ReversedRetracesTheSamePointsBackwards)
{
    Path p = rightHalf();
    Path r = p.reversed();
    ASSERT_EQ(r.segments().size(), p.segments().size());
    EXPECT_EQ(r.segments().front().p, p.current());
    EXPECT_EQ(r.current(), p.segments().front().p);
    Path rr = r.reversed();
    // Reversing twice must restore the end points and also the kind of each step. The loop
    // compares `p` and `step`, not the control points of the curves.
    for (size_t i = 0; i < p.segments().size(); ++i) {
        EXPECT_EQ(rr.segments()[i].p, p.segments()[i].p) << i;
        EXPECT_EQ(rr.segments()[i].step, p.segments()[i].step) << i;
    }
}

TEST(PathTest, SmoothRunPassesThroughEveryPoint)
{
    Path p;
    p.moveTo({0, 0}).smoothTo({{10, 5}, {20, -3}, {30, 8}});
    // One segment for the moveTo and one for each of the three points, so point n of the run is
    // the end of segment n.
    ASSERT_EQ(p.segments().size(), 4u);
    EXPECT_EQ(p.segments()[1].p, (Point{10, 5}));
    EXPECT_EQ(p.segments()[3].p, (Point{30, 8}));
}

TEST(BandTest, BandStaysWithinHalfItsWidthOfTheSpine)
{
    // The spine lies on the x axis, so |y| is the distance from it, and a width of 6 allows 3 on
    // either side. The 1e-9 absorbs rounding.
    Path b = art::band({{0, 0}, {50, 0}, {100, 0}}, 6);
    for (const auto& s : b.segments()) {
        EXPECT_LE(std::abs(s.p.y), 3.0 + 1e-9);
        EXPECT_GE(s.p.x, -1e-9);
        EXPECT_LE(s.p.x, 100 + 1e-9);
    }
}

TEST(BandTest, WavyEdgeKeepsItsEnds)
{
    // The waves must fade out at the ends, or an edge made this way would no longer meet the
    // outline it joins.
    auto pts = art::wavy({{0, 0}, {40, 10}, {80, 0}}, 5, 3);
    EXPECT_NEAR(pts.front().x, 0, 1e-9);
    EXPECT_NEAR(pts.back().x, 80, 1e-6);
    EXPECT_NEAR(pts.back().y, 0, 1e-6);
}

// The empty middle entry still takes up its frame, which keeps the circle on frame 3 rather than
// moving it to frame 2.
std::vector<stage::GraphicsData> threeDesigns()
{
    std::vector<stage::GraphicsData> d(3);
    d[0].beginFill(art::hex(0xff0000)).drawRect(0, 0, 10, 10).endFill();
    // design 2 is empty: nothing on frame 2
    d[2].beginFill(art::hex(0x00ff00)).drawCircle(5, 5, 5).endFill();
    return d;
}

// A gradient runs smoothly from one end colour to the other, and a mirrored drawing carries its
// gradient with it (a mirrored eye's soft shade lies on the mirrored eye).
TEST(GradientTest, RunsBetweenItsEndsAndMirrorsWithItsPath)
{
    Path box;
    box.moveTo({10, 0}).lineTo({30, 0}).lineTo({30, 10}).lineTo({10, 10}).close();
    stage::GraphicsData right;
    art::fillLinear(right, box, {10, 0}, {30, 0}, {{0, art::hex(0xff0000)}, {1, art::hex(0x0000ff)}});
    stage::GraphicsData both = right;
    // The box starts at x = 10, so its mirror image covers -30 to -10 and the two gradients never
    // overlap.
    both.append(art::mirrored(right));
    stage::Shape shape(std::make_shared<const stage::GraphicsData>(both));
    auto s = stage::capture(shape, 80, 10, stage::Matrix::translation(40, 0));
    // The pixel's centre is at x = 11.5, which is 1.5 / 20 = 7.5 % along the gradient, leaving red
    // at about 236. The blue check at 28.5 is the same distance from the other end.
    EXPECT_GT(s->pixel(40 + 11, 5).r, 230);
    EXPECT_GT(s->pixel(40 + 28, 5).b, 230);
    // 256 lies above any channel value: it marks that no pixel has been read yet, so the first one
    // passes the comparison and adds no step to `steepest`.
    int previous = 256, steepest = 0;
    for (int x = 11; x < 29; ++x) {
        int red = s->pixel(40 + x, 5).r;
        EXPECT_LE(red, previous) << x;
        if (previous < 256) steepest = std::max(steepest, previous - red);
        previous = red;
        auto mirror = s->pixel(39 - x, 5), own = s->pixel(40 + x, 5);
        EXPECT_LE(std::abs(mirror.r - own.r) + std::abs(mirror.b - own.b), 4) << x;
    }
    EXPECT_LE(steepest, 20);  // about 255 / 20 a pixel: a ramp, not a jump
}

TEST(DesignClipTest, FrameNShowsDesignNAndInstancesShareTheDrawing)
{
    art::DesignLayer layer(threeDesigns());
    auto a = layer.make("lines");
    auto b = layer.make("lines");
    EXPECT_EQ(a->name(), "lines");
    EXPECT_EQ(a->totalFrames(), 3);
    EXPECT_EQ(a->currentFrame(), 1);
    a->gotoAndStop(3);
    // Fatal, because childAt(0) below relies on there being a child.
    ASSERT_EQ(a->numChildren(), 1);
    auto* shape = dynamic_cast<stage::Shape*>(a->childAt(0));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->graphics(), layer.design(3));
    a->gotoAndStop(2);
    // An empty design leaves the frame without a child, not with a blank shape.
    EXPECT_EQ(a->numChildren(), 0);
    a->gotoAndStop(1);
    auto* sa = dynamic_cast<stage::Shape*>(a->childAt(0));
    auto* sb = dynamic_cast<stage::Shape*>(b->childAt(0));
    ASSERT_TRUE(sa && sb);
    // Compares addresses, not contents: equal copies would fail, since instances are meant to hold
    // one drawing between them.
    EXPECT_EQ(sa->sharedGraphics().get(), sb->sharedGraphics().get());
}

TEST(DesignClipTest, LayerMakesItsSubLayersInOrderAsTheArtAsks)
{
    art::Layer layer;
    // The optional arguments are the starting visibility and the starting alpha; the order of the
    // add calls becomes the child order.
    layer.add("shapes", threeDesigns()).add("gold", threeDesigns(), false).add("liner", threeDesigns(), true, 0.5);
    auto clip = layer.make("tops");
    ASSERT_EQ(clip->numChildren(), 3);
    EXPECT_EQ(clip->childAt(0)->name(), "shapes");
    EXPECT_EQ(clip->childAt(1)->name(), "gold");
    EXPECT_FALSE(clip->childAt(1)->visible());
    EXPECT_DOUBLE_EQ(clip->childAt(2)->alpha(), 0.5);
    art::showDesign(*clip, 3);
    // The hidden `gold` layer must follow too, so that it shows the right design once it is made
    // visible.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dynamic_cast<stage::Clip*>(clip->childAt(i))->currentFrame(), 3);
}

TEST(PaletteTest, MixingAndShadesStayInRange)
{
    // Halfway between 0 and 255 is 127.5, which rounds up to 128, or 0x80. The alpha of 0.5 below
    // rounds the same way.
    EXPECT_EQ(art::mix(art::hex(0x000000), art::hex(0xffffff), 0.5), art::hex(0x808080));
    EXPECT_EQ(art::darker(art::hex(0x808080), 1), art::hex(0x000000));
    EXPECT_EQ(art::lighter(art::hex(0x808080), 1), art::hex(0xffffff));
    EXPECT_EQ(art::withAlpha(art::hex(0x123456), 0.5).a, 128);
}

}  // namespace
