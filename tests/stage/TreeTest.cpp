// The tree: ownership and deferred destruction, listener lists, transforms and bounds,
// colour concatenation, and change tracking.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "stage/detail/RenderCache.h"
#include "tests/stage/StageFixture.h"

namespace stagetest {
namespace {

using stage::Event;
using stage::EventType;
using stage::Matrix;
using stage::NodeRef;
using stage::Point;

// Ownership moves to `taken`, so the reference `a` stays usable while the node is outside any
// tree. Once it is out, a second removeChild finds nothing and returns null rather than failing.
// Adding it back at index 0 puts it before "b".
TEST(Ownership, RemoveChildHandsTheNodeBack)
{
    auto parent = box("parent");
    auto& a = parent->addChild(rect("a", 0, 0, 1, 1));
    parent->addChild(rect("b", 0, 0, 1, 1));
    std::unique_ptr<stage::Node> taken = parent->removeChild(a);
    ASSERT_EQ(taken.get(), &a);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(parent->numChildren(), 1);
    EXPECT_EQ(parent->childAt(0)->name(), "b");
    EXPECT_EQ(parent->removeChild(a), nullptr);  // no longer a child
    parent->addChildAt(std::move(taken), 0);
    EXPECT_EQ(parent->childIndex(a), 0);
}

TEST(Ownership, RefReadsNullAfterDeath)
{
    auto parent = box("parent");
    // The ref is made from the child's address and owns nothing: the parent alone keeps the node
    // alive, which is why discarding it there turns the ref null.
    NodeRef ref = &parent->addChild(rect("a", 0, 0, 1, 1));
    EXPECT_TRUE(ref);
    parent->discardChild(*ref.get());  // outside any event: destroyed at once
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
}

// A listener discards its own node's container: the node stays alive (and readable) until
// the event is over, then dies.
TEST(Ownership, DiscardDuringListenerWaitsForTheEventToEnd)
{
    StageFixture f;
    auto& panel = f.root().add(box("panel"));
    auto& b = button(panel, "close", 0, 0, 50, 50);
    NodeRef panelRef = &panel, buttonRef = &b;
    bool aliveInside = false;
    b.addListener(EventType::Press, "closeClick", [&](Event&) {
        // This discards the parent of the button whose listener is running. Detaching takes effect
        // at once, destruction does not, so both facts have to be read here: after pointerPress
        // returns, both refs are null.
        f.root().discardChild(*panelRef.get());
        aliveInside = bool(buttonRef) && panelRef->parent() == nullptr;
    });
    f.stage.pointerPress({10, 10});
    EXPECT_TRUE(aliveInside);
    EXPECT_FALSE(panelRef);
    EXPECT_FALSE(buttonRef);
    EXPECT_EQ(f.root().numChildren(), 0);
}

// The list is copied first: a listener removed by an earlier one still runs this round, and
// no longer afterwards.
TEST(Ownership, ListenerEditsDuringDispatch)
{
    auto node = box("n");
    std::vector<std::string> ran;
    // Round one runs the copied list, first and second, although "second" has just been removed
    // and "third" added. In round two "first" adds "third" again under the same name, yet "third"
    // is expected to run only once.
    node->addListener(EventType::Click, "first", [&](Event&) {
        ran.push_back("first");
        node->removeListener(EventType::Click, "second");
        node->addListener(EventType::Click, "third", [&](Event&) { ran.push_back("third"); });
    });
    node->addListener(EventType::Click, "second", [&](Event&) { ran.push_back("second"); });
    Event e{EventType::Click, node.get()};
    node->dispatchHere(e);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    ran.clear();
    node->dispatchHere(e);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"}));
}

// `global` is the expected point before the parent's shift; the test adds 100 to its x.
struct TransformCase {
    const char* name;
    double x, y, scaleX, scaleY, rotation;
    Point local, global;
};

class Transform : public testing::TestWithParam<TransformCase> {};

// Scale, then rotate, then translate; two levels so parent * child order shows.
TEST_P(Transform, LocalToGlobalAndBack)
{
    const auto& c = GetParam();
    auto parent = box("parent");
    // The shift shows which matrix applies first. For scaleThenTranslate, x is 1 * 2 + 10 + 100 =
    // 112; were the parent's shift applied before the child's parts, it would be (1 + 100) * 2 +
    // 10 = 212.
    parent->setPosition(100, 0);
    auto& child = parent->addChild(rect("child", 0, 0, 1, 1));
    child.setPosition(c.x, c.y);
    child.setScaleX(c.scaleX);
    child.setScaleY(c.scaleY);
    child.setRotation(c.rotation);
    Point g = child.localToGlobal(c.local);
    EXPECT_NEAR(g.x, c.global.x + 100, 1e-9);
    EXPECT_NEAR(g.y, c.global.y, 1e-9);
    auto back = child.globalToLocal(g);
    ASSERT_TRUE(back.has_value());
    EXPECT_NEAR(back->x, c.local.x, 1e-9);
    EXPECT_NEAR(back->y, c.local.y, 1e-9);
}

// Rotation is in degrees and turns +x towards +y. In scaleBeforeRotate, (1, 0) scales to (2, 0),
// turns to (0, 2) and moves by (5, 5) to (5, 7); turning first would leave the length at 1, as
// scaleY is 1, and give (5, 6).
const TransformCase kTransforms[] = {
    {"identity", 0, 0, 1, 1, 0, {3, 4}, {3, 4}},
    {"translate", 10, 20, 1, 1, 0, {3, 4}, {13, 24}},
    {"scaleThenTranslate", 10, 0, 2, 3, 0, {1, 1}, {12, 3}},
    {"rotateQuarter", 0, 0, 1, 1, 90, {1, 0}, {0, 1}},
    {"scaleBeforeRotate", 5, 5, 2, 1, 90, {1, 0}, {5, 7}},
    {"mirrored", 0, 0, -1, 1, 0, {4, 2}, {-4, 2}},
};
INSTANTIATE_TEST_SUITE_P(Parts, Transform, testing::ValuesIn(kTransforms),
                         [](const auto& info) { return std::string(info.param.name); });

// With scaleX 0 every local x lands on the same place, so the matrix has no inverse. globalToLocal
// reports that with an empty optional, which callers have to check before using the point.
TEST(Transform, ZeroScaleHasNoLocalPoint)
{
    auto n = rect("n", 0, 0, 1, 1);
    n->setScaleX(0);
    EXPECT_FALSE(n->globalToLocal({1, 1}).has_value());
}

struct BoundsCase {
    const char* name;
    double scaleX, scaleY, rotation;
    double width, height;
};

class Bounds : public testing::TestWithParam<BoundsCase> {};

// width and height are the bounds in the parent's space: the own transform applies.
TEST_P(Bounds, WidthAndHeightInParentSpace)
{
    const auto& c = GetParam();
    auto n = rect("n", 0, 0, 10, 20);
    n->setScaleX(c.scaleX);
    n->setScaleY(c.scaleY);
    n->setRotation(c.rotation);
    EXPECT_NEAR(n->width(), c.width, 1e-9);
    EXPECT_NEAR(n->height(), c.height, 1e-9);
}

// The drawing is 10 x 20 before its transform. A negative scale still gives a positive size (10 *
// |-2| = 20), and a quarter turn swaps the two sides.
const BoundsCase kBounds[] = {
    {"plain", 1, 1, 0, 10, 20},
    {"scaled", 2, 0.5, 0, 20, 10},
    {"mirrored", -2, 1, 0, 20, 20},
    {"quarterTurn", 1, 1, 90, 20, 10},
};
INSTANTIATE_TEST_SUITE_P(Parts, Bounds, testing::ValuesIn(kBounds),
                         [](const auto& info) { return std::string(info.param.name); });

// The two visible children span 0 to 30 across and 0 to 40 down; the hidden one would stretch that
// to 500. The root has no parent and no transform, so its space and display space (nullptr) agree.
// For `other`, the display rectangle (50, 0, 30, 40) is moved by -10, -10 and halved, giving (20,
// -5, 15, 20).
TEST(Bounds, ContainerUnitesVisibleChildrenAndBoundsInAnotherSpace)
{
    auto root = box("root");
    auto& group = root->add(box("group"));
    group.setPosition(50, 0);
    group.addChild(rect("a", 0, 0, 10, 10));
    group.addChild(rect("b", 20, 30, 10, 10));
    auto& hidden = group.addChild(rect("hidden", 0, 0, 500, 500));
    hidden.setVisible(false);
    auto& other = root->add(box("other"));
    other.setPosition(10, 10);
    other.setScale(2);
    EXPECT_EQ(group.localBounds(), (stage::Rect{0, 0, 30, 40}));
    EXPECT_EQ(group.boundsIn(nullptr), (stage::Rect{50, 0, 30, 40}));
    EXPECT_EQ(group.boundsIn(root.get()), (stage::Rect{50, 0, 30, 40}));
    EXPECT_EQ(group.boundsIn(&other), (stage::Rect{20, -5, 15, 20}));  // through display space
}

struct MatrixCase {
    const char* name;
    double x, y, scaleX, scaleY, rotation;
};

class SetMatrix : public testing::TestWithParam<MatrixCase> {};

// setMatrix decomposes into parts that rebuild the same matrix.
TEST_P(SetMatrix, SetMatrixDecomposes)
{
    // The matrices are compared rather than the scales and rotation, because different parts can
    // build the same matrix: mirroring x equals mirroring y plus a half turn. Only x and y are
    // sure to come back as they were given.
    const auto& c = GetParam();
    Matrix m = Matrix::fromParts(c.x, c.y, c.scaleX, c.scaleY, c.rotation);
    auto n = rect("n", 0, 0, 1, 1);
    n->setMatrix(m);
    Matrix back = n->matrix();
    for (auto [got, want] : {std::pair{back.a, m.a}, {back.b, m.b}, {back.c, m.c}, {back.d, m.d}, {back.tx, m.tx}, {back.ty, m.ty}})
        EXPECT_NEAR(got, want, 1e-9);
    EXPECT_NEAR(n->x(), c.x, 1e-9);
    EXPECT_NEAR(n->y(), c.y, 1e-9);
}

const MatrixCase kMatrices[] = {
    {"translate", 7, -3, 1, 1, 0},
    {"scaleAndTurn", 1, 2, 2, 3, 30},
    {"mirroredY", 0, 0, 1, -2, 0},
    {"mirroredX", 0, 0, -1.5, 1, 45},
};
INSTANTIATE_TEST_SUITE_P(Parts, SetMatrix, testing::ValuesIn(kMatrices),
                         [](const auto& info) { return std::string(info.param.name); });

// The child's transform applies first and the parent's to its result. The child's red offset of 40
// is therefore halved before the parent's 100 is added, giving 120; the other order would give
// 140. Multipliers simply multiply, so alpha is 0.5 * 0.5 = 0.25.
TEST(Colour, ConcatenatesFromTheRoot)
{
    auto parent = box("parent");
    stage::ColorTransform p;
    p.alphaMultiplier = 0.5;
    p.redMultiplier = 0.5;
    p.redOffset = 100;
    parent->setColorTransform(p);
    auto& child = parent->addChild(rect("child", 0, 0, 1, 1));
    stage::ColorTransform c;
    c.alphaMultiplier = 0.5;
    c.redOffset = 40;
    child.setColorTransform(c);
    stage::ColorTransform ct = child.concatenatedColorTransform();
    EXPECT_DOUBLE_EQ(ct.alphaMultiplier, 0.25);
    EXPECT_DOUBLE_EQ(ct.redMultiplier, 0.5);
    EXPECT_DOUBLE_EQ(ct.redOffset, 40 * 0.5 + 100);
    child.setAlpha(1);
    EXPECT_DOUBLE_EQ(child.colorTransform().redOffset, 40);  // setAlpha leaves the rest
}

// Change tracking: caches of a tiny tree stage > outer(cached) > inner(cached) > leaf.
struct Cached {
    StageFixture f;
    // These point into the tree that `f` owns, so they are good only as long as `f` is and while
    // no case discards the nodes.
    stage::Container* outer;
    stage::Container* inner;
    stage::Shape* leaf;
    Cached()
    {
        outer = &f.root().add(box("outer"));
        inner = &outer->add(box("inner"));
        leaf = &inner->add(rect("leaf", 0, 0, 10, 10));
        // Called for its side effect alone: settle() and stale() dereference renderCache() without
        // a check, so each node needs its slot before either runs.
        for (stage::Node* n : {static_cast<stage::Node*>(outer), static_cast<stage::Node*>(inner),
                               static_cast<stage::Node*>(leaf)}) {
            (void)n->renderSlot();
        }
        settle();
    }
    // Gives a clean starting point: the render clears the stage's pending change, then the flags
    // are reset by hand, so whatever shows up later comes from the change under test.
    void settle()
    {
        f.stage.renderIfNeeded();
        for (stage::Node* n : {static_cast<stage::Node*>(outer), static_cast<stage::Node*>(inner),
                               static_cast<stage::Node*>(leaf)})
            n->renderCache()->stale = false;
    }
    std::vector<bool> stale() const
    {
        return {outer->renderCache()->stale, inner->renderCache()->stale, leaf->renderCache()->stale};
    }
};

struct ChangeCase {
    const char* name;
    std::function<void(Cached&)> change;
    bool render;
    std::vector<bool> stale;  // outer, inner, leaf
};

// Each case gets a fresh tree. The `render` and `stale` expectations are independent: a change can
// need a new frame while leaving some caches valid.
class Changes : public testing::TestWithParam<ChangeCase> {};

TEST_P(Changes, InvalidateMarksCachesUpTheTree)
{
    Cached t;
    ASSERT_FALSE(t.f.stage.needsRender());
    GetParam().change(t);
    EXPECT_EQ(t.f.stage.needsRender(), GetParam().render);
    EXPECT_EQ(t.stale(), GetParam().stale);
}

// A node's cache leaves out its own position, so moving `inner` spoils only `outer`, which holds
// `inner` drawn in place. A filter belongs to the node's own cache, so `inner` goes stale too, but
// not the leaf below it. Setting a value a node already has marks nothing.
const ChangeCase kChanges[] = {
    {"leafDrawingEdited", [](Cached& t) { t.leaf->editGraphics().lineTo(5, 5); }, true, {true, true, true}},
    {"MovingCachedNodeKeepsItsCache", [](Cached& t) { t.inner->setX(5); }, true, {true, false, false}},
    {"innerFiltered", [](Cached& t) { t.inner->setFilters({stage::BlurFilter{}}); }, true, {true, true, false}},
    {"UnchangedSetterDoesNothing", [](Cached& t) { t.inner->setX(0); t.leaf->setVisible(true); t.outer->setAlpha(1); },
     false, {false, false, false}},
    {"childAdded", [](Cached& t) { t.inner->addChild(rect("more", 0, 0, 1, 1)); }, true, {true, true, false}},
    // Under a hidden node only the caches up to it go stale: the ones above leave it out.
    {"changeUnderHiddenNode",
     [](Cached& t) {
         t.inner->setVisible(false);
         // Hiding is itself a change; settling here wipes its marks so that only the edit is
         // measured.
         t.settle();
         t.leaf->editGraphics().lineTo(5, 5);
     },
     true, {false, true, true}},
    {"hiddenNodeShownAgain",
     [](Cached& t) {
         t.inner->setVisible(false);
         t.settle();
         t.leaf->editGraphics().lineTo(5, 5);
         // No settle between the edit and this call: the edit marks the leaf and `inner`, and
         // showing `inner` again is what makes `outer` stale.
         t.inner->setVisible(true);
     },
     true, {true, true, true}},
};
INSTANTIATE_TEST_SUITE_P(Tree, Changes, testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Changes, EditGraphicsCopiesShared)
{
    auto drawing = std::make_shared<const stage::GraphicsData>(stage::GraphicsData{}.drawRect(0, 0, 5, 5));
    stage::Shape a(drawing), b(drawing);
    // The drawing has several holders, so `a` gets its own copy, which keeps the 5 x 5 rectangle
    // and adds the larger one. One drawRect makes five commands, so a count still at 5 shows that
    // the shared drawing was not touched.
    a.editGraphics().drawRect(0, 0, 50, 50);
    EXPECT_EQ(b.sharedGraphics(), drawing);
    EXPECT_EQ(b.width(), 5);
    EXPECT_EQ(a.width(), 50);
    EXPECT_EQ(drawing->commands.size(), 5u);
}

// Equal drawings made apart (a menu built for each character) are held once; editing one
// shape's drawing, even while it is its last holder, never reaches a shape given it meanwhile.
TEST(Changes, EqualDrawingsAreSharedAndEditedApart)
{
    // Each call builds a new object, so equal pointers below mean that the shapes swapped theirs
    // for one already held. A height of 8 instead of 7 is enough to keep a drawing apart.
    auto square = [] { return std::make_shared<const stage::GraphicsData>(stage::GraphicsData{}.beginFill({9, 8, 7, 255}).drawRect(0, 0, 7, 7)); };
    auto a = std::make_unique<stage::Shape>(square());
    stage::Shape b(square());
    EXPECT_EQ(a->sharedGraphics(), b.sharedGraphics());
    auto other = std::make_shared<const stage::GraphicsData>(stage::GraphicsData{}.beginFill({9, 8, 7, 255}).drawRect(0, 0, 7, 8));
    EXPECT_NE(stage::Shape(other).sharedGraphics(), b.sharedGraphics());

    b.setGraphics(nullptr);  // `a` is now the drawing's last holder
    stage::GraphicsData& edit = a->editGraphics();
    // The order matters: `c` is made after the edit reference is handed out but before it is used.
    // If `a`'s drawing could still be found as a match at this point, `c` would share it and grow
    // to 70 as well.
    stage::Shape c(square());
    edit.drawRect(0, 0, 70, 70);
    EXPECT_EQ(a->width(), 70);
    EXPECT_EQ(c.width(), 7);
    // The death of a former holder must not drop the entry that `c` now uses, so a new equal
    // drawing still resolves to `c`'s.
    a.reset();
    EXPECT_EQ(stage::Shape(square()).sharedGraphics(), c.sharedGraphics());
}

TEST(Changes, IdleStageDoesNotRender)
{
    StageFixture f;
    f.root().addChild(rect("a", 0, 0, 10, 10));
    f.stage.tick();
    // Counted after the first tick, which draws the newly added child, so that the idle ticks are
    // compared with a settled stage.
    uint64_t renders = f.stage.renderCount();
    f.stage.tick();
    f.stage.tick();
    EXPECT_EQ(f.stage.renderCount(), renders);
    f.root().childAt(0)->setX(3);
    f.stage.tick();
    EXPECT_EQ(f.stage.renderCount(), renders + 1);
}

// Pixels written straight into a surface change no node, yet a Bitmap on the stage shows them
// at the next tick; a surface no Bitmap shows any longer costs no frame.
TEST(Changes, ShownBitmapWrittenRendersOnTick)
{
    StageFixture f;
    auto pixels = stage::Surface::create(2, 2);
    pixels->fill(stage::Rgba{255, 0, 0, 255});
    auto& shown = f.root().addChild(std::make_unique<stage::Bitmap>(pixels));
    f.stage.tick();
    const uint64_t renders = f.stage.renderCount();
    // The test and the Bitmap share this surface, so the write reaches the stage without any call
    // on a node.
    pixels->setPixel(1, 1, stage::Rgba{0, 255, 0, 255});
    f.stage.tick();
    EXPECT_EQ(f.stage.renderCount(), renders + 1);
    EXPECT_EQ(f.stage.frame().pixel(1, 1), (stage::Rgba{0, 255, 0, 255}));
    EXPECT_EQ(f.stage.frame().pixel(0, 0), (stage::Rgba{255, 0, 0, 255}));
    // Outside an event the node is destroyed at once, so `shown` must not be used from here on.
    // Removing it costs the one frame that brings the count to renders + 2; the fill after that
    // adds none.
    f.root().discardChild(shown);
    f.stage.tick();
    pixels->fill(stage::Rgba{0, 0, 255, 255});
    f.stage.tick();
    EXPECT_EQ(f.stage.renderCount(), renders + 2);
}

}  // namespace
}  // namespace stagetest
