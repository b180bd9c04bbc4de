// The asset library (make, binders, frame 1, bitmaps), the photo library's queue, and the
// order of the tick's phases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/Tick.h"
#include "tests/stage/StageFixture.h"

namespace stagetest {
namespace {

struct Marker : stage::Behaviour {
    std::string tag;
};

// The art is built, named with its class, bound, and only then runs its frame-1 script,
// which is the binder's.
TEST(Library, MakeRunsBinderThenFirstFrame)
{
    StageFixture f;
    std::vector<std::string> order;
    f.library.registerArt("doorClip", [&](stage::AssetLibrary&) {
        order.push_back("art");
        return std::make_unique<stage::Clip>();
    });
    f.library.bindClass("doorClip", [&](stage::Node& node, stage::Stage& stage) {
        order.push_back("bind:" + node.classKey() + (&stage == &f.stage ? ":stage" : ""));
        auto& clip = static_cast<stage::Clip&>(node);
        clip.setFrameScript(1, [&] { order.push_back("frame1"); });
        node.setBehaviour(std::make_unique<Marker>());
    });
    auto made = f.library.make("doorClip");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"art", "bind:doorClip:stage", "frame1"}));
    EXPECT_NE(made->behaviour<Marker>(), nullptr);
    auto again = f.library.makeLike(*made);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again.get(), made.get());
    EXPECT_EQ(again->classKey(), "doorClip");
    EXPECT_EQ(f.library.make("noSuchKey"), nullptr);
    EXPECT_EQ(f.library.makeAs<stage::Shape>("doorClip"), nullptr);  // wrong type
    EXPECT_EQ(f.library.keys(), (std::vector<std::string>{"doorClip"}));
}

TEST(Library, BitmapBuiltOnce)
{
    stage::AssetLibrary library;
    int built = 0;
    library.registerBitmap("dots", [&] {
        ++built;
        return stage::Surface::create(4, 4);
    });
    auto a = library.bitmap("dots");
    auto b = library.bitmap("dots");
    EXPECT_EQ(built, 1);
    EXPECT_EQ(a, b);
    EXPECT_TRUE(library.hasBitmap("dots"));
    EXPECT_EQ(library.bitmap("stripes"), nullptr);
}

TEST(Photos, DeliverPendingTakesOnlyEarlier)
{
    PostOnlyPhotos photos;
    std::vector<std::string> heard;
    photos.addListener(stage::PhotoEventType::Saved, "savedOk", [&](const stage::PhotoEvent&) {
        heard.push_back("saved");
        photos.post({stage::PhotoEventType::Error, stage::PhotoPermission::NotDetermined, "disk full"});
    });
    photos.addListener(stage::PhotoEventType::Saved, "savedOk", [&](const stage::PhotoEvent&) { heard.push_back("twice"); });
    photos.addListener(stage::PhotoEventType::Error, "saveFailed",
                       [&](const stage::PhotoEvent& e) { heard.push_back("error:" + e.message); });
    photos.post({stage::PhotoEventType::Saved});
    photos.deliverPending();
    EXPECT_EQ(heard, (std::vector<std::string>{"saved"}));  // the error posted meanwhile waits
    photos.deliverPending();
    EXPECT_EQ(heard, (std::vector<std::string>{"saved", "error:disk full"}));
    photos.removeListener(stage::PhotoEventType::Error, "saveFailed");
    EXPECT_FALSE(photos.hasListener(stage::PhotoEventType::Error, "saveFailed"));
}

// An answer asked for during a tick (here by an EnterFrame listener) is not answered within
// that same tick: it arrives on the next, as one asked for between ticks does.
TEST(Photos, AnswerPostedDuringTickWaits)
{
    StageFixture f;
    std::vector<uint64_t> heardAt;
    f.photos.addListener(stage::PhotoEventType::PermissionAnswer, "photoLibraryPermissionAnswer",
                         [&](const stage::PhotoEvent&) { heardAt.push_back(f.stage.tickCount()); });
    f.root().addListener(stage::EventType::EnterFrame, "askOnTickOne", [&](stage::Event&) {
        if (f.stage.tickCount() == 1) f.photos.post({stage::PhotoEventType::PermissionAnswer});
    });
    f.stage.tick();
    EXPECT_TRUE(heardAt.empty());
    f.photos.post({stage::PhotoEventType::PermissionAnswer});  // between ticks
    f.stage.tick();
    EXPECT_EQ(heardAt, (std::vector<uint64_t>{2, 2}));
}

// One tick: playing clips step (parents first), EnterFrame listeners, frame scripts, the
// photo library's answers, then the render.
TEST(Tick, PhasesRunInOrder)
{
    StageFixture f;
    std::vector<std::string> order;
    auto film = std::make_shared<stage::Timeline>();
    film->addFrame();
    film->addFrame();
    auto& outer = f.root().add(std::make_unique<stage::Clip>(film));
    auto& inner = outer.add(std::make_unique<stage::Clip>(film));
    for (auto [clip, name] : {std::pair{&outer, "outer"}, {&inner, "inner"}}) {
        clip->play();
        clip->setFrameScript(2, [&order, name = std::string(name)] { order.push_back("script:" + name); });
        clip->addListener(stage::EventType::EnterFrame, "onTick", [&order, clip, name = std::string(name)](stage::Event&) {
            order.push_back("enterFrame:" + name + "@" + std::to_string(clip->currentFrame()));
        });
    }
    f.photos.addListener(stage::PhotoEventType::Saved, "savedOk", [&](const stage::PhotoEvent&) {
        order.push_back(std::string("photos:") + (f.stage.needsRender() ? "beforeRender" : "afterRender"));
    });
    f.photos.post({stage::PhotoEventType::Saved});
    f.stage.tick();
    EXPECT_EQ(order, (std::vector<std::string>{"enterFrame:outer@2", "enterFrame:inner@2", "script:outer",
                                               "script:inner", "photos:beforeRender"}));
    EXPECT_FALSE(f.stage.needsRender());
    EXPECT_EQ(f.stage.tickCount(), 1u);
    EXPECT_STREQ(stage::phaseName(stage::TickPhase::FrameScripts), "frameScripts");
}

// EnterFrame reaches only nodes on the stage; a clip off the stage does not play.
TEST(Tick, OnlyTheStagesNodesTick)
{
    StageFixture f;
    auto film = std::make_shared<stage::Timeline>();
    film->addFrame();
    film->addFrame();
    stage::Clip offStage(film);
    offStage.play();
    int heard = 0;
    offStage.addListener(stage::EventType::EnterFrame, "onTick", [&](stage::Event&) { ++heard; });
    f.stage.tick();
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(offStage.currentFrame(), 1);
}

// The tick visits only subtrees holding a playing clip or an EnterFrame listener; the count
// follows play and stop, listeners, and children coming and going.
TEST(Tick, TickSkipsIdleSubtrees)
{
    StageFixture f;
    auto film = std::make_shared<stage::Timeline>();
    film->addFrame();
    film->addFrame();
    auto& group = f.root().add(box("group"));
    auto loose = std::make_unique<stage::Clip>(film);
    loose->play();  // playing before it joins the tree
    stage::Clip& clip = group.add(std::move(loose));
    EXPECT_EQ(f.root().tickInterest(), 1);
    f.stage.tick();
    EXPECT_EQ(clip.currentFrame(), 2);
    group.addListener(stage::EventType::EnterFrame, "a", [](stage::Event&) {});
    group.addListener(stage::EventType::EnterFrame, "b", [](stage::Event&) {});
    EXPECT_EQ(f.root().tickInterest(), 2);
    clip.stop();
    group.removeListener(stage::EventType::EnterFrame, "a");
    EXPECT_EQ(f.root().tickInterest(), 1);
    group.removeListener(stage::EventType::EnterFrame, "b");
    EXPECT_EQ(f.root().tickInterest(), 0);
    clip.gotoAndPlay(1);
    auto taken = group.removeChild(clip);
    EXPECT_EQ(f.root().tickInterest(), 0);
    EXPECT_EQ(taken->tickInterest(), 1);
    f.root().addChild(std::move(taken));
    EXPECT_EQ(f.root().tickInterest(), 1);
}

}  // namespace
}  // namespace stagetest
