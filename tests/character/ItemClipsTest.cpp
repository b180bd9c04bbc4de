// The item-clip classes on small clips built in code: which pieces each sets up, on which frame.
#include <gtest/gtest.h>

#include <vector>

#include "character/CharacterClasses.h"
#include "tests/character/CharacterFixture.h"

namespace {

using namespace chartest;

// More frames than the highest one expected, 12. The thirteenth jacket of jacketInMenu therefore
// has a frame 13 it could be sent to by mistake, and the test would see it there.
constexpr int kDesigns = 14;
const char* const kParts[] = {"lines", "shapes", "shapes2", "shapes3"};

// A piece whose four sub-layers are clips of kDesigns frames, all on frame 1.
std::unique_ptr<stage::Clip> piece(const std::string& name)
{
    auto p = std::make_unique<stage::Clip>();
    p->setName(name);
    for (const char* part : kParts) named(*p, framesClip(kDesigns), part);
    return p;
}

// Builds the art for one case: the pieces become children in the order of `names`, so child i is
// names[i].
std::unique_ptr<stage::Clip> setUpClip(const std::vector<std::string>& names)
{
    // Two frames, because most of these classes do their work on the second. The frames are empty;
    // the pieces are added to the clip directly and not by its timeline.
    auto clip = framesClip(2);
    for (const auto& n : names) clip->addChild(piece(n));
    // Playing from the start, so that one stage tick takes it to frame 2 and the later check that
    // it has stopped means something.
    clip->play();
    return clip;
}

// Counts up from `first`: numbered("sleeves", 7) gives sleeves0 to sleeves6.
std::vector<std::string> numbered(const std::string& prefix, int count, int first = 0)
{
    std::vector<std::string> v;
    for (int i = 0; i < count; ++i) v.push_back(prefix + std::to_string(first + i));
    return v;
}

// Looks the piece up by index because some cases give all their pieces the same name. The child
// must be a container with a clip called `part`, as piece() makes it.
int frameOf(stage::Clip& clip, int child, const char* part)
{
    return dynamic_cast<stage::Container&>(*clip.childAt(child)).child<stage::Clip>(part)->currentFrame();
}

// `expected` runs parallel to `children`, one frame for each child. With `onSecondFrame` false the
// pieces must be set up as soon as the clip is made, without a tick.
struct IndexCase {
    const char* name;
    const char* key;
    std::vector<std::string> children;
    bool onSecondFrame;
    std::vector<int> expected;  // the frame of child i's sub-layers once set up
};

const std::vector<IndexCase>& indexCases()
{
    // Where the names repeat, as with gloves, only the position can tell the pieces apart:
    // children 0, 1, 2 go to frames 1, 2, 3. The pants go by the number in the name instead: child
    // 4 is pants5 and expects frame 5, child 5 is pants4 and expects 4, and pantsBase stays on 1.
    static const std::vector<IndexCase> cases = {
        {"jacketOutermostAllTwelve", "jacketOutermost", numbered("jacket", 12), true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"jacketInMenuSkipsTheLast", "jacketInMenu", numbered("jacket", 13), true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}},
        {"glovesOutermost", "glovesOutermost", {"gloves", "gloves", "gloves"}, true, {1, 2, 3}},
        {"glovesInMenuNewWhenMade", "glovesInMenuNew", {"gloves", "gloves", "gloves", "gloves"}, false, {1, 2, 3, 4}},
        {"sleevesInmenu", "sleevesInmenu", numbered("sleeves", 7), true, {1, 2, 3, 4, 5, 6, 7}},
        {"tightSleevesInMneu", "tightSleevesInMneu", numbered("tightSleeves", 6), true, {1, 2, 3, 4, 5, 6}},
        {"topBotInMenu", "topBotInMenu", {"tops", "tops", "tops"}, true, {1, 2, 3}},
        // By name: child 0 is not a pair of pants, and the pairs may stand in any order.
        {"pantsByName", "pantsOutermostInMenu",
         {"pantsBase", "pants1", "pants2", "pants3", "pants5", "pants4", "pants6", "pants7", "pants8"}, true,
         {1, 1, 2, 3, 5, 4, 6, 7, 8}},
    };
    return cases;
}

class ItemIndexTest : public testing::TestWithParam<IndexCase> {};

TEST_P(ItemIndexTest, SetsUpItsPieces)
{
    const IndexCase& c = GetParam();
    BareStage s;
    // The factory runs later, inside make(), and reads the case through a reference; the parameter
    // outlives the library, so that holds.
    s.library.registerArt(c.key, [&c](stage::AssetLibrary&) { return setUpClip(c.children); });
    poppet::registerCharacterClasses(s.library);
    s.start();
    // The clip goes on the stage so that tick() drives it. The cast holds because setUpClip()
    // returns a Clip.
    auto& clip = static_cast<stage::Clip&>(s.stage->root().addChild(s.library.make(c.key)));

    // Frame 1 on every piece beforehand shows that the work belongs to the second frame and was
    // not done at creation. The second tick shows that the stop lasts.
    if (c.onSecondFrame) {
        for (int i = 0; i < clip.numChildren(); ++i) EXPECT_EQ(frameOf(clip, i, "lines"), 1) << "before its second frame";
        s.stage->tick();
        EXPECT_EQ(clip.currentFrame(), 2);
        EXPECT_FALSE(clip.isPlaying()) << "stops on its second frame";
        s.stage->tick();
        EXPECT_EQ(clip.currentFrame(), 2);
    }
    // Must stop the test on a mismatch, since the loop below indexes `expected` by child number.
    ASSERT_EQ(int(c.expected.size()), clip.numChildren());
    for (int i = 0; i < clip.numChildren(); ++i)
        for (const char* part : kParts) EXPECT_EQ(frameOf(clip, i, part), c.expected[size_t(i)]) << "child " << i << " " << part;
}

INSTANTIATE_TEST_SUITE_P(Items, ItemIndexTest, testing::ValuesIn(indexCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ItemClips, AGlovePreviewCachesItsGoldAndItsMask)
{
    BareStage s;
    s.library.registerArt("gloveInmenu", [](stage::AssetLibrary&) {
        auto clip = std::make_unique<stage::Clip>();
        for (const char* part : {"gold", "lines", "shapes", "shapes2", "shapes3"}) named(*clip, framesClip(4), part);
        return clip;
    });
    poppet::registerCharacterClasses(s.library);
    s.start();
    // The clip is never put on the stage or ticked, so the flags must already be set when the
    // library hands it over.
    auto clip = s.library.makeAs<stage::Clip>("gloveInmenu");
    EXPECT_TRUE(clip->childByName("gold")->cacheAsBitmap());
    EXPECT_TRUE(clip->childByName("shapes3")->cacheAsBitmap());
    // The other half of the rule: caching is for the two named layers, not for a plain colour
    // layer or the preview as a whole.
    EXPECT_FALSE(clip->childByName("shapes")->cacheAsBitmap());
    EXPECT_FALSE(clip->cacheAsBitmap());
}

TEST(ItemClips, TheLipPaletteCachesItselfAndDeleteLinesLetsPressesThrough)
{
    BareStage s;
    // Both keys get identical art, so any difference in how the two clips behave comes from the
    // classes bound to them.
    for (const char* key : {"colourPaletteLips", "deleteLines"})
        s.library.registerArt(key, [](stage::AssetLibrary&) {
            auto clip = std::make_unique<stage::Clip>();
            named(*clip, std::make_unique<stage::Clip>(), "swatch").addChild(rect(0, 0, 20, 20));
            return clip;
        });
    poppet::registerCharacterClasses(s.library);
    s.start();
    // Kept off the stage, so it cannot take the press that is tried on deleteLines below.
    auto lips = s.library.makeAs<stage::Clip>("colourPaletteLips");
    EXPECT_TRUE(lips->cacheAsBitmap());
    EXPECT_TRUE(lips->mouseEnabled());

    // Lies under the deleteLines swatch, and the press at (10, 10) is inside both, so reaching
    // this clip proves the swatch let it through.
    auto& beneath = named(s.stage->root(), std::make_unique<stage::Clip>(), "beneath");
    beneath.addChild(rect(0, 0, 100, 100));
    s.stage->root().addChild(s.library.make("deleteLines"));
    stage::Node* target = s.stage->pointerTarget({10, 10});
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->name(), "beneath");
}

}  // namespace
