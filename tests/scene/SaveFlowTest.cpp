// Saving the scene (SceneFixture): the saved sizes by device class, what the image holds, the
// permission paths, a failing add, an unsupported library and the check mark's 97 frames.
#include <gtest/gtest.h>

#include <ostream>

#include "host/common/MemoryPhotoLibrary.h"
#include "shell/BackgroundsPanel.h"
#include "stage/Stage.h"
#include "tests/scene/SceneFixture.h"

namespace scenetest {
namespace {

// The returned object is the panel's live behaviour, so its sizes and capture surface can be read
// straight after construction: the fixture's constructor has by then ticked the panel to the frame
// where it sets itself up.
poppet::BackgroundsPanel& panelOf(SceneFixture& f) { return *f.panel().behaviour<poppet::BackgroundsPanel>(); }
stage::Clip& checkMarkOf(SceneFixture& f) { return *f.panel().child<stage::Clip>("checkMark"); }
stage::Node& saveButtonOf(SceneFixture& f) { return *f.panel().childByName("saveToDisc"); }

// Presses the button through the display, at a point the host finds for it, so the helper works in
// the three layouts and fails when no point reaches the button. A failed assertion leaves this
// helper but not the calling test. The tap includes one host tick, which the frame counts in the
// check mark test depend on.
void tapSave(SceneFixture& f)
{
    auto p = f.host().pointTargeting(saveButtonOf(f));
    ASSERT_TRUE(p.has_value());
    f.host().tap(p->x, p->y);
}

// `sceneX` is half the saving width in whole pixels: 533 / 2 gives 266 and 375 / 2 gives 187.
struct SizeCase {
    const char* name;
    int width, height;
    int savingWidth, savingHeight, sceneX;
};
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }  // failures name the row


class SavedSize : public testing::TestWithParam<SizeCase> {};

TEST_P(SavedSize, ByDeviceClass)
{
    const SizeCase& c = GetParam();
    SceneFixture f({.width = c.width, .height = c.height});
    f.addDone("c0", 0);
    poppet::BackgroundsPanel& panel = panelOf(f);
    EXPECT_EQ(panel.savingWidth, c.savingWidth);
    EXPECT_EQ(panel.savingHeight, c.savingHeight);
    EXPECT_EQ(panel.sceneX, c.sceneX);
    ASSERT_EQ(panel.captureSurface->width(), c.savingWidth);
    // The far corner is opaque white before the first save, so the surface has its full size and
    // its fill from the panel's set-up on.
    EXPECT_EQ(panel.captureSurface->pixel(c.savingWidth - 1, c.savingHeight - 1), (stage::Rgba{255, 255, 255, 255}));

    tapSave(f);
    ASSERT_EQ(f.host().photos().images().size(), 1u);
    const auto saved = f.host().photos().images()[0].decode();
    const stage::Surface& image = *saved;
    EXPECT_EQ(image.width(), c.savingWidth);
    EXPECT_EQ(image.height(), c.savingHeight);
    // The scene is put back where the layout had it.
    EXPECT_DOUBLE_EQ(f.backdrop().x(), c.width / 2.0);
    EXPECT_DOUBLE_EQ(f.characters().x(), c.width / 2.0);
    // The tall layout alone shifts the scene down: 812 / 30 is about 27.07, while the other two
    // rows expect 0.
    const double top = poppet::deviceClassOf(c.width, c.height) == poppet::DeviceClass::Tall ? c.height / 30.0 : 0;
    EXPECT_DOUBLE_EQ(f.backdrop().y(), top);
    EXPECT_DOUBLE_EQ(f.characters().y(), top);
    // The backdrop stood at y 0 during the capture: the sky reaches the image's top row.
    EXPECT_EQ(image.pixel(2, 0).hex(), SceneFixture::kSkyColours[0]);
}

// The saving height is the backdrop's 600 units at the layout's scale: 800 / 600 * 600 = 800 on
// the tablet, 375 / 360 * 600 = 625 on the tall display and 600 on the standard one.
const SizeCase kSizes[] = {
    {"tablet600x800", 600, 800, 533, 800, 266},
    {"tall375x812", 375, 812, 375, 625, 187},
    {"standard360x640", 360, 640, 360, 600, 180},
};
INSTANTIATE_TEST_SUITE_P(Classes, SavedSize, testing::ValuesIn(kSizes), [](const auto& info) { return std::string(info.param.name); });

// At 360 x 640 display points and image pixels coincide, because sceneX 180 is also the scene's x
// on the display, the backdrop's scale is 1 and there is no top offset. The character covers x 80
// to 280, so the four sky points lie outside it and would show another colour if the panel, a
// button or the book were left in the capture.
TEST(SavedImage, HoldsTheSceneWithoutPanelBookOrButtons)
{
    SceneFixture f;
    f.addDone("c0", 0);
    f.host().tap(180, 200);  // pick: the five buttons show
    ASSERT_TRUE(f.button("editCharacter").visible());
    tapSave(f);
    ASSERT_EQ(f.host().photos().images().size(), 1u);
    const auto saved = f.host().photos().images()[0].decode();
    const stage::Surface& image = *saved;
    const unsigned sky = SceneFixture::kSkyColours[0];
    EXPECT_EQ(image.pixel(180, 200).hex(), SceneFixture::kLinesColour) << "the character";
    EXPECT_EQ(image.pixel(305, 495).hex(), sky) << "where saveToDisc stands";
    EXPECT_EQ(image.pixel(300, 565).hex(), sky) << "where the thumbnails stand";
    EXPECT_EQ(image.pixel(336, 320).hex(), sky) << "where editCharacter stands";
    EXPECT_EQ(image.pixel(4, 4).hex(), sky) << "where the book draws";
    // After the save the panel and book are back, the buttons stay hidden.
    EXPECT_TRUE(f.panel().visible());
    EXPECT_FALSE(f.button("editCharacter").visible());
    EXPECT_EQ(f.host().pixel(4, 4).hex(), 0x000000u);
}

// `requests` is the number of permission questions after the first save tap. A library that
// already grants is not asked, hence 0 in the first row.
struct PermissionCase {
    const char* name;
    host::PermissionScript script;
    size_t saved;
    int requests;
};
void PrintTo(const PermissionCase& c, std::ostream* os) { *os << c.name; }  // failures name the row


class SavePermission : public testing::TestWithParam<PermissionCase> {};

TEST_P(SavePermission, SavesOnlyWhenPermitted)
{
    const PermissionCase& c = GetParam();
    SceneFixture f;
    f.addDone("c0", 0);
    f.host().photos().setPermissionScript(c.script);
    tapSave(f);
    f.host().tick();  // the answer, then the add's completion
    EXPECT_EQ(f.host().photos().images().size(), c.saved);
    EXPECT_EQ(f.host().photos().permissionRequests(), c.requests);
    stage::Clip& checkMark = checkMarkOf(f);
    if (c.saved == 0) {
        EXPECT_FALSE(checkMark.isPlaying()) << "nothing is shown";
        EXPECT_EQ(checkMark.currentFrame(), 1);
        EXPECT_TRUE(saveButtonOf(f).visible());
        // The next click asks again.
        tapSave(f);
        EXPECT_EQ(f.host().photos().permissionRequests(), c.requests + 1);
    } else {
        EXPECT_TRUE(checkMark.visible());
        EXPECT_TRUE(checkMark.isPlaying());
        EXPECT_FALSE(saveButtonOf(f).visible()) << "no second save while the check mark plays";
    }
    // In the refused row this runs straight after the second tap, so the listener must be gone by
    // the end of the tap that asked. One left behind would also react to the answer for a later
    // save.
    EXPECT_FALSE(f.host().photos().hasListener(stage::PhotoEventType::PermissionAnswer, "photoLibraryPermissionAnswer"));
}

const PermissionCase kPermissions[] = {
    {"granted", host::PermissionScript::Granted, 1, 0},
    {"deniedThenGrant", host::PermissionScript::DeniedThenGrant, 1, 1},
    {"deniedThenDeny", host::PermissionScript::DeniedThenDeny, 0, 1},
};
INSTANTIATE_TEST_SUITE_P(Paths, SavePermission, testing::ValuesIn(kPermissions), [](const auto& info) { return std::string(info.param.name); });

// The tap leaves the clip on frame 2, 94 ticks bring it to 2 + 94 = 96, and one more ends on frame
// 1. Frame 97 is therefore not left standing: the clip is rewound, stopped and hidden within the
// tick that would show it.
TEST(CheckMark, PlaysNinetySevenFramesThenGivesTheSaveButtonBack)
{
    SceneFixture f;
    f.addDone("c0", 0);
    tapSave(f);  // the tap's tick steps the check mark to frame 2
    stage::Clip& checkMark = checkMarkOf(f);
    EXPECT_EQ(checkMark.currentFrame(), 2);
    EXPECT_FALSE(saveButtonOf(f).visible());
    // Both listeners must be gone, including the one for the outcome that did not happen, or they
    // would still be there for the second save below.
    EXPECT_FALSE(f.host().photos().hasListener(stage::PhotoEventType::Saved, "onSave"));
    EXPECT_FALSE(f.host().photos().hasListener(stage::PhotoEventType::Error, "onError"));
    f.host().tick(94);
    EXPECT_EQ(checkMark.currentFrame(), 96);
    EXPECT_FALSE(saveButtonOf(f).visible());
    f.host().tick();
    EXPECT_EQ(checkMark.currentFrame(), 1);
    EXPECT_FALSE(checkMark.isPlaying());
    EXPECT_FALSE(checkMark.visible());
    EXPECT_TRUE(saveButtonOf(f).visible());
    tapSave(f);
    EXPECT_EQ(f.host().photos().images().size(), 2u);
}

// The scripted failure applies to a single add, so the second tap takes the normal path and shows
// that the check mark can play again after being cut short.
TEST(SaveError, ReportsCutsTheCheckMarkShortAndTheNextSaveWorks)
{
    SceneFixture f;
    f.addDone("c0", 0);
    f.host().photos().failNextAdd("disk full");
    tapSave(f);
    EXPECT_TRUE(f.host().photos().images().empty());
    stage::Clip& checkMark = checkMarkOf(f);
    EXPECT_FALSE(checkMark.isPlaying()) << "no confirmation for a picture that was not saved";
    EXPECT_FALSE(checkMark.visible());
    EXPECT_TRUE(saveButtonOf(f).visible());
    EXPECT_EQ(f.logLines().back(), "photo not saved: disk full");
    EXPECT_FALSE(f.host().photos().hasListener(stage::PhotoEventType::Error, "onError"));

    tapSave(f);
    EXPECT_EQ(f.host().photos().images().size(), 1u);
    EXPECT_TRUE(checkMark.isPlaying());
}

TEST(SaveUnsupported, HidesTheSaveButtonForGood)
{
    SceneFixture f({.photosSupported = false});
    f.addDone("c0", 0);
    EXPECT_FALSE(saveButtonOf(f).visible());
    // Visibility alone would not prove that saving is off, so the missing click listener is
    // checked too. The backdrop change and the pick that follow are ordinary scene actions that
    // must not bring the button back.
    EXPECT_FALSE(saveButtonOf(f).hasListener(stage::EventType::Click, "saveCamRoll"));
    f.chooseBackdrop(1);
    f.host().tap(180, 150);
    EXPECT_FALSE(saveButtonOf(f).visible());
}

}  // namespace
}  // namespace scenetest
