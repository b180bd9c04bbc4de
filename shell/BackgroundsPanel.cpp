#include "shell/BackgroundsPanel.h"

#include <cmath>
#include <string>
#include <vector>

#include "assets/ShellContract.h"
#include "core/DeviceClass.h"
#include "core/Layers.h"
#include "menu/MarksDriver.h"
#include "menu/SelectionMarks.h"
#include "shell/MainScene.h"
#include "shell/SceneParts.h"
#include "stage/Assert.h"
#include "stage/Capture.h"
#include "stage/Stage.h"
#include "stage/Surface.h"

namespace poppet {

using namespace scene;

namespace {

namespace art = assets::shell;

constexpr const char* kOnSave = "onSave";
constexpr const char* kOnError = "onError";
constexpr const char* kPermissionAnswer = "photoLibraryPermissionAnswer";

// The thumbnail that shows the backdrop in view (thumbnail i shows frame i + 1).
const std::vector<MarkRow>& barMarks()
{
    static const std::vector<MarkRow> rows = {{art::kThumbnails, Chosen::SameFrame, art::kBackdrop, "", Look::Check}};
    return rows;
}

}  // namespace

BackgroundsPanel::BackgroundsPanel(stage::Clip& clip, stage::Stage& stage) : m_clip(clip), m_stage(stage)
{
    m_clip.setFrameScript(2, [this] { secondFrame(); });
}

BackgroundsPanel::~BackgroundsPanel()
{
    // The photo library outlives the panel; its answers must not reach a panel that is gone.
    if (!photoLibrary) return;
    removeCompletionHandlers();
    photoLibrary->removeListener(stage::PhotoEventType::PermissionAnswer, kPermissionAnswer);
}

MainScene& BackgroundsPanel::mainScene() const
{
    MainScene* scene = mainSceneAbove(m_clip);
    STAGE_ASSERT(scene != nullptr, "backgroundsPanel outside mainScene");
    return *scene;
}

void BackgroundsPanel::secondFrame()
{
    m_clip.stop();
    requiredChild<stage::Node>(m_clip, art::kAddGendersToggle)
        .addListener(stage::EventType::Click, "addGendersToggleClick", [this](stage::Event&) { addGendersToggleClick(); });

    // Thumbnail i shows backdrop i + 1 and chooses it.
    auto& thumbnails = requiredChild<stage::Container>(m_clip, art::kThumbnails);
    for (int i = 0; i < thumbnails.numChildren(); ++i) {
        stage::Node* thumbnail = thumbnails.childAt(i);
        sendTo(thumbnail, i + 1);
        thumbnail->addListener(stage::EventType::Click, "backdropClick",
                               [this](stage::Event& e) { backdropClick(*e.currentTarget); });
    }

    screenWidth = m_stage.width();
    screenHeight = m_stage.height();
    const double w = screenWidth, h = screenHeight;
    // Integer fields drop the fraction. In the tablet layout the image is the backdrop's 400
    // central units at its scale H / 600, with the backdrop's left edge moved to x 0; elsewhere
    // it is the 360 x 600 units that fill the display width.
    const DeviceClass deviceClass = deviceClassOf(w, h);
    switch (deviceClass) {
    case DeviceClass::Tablet:
        savingWidth = int32_t(400 * h / 600);
        savingHeight = screenHeight;
        sceneX = int32_t(200 * h / 600);
        break;
    case DeviceClass::Tall:
    case DeviceClass::Standard:
        savingWidth = screenWidth;
        savingHeight = int32_t(600 * w / 360);
        sceneX = int32_t(w / 2);
        break;
    }
    if (deviceClass == DeviceClass::Tall) {
        const stage::Clip& scene = mainScene().clip();
        backdropOf(scene).setY(0);
        charactersOf(scene).setY(0);
    }

    photoLibrary = m_stage.platform().photos;
    // savingWidth x savingHeight are points: the photo has the display's pixels for each, so
    // it is as sharp as the screen it was composed on.
    const double density = m_stage.density();
    captureSurface = stage::Surface::create(int(std::lround(savingWidth * density)), int(std::lround(savingHeight * density)));
    captureSurface->fill(stage::Rgba{255, 255, 255, 255});

    auto& saveToDisc = requiredChild<stage::Node>(m_clip, art::kSaveToDisc);
    if (photoLibrary && photoLibrary->supportsAddingImages())
        saveToDisc.addListener(stage::EventType::Click, "saveCamRoll", [this](stage::Event&) { saveCamRoll(); });
    else
        saveToDisc.setVisible(false);  // for good: nothing ever shows it again

    m_marks = std::make_unique<SelectionMarks>(m_clip, barMarks(), m_stage.library());
    m_marksDriver = std::make_unique<MarksDriver>(m_clip, m_stage, [this] {
        return MarksDriver::InForce{m_marks.get(), {&mainScene().clip(), nullptr}};
    });
}

void BackgroundsPanel::restOnBottomEdge()
{
    constexpr double kMargin = 3;  // panel units between the bar's shadow and the display's edge
    const auto* bar = m_clip.childByName(art::kBar);
    const auto bottom = m_clip.globalToLocal({0, double(m_stage.height())});
    if (!bar || !bottom) return;
    const double room = bottom->y - kMargin - bar->boundsIn(&m_clip).bottom();
    for (const auto& child : m_clip.children()) child->setY(child->y() + room);
}

void BackgroundsPanel::addGendersToggleClick() { mainScene().addCharacterToScene(); }

void BackgroundsPanel::backdropClick(stage::Node& thumbnail)
{
    MainScene& scene = mainScene();
    stage::Clip& backdrop = backdropOf(scene.clip());
    const int frame = thumbnail.indexInParent() + 1;
    backdrop.gotoAndStop(frame);
    scene.hideCharacterButtons();

    const stage::Container& characters = charactersOf(scene.clip());
    for (const auto& child : characters.children()) {
        auto* character = dynamic_cast<stage::Clip*>(child.get());
        if (!character) continue;
        // Frame 1 is unlit: the lit copies leave the view but are kept for later backdrops.
        effectsLayerOf(*character).setVisible(frame != 1);
        lightCharacter(*character, backdrop);
    }
    if (frame != 1 && scene.redrawBitmap) scene.doRedraw();
}

void BackgroundsPanel::saveCamRoll()
{
    if (!photoLibrary) return;
    photoLibrary->addListener(stage::PhotoEventType::Error, kOnError, [this](const stage::PhotoEvent& e) { onError(e); });
    photoLibrary->addListener(stage::PhotoEventType::Saved, kOnSave, [this](const stage::PhotoEvent& e) { onSave(e); });

    MainScene& scene = mainScene();
    const stage::Clip& sceneClip = scene.clip();
    stage::Clip& backdrop = backdropOf(sceneClip);
    stage::Container& characters = charactersOf(sceneClip);
    stage::Node& book = bookOf(sceneClip);
    const bool tall = deviceClassOf(screenWidth, screenHeight) == DeviceClass::Tall;

    backdrop.setX(sceneX);
    characters.setX(sceneX);
    m_clip.setVisible(false);
    book.setVisible(false);
    scene.hideCharacterButtons();
    if (tall) {
        backdrop.setY(0);
        characters.setY(0);
    }

    // The whole scene in display coordinates, over what the last save left on the surface.
    const double density = m_stage.density();
    stage::drawInto(*captureSurface, sceneClip, stage::Matrix::scaling(density, density) * sceneClip.concatenatedMatrix());

    m_clip.setVisible(true);
    book.setVisible(true);
    backdrop.setX(screenWidth / 2.0);
    characters.setX(screenWidth / 2.0);
    if (tall) {
        backdrop.setY(screenHeight / 30.0);
        characters.setY(screenHeight / 30.0);
    }

    if (photoLibrary->permission() != stage::PhotoPermission::Granted) {
        photoLibrary->addListener(stage::PhotoEventType::PermissionAnswer, kPermissionAnswer,
                                  [this](const stage::PhotoEvent& e) { photoLibraryPermissionAnswer(e); });
        // A request that fails brings no answer; the next click on saveToDisc asks again.
        (void)photoLibrary->requestPermission();
    } else {
        addToPhotoLibrary();
    }
}

void BackgroundsPanel::photoLibraryPermissionAnswer(const stage::PhotoEvent& answer)
{
    photoLibrary->removeListener(stage::PhotoEventType::PermissionAnswer, kPermissionAnswer);
    if (answer.permission == stage::PhotoPermission::Granted) addToPhotoLibrary();
}

void BackgroundsPanel::addToPhotoLibrary()
{
    photoLibrary->addImage(*captureSurface);  // the library keeps its own copy
    auto& checkMark = requiredChild<stage::Clip>(m_clip, art::kCheckMark);
    checkMark.setVisible(true);
    checkMark.play();
}

void BackgroundsPanel::onSave(const stage::PhotoEvent&) { removeCompletionHandlers(); }

void BackgroundsPanel::onError(const stage::PhotoEvent& event)
{
    removeCompletionHandlers();
    // The check mark started before the answer came; confirming a picture that was not saved
    // would tell the player a failure was a success. It is cut short, the save button comes
    // back at once so the next save can start, and the reason goes to the debug log.
    auto& checkMark = requiredChild<stage::Clip>(m_clip, art::kCheckMark);
    checkMark.gotoAndStop(1);
    checkMark.setVisible(false);
    requiredChild<stage::Node>(m_clip, art::kSaveToDisc).setVisible(true);
    m_stage.log("photo not saved: " + event.message);
}

void BackgroundsPanel::removeCompletionHandlers()
{
    photoLibrary->removeListener(stage::PhotoEventType::Saved, kOnSave);
    photoLibrary->removeListener(stage::PhotoEventType::Error, kOnError);
}

}  // namespace poppet
