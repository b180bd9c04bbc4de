// Partial frames: after any change, a frame that redraws only the damaged rectangles must
// equal a frame drawn whole. Each row is one change to a small scene holding every kind of
// item (leaves, a tinted container, a cached group, a filtered shape, a mask, text, a bitmap).
#include <functional>
#include <tuple>

#include <gtest/gtest.h>

#include "stage/Text.h"
#include "stage/detail/RenderCache.h"
#include "stage/render/Damage.h"
#include "tests/render/RenderScene.h"
#include "tests/support/ImageCompare.h"

namespace rendertest {
namespace {

struct Parts {
    Shape* leaf;
    Container* tinted;
    Container* cached;
    Shape* cachedInner;
    Shape* glowing;
    Shape* masked;
    Shape* mask;
    Text* text;
    Bitmap* bitmap;
    std::shared_ptr<Surface> pixels;
    Container* wide;  // cached, reaching far past the display's right edge
};

Parts build(Scene& s)
{
    Parts p;
    p.leaf = &s.add(rectShape(2, 2, 6, 6, kRed));
    p.tinted = &s.add(std::make_unique<Container>());
    p.tinted->setPosition(12, 2);
    p.tinted->addChild(rectShape(0, 0, 6, 6, kBlue));
    p.tinted->addChild(rectShape(3, 3, 6, 6, kBlack));
    p.tinted->setColorTransform(ColorTransform::solid(Rgba{0, 160, 0, 255}, 0.7));
    p.cached = &s.add(std::make_unique<Container>());
    p.cached->setPosition(26, 2);
    p.cachedInner = &p.cached->add(rectShape(0, 0, 8, 8, kRed));
    p.cached->addChild(rectShape(4, 4, 6, 6, kBlue));
    p.cached->setCacheAsBitmap(true);
    p.glowing = &s.add(rectShape(44, 4, 6, 6, kBlack));
    GlowFilter g;
    g.blurX = g.blurY = 4;
    p.glowing->setFilters({g});
    p.masked = &s.add(rectShape(2, 24, 16, 16, kBlue));
    p.mask = &s.add(std::make_unique<Shape>());
    p.mask->editGraphics().beginFill(kBlack).drawEllipse(8, 32, 6, 6).endFill();
    p.masked->setMask(p.mask);
    p.text = &s.add(std::make_unique<Text>("Ab", TextStyle{.size = 12}));
    p.text->setPosition(24, 40);
    p.pixels = Surface::create(4, 4);
    p.pixels->fill(kRed);
    p.bitmap = &s.add(std::make_unique<Bitmap>(p.pixels));
    p.bitmap->setPosition(46, 40);
    p.wide = &s.add(std::make_unique<Container>());
    p.wide->setPosition(40, 47);
    for (int i = 0; i < 40; ++i) p.wide->addChild(rectShape(i * 10, 0, 10, 6, i % 2 ? kRed : kBlue));
    p.wide->setCacheAsBitmap(true);
    return p;
}

struct Change {
    const char* name;
    std::function<void(Scene&, Parts&)> apply;
};

const Change kChanges[] = {
    {"nothing", [](Scene&, Parts&) {}},
    {"moveLeaf", [](Scene&, Parts& p) { p.leaf->setPosition(5, 9); }},
    {"tintLeaf", [](Scene&, Parts& p) { p.leaf->setColorTransform(ColorTransform::solid(kBlue)); }},
    {"hideLeaf", [](Scene&, Parts& p) { p.leaf->setVisible(false); }},
    {"fadeLeafToZero", [](Scene&, Parts& p) { p.leaf->setAlpha(0); }},
    // Same bounds, same drawing object: only the node's own change report shows it.
    {"editLeafDrawing", [](Scene&, Parts& p) {
         auto& g = p.leaf->editGraphics();
         g.commands.clear();
         g.beginFill(kBlack).drawRect(2, 2, 6, 6).endFill();
     }},
    {"growLeafDrawing", [](Scene&, Parts& p) { p.leaf->editGraphics().beginFill(kBlack).drawRect(0, 10, 4, 4).endFill(); }},
    {"moveContainer", [](Scene&, Parts& p) { p.tinted->setX(16); }},
    {"retintContainer", [](Scene&, Parts& p) { p.tinted->setColorTransform(ColorTransform::solid(kRed)); }},
    {"addChild", [](Scene&, Parts& p) { p.tinted->addChild(rectShape(-4, 10, 5, 5, kRed)); }},
    {"removeChild", [](Scene&, Parts& p) { p.tinted->removeChildAt(0); }},
    {"raiseChild", [](Scene&, Parts& p) { p.tinted->setChildIndex(*p.tinted->childAt(0), 1); }},
    {"changeInsideCached", [](Scene&, Parts& p) { p.cachedInner->setColorTransform(ColorTransform::solid(kBlack)); }},
    {"moveCached", [](Scene&, Parts& p) { p.cached->setPosition(30, 10); }},
    {"moveGlowing", [](Scene&, Parts& p) { p.glowing->setY(12); }},
    {"changeGlow", [](Scene&, Parts& p) { GlowFilter g; g.blurX = g.blurY = 8; g.color = kBlue; p.glowing->setFilters({g}); }},
    {"moveMask", [](Scene&, Parts& p) { p.mask->setX(4); }},
    {"editMask", [](Scene&, Parts& p) { p.mask->editGraphics().beginFill(kBlack).drawRect(2, 24, 4, 4).endFill(); }},
    {"unmask", [](Scene&, Parts& p) { p.masked->setMask(nullptr); }},
    {"setText", [](Scene&, Parts& p) { p.text->setText("Abc"); }},
    {"writeBitmapPixels", [](Scene&, Parts& p) { p.pixels->setPixel(1, 1, kBlue); }},
    {"scaleEverything", [](Scene& s, Parts&) { s.holder().setScale(s.holder().scaleX() * 0.75); }},
    // Its kept image covers only what the display showed: parts never drawn come into view.
    {"moveWideIntoView", [](Scene&, Parts& p) { p.wide->setX(-300); }},
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

using Param = std::tuple<Change, Setup>;
class DamageTest : public testing::TestWithParam<Param> {};

TEST_P(DamageTest, PartialFrameEqualsWholeFrame)
{
    const auto& [change, setup] = GetParam();
    Scene scene(64, setup);
    Parts parts = build(scene);
    scene.render();
    scene.render();  // the second frame settles every cache and slot
    change.apply(scene, parts);
    const Surface& partial = scene.render();
    auto whole = Surface::create(partial.width(), partial.height());
    render::drawFresh(scene.root(), *whole, scene.density());  // drawn whole, every group anew
    // Up to 2 levels: a redrawn rectangle is drawn on a surface of its own, where Cairo rounds
    // a little differently than at the frame's origin; anything the damage missed differs far
    // more.
    EXPECT_TRUE(testsupport::imagesMatch(std::string("damage_") + change.name + "_" + setup.name, partial, *whole, 2));
}

INSTANTIATE_TEST_SUITE_P(Changes, DamageTest, testing::Combine(testing::ValuesIn(kChanges), testing::ValuesIn(kSetups)),
                         [](const testing::TestParamInfo<Param>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

double lastDamage(Scene& s) { return s.root().renderCache()->frame->lastDamagedArea; }

TEST(DamageAreaTest, UnchangedFrameDrawsNothingAndSmallChangesStaySmall)
{
    Scene scene(64, kSetups[0]);
    Parts parts = build(scene);
    scene.render();
    EXPECT_LT(lastDamage(scene), 0);  // the first frame is drawn whole
    scene.render();
    EXPECT_EQ(lastDamage(scene), 0);
    parts.leaf->setX(3);
    scene.render();
    EXPECT_GT(lastDamage(scene), 0);
    EXPECT_LT(lastDamage(scene), 64 * 64 / 8);
}

TEST(DamageAreaTest, PixelsWrittenByOthersRedrawWhole)
{
    Scene scene(64, kSetups[0]);
    build(scene);
    scene.render();
    const_cast<Surface&>(scene.target()).fill(kBlack);
    scene.render();
    EXPECT_LT(lastDamage(scene), 0);
    EXPECT_EQ(scene.probe(60, 60), (Rgba{255, 255, 255, 255}));
}

}  // namespace
}  // namespace rendertest
