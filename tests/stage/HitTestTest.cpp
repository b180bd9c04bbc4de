// Pointer targeting and objectsUnderPoint on small trees built per case.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "stage/Text.h"
#include "tests/stage/StageFixture.h"

namespace stagetest {
namespace {

// back (a button at 0..100) under front > inner (a button at 0..50); cases change flags.
struct Pile {
    StageFixture f;
    stage::Container* back;
    stage::Container* front;
    stage::Container* inner;
    Pile()
    {
        back = &button(f.root(), "back", 0, 0, 100, 100);
        front = &f.root().add(box("front"));
        inner = &button(*front, "inner", 0, 0, 50, 50);
    }
    std::string targetAt(stage::Point p)
    {
        stage::Node* t = f.stage.pointerTarget(p);
        return t ? t->name() : "root";
    }
};

struct TargetCase {
    const char* name;
    std::function<void(Pile&)> setUp;
    stage::Point at;
    const char* target;
};

class Target : public testing::TestWithParam<TargetCase> {};

TEST_P(Target, PointerTarget)
{
    Pile pile;
    if (GetParam().setUp) GetParam().setUp(pile);
    EXPECT_EQ(pile.targetAt(GetParam().at), GetParam().target);
}

const TargetCase kTargets[] = {
    {"frontMostLeafsContainer", {}, {10, 10}, "inner"},
    {"beneathWhereFrontIsAbsent", {}, {80, 80}, "back"},
    {"nothingHitIsRoot", {}, {100.5, 10}, "root"},
    {"MouseChildrenOffRaisesTarget", [](Pile& p) { p.front->setMouseChildren(false); }, {10, 10}, "front"},
    {"MouseEnabledOffFallsThrough", [](Pile& p) { p.inner->setMouseEnabled(false); }, {10, 10}, "back"},
    {"raisedThenDisabledFallsThrough",
     [](Pile& p) { p.front->setMouseChildren(false); p.front->setMouseEnabled(false); }, {10, 10}, "back"},
    {"containerDisabledChildStill", [](Pile& p) { p.front->setMouseEnabled(false); }, {10, 10}, "inner"},
    {"HiddenNeverHit", [](Pile& p) { p.front->setVisible(false); }, {10, 10}, "back"},
    {"OpacityZeroIsHit", [](Pile& p) { p.front->setAlpha(0); }, {10, 10}, "inner"},
    {"MaskNeverHit",
     [](Pile& p) {
         auto& m = p.f.root().addChild(rect("maskShape", 0, 0, 100, 100));
         p.back->setMask(&m);
         p.inner->setVisible(false);
     },
     {10, 10}, "back"},
    {"MaskedHitOnlyUnderMask",
     [](Pile& p) { p.inner->setMask(&p.front->addChild(rect("m", 0, 0, 20, 20))); }, {30, 30}, "back"},
    {"maskedHitUnderMask",
     [](Pile& p) { p.inner->setMask(&p.front->addChild(rect("m", 0, 0, 20, 20))); }, {10, 10}, "inner"},
    {"scaledToZeroNotHit", [](Pile& p) { p.inner->setScale(0); }, {0, 0}, "back"},
    {"transformedChild", [](Pile& p) { p.inner->setPosition(200, 200); p.front->setScale(0.25); }, {60, 60}, "inner"},
};
INSTANTIATE_TEST_SUITE_P(Rules, Target, testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

// A shape is hit inside a fill or on a stroke, not in the hole of an unfilled outline.
TEST(Drawing, FillsAndStrokesHitHolesDoNot)
{
    StageFixture f;
    auto& ring = f.root().add(box("ring"));
    stage::GraphicsData g;
    g.lineStyle(4, stage::Rgba::fromHex(0)).drawRect(10, 10, 60, 60);  // outline only
    g.lineStyle(0).beginFill(stage::Rgba::fromHex(0xff0000)).drawCircle(80, 80, 5).endFill();
    ring.addChild(std::make_unique<stage::Shape>(std::make_shared<const stage::GraphicsData>(g)));
    EXPECT_EQ(f.stage.pointerTarget({11, 40}), &ring);   // on the left stroke
    EXPECT_EQ(f.stage.pointerTarget({40, 40}), nullptr);  // inside the outline: nothing drawn
    EXPECT_EQ(f.stage.pointerTarget({80, 82}), &ring);   // inside the circle
    EXPECT_EQ(f.stage.pointerTarget({84.5, 84.5}), nullptr);  // in its bounds, outside the curve
}

// Every visible leaf containing the point, back to front, whatever the mouse flags.
TEST(ObjectsUnderPoint, ListsLeavesBackToFrontWithKinds)
{
    Pile pile;
    pile.front->setMouseChildren(false);
    pile.back->setMouseEnabled(false);
    auto surface = stage::Surface::create(30, 30);
    auto& pic = pile.f.root().add(box("pic"));
    pic.addChild(std::make_unique<stage::Bitmap>(surface));
    auto& label = pile.f.root().addChild(std::make_unique<stage::Text>("Hi"));
    label.setVisible(false);
    auto objects = pile.f.stage.objectsUnderPoint({10, 10});
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0].node->name(), "backArt");
    EXPECT_EQ(objects[1].node->name(), "innerArt");
    EXPECT_EQ(objects[2].kind, stage::NodeKind::Bitmap);
    EXPECT_EQ(objects[0].kind, stage::NodeKind::Shape);
    EXPECT_STREQ(stage::kindName(objects[2].kind), "bitmap");
    EXPECT_EQ(pile.f.stage.pointerTarget({10, 10}), &pic);  // a bitmap is hit within its bounds
}

}  // namespace
}  // namespace stagetest
