// BackgroundsPanel: the backdrop panel, `backgrounds` of mainScene (class key
// "backgroundsPanel"). Shown in scene mode, it chooses the backdrop from a row of thumbnails,
// adds a further character, and saves the composed scene into the photo library, asking for
// permission first when it has not been granted; the check mark (shell/SaveImageBtn.h) then
// confirms. The thumbnail of the backdrop in view carries the selection mark, and every control
// answers a press (menu/MarksDriver.h). Set up once on its second frame. Peers: shell/SceneComposer.h (doRedraw, the
// character buttons), shell/SceneParts.h, stage/Platform.h (the photo library).
#pragma once

#include <cstdint>
#include <memory>

#include "stage/Clip.h"
#include "stage/Node.h"
#include "stage/Platform.h"

namespace stage { class Stage; class Surface; }

namespace poppet {

class MainScene;
class MarksDriver;
class SelectionMarks;

class BackgroundsPanel : public stage::Behaviour {
public:
    BackgroundsPanel(stage::Clip& clip, stage::Stage& stage);
    ~BackgroundsPanel() override;

    stage::Clip& clip() const { return m_clip; }

    int32_t screenWidth = 0;
    int32_t screenHeight = 0;
    int32_t savingWidth = 0;
    int32_t savingHeight = 0;
    int32_t sceneX = 0;  // x of the backdrop and the characters while the image is captured
    stage::PhotoLibrary* photoLibrary = nullptr;
    // Made once, filled with opaque white; every save draws the scene over it.
    std::shared_ptr<stage::Surface> captureSurface;

    // Rests the bar on the display's bottom edge, a small margin above it: every child of the
    // panel moves by the room that the panel's own placement leaves below the bar. Run by the
    // scene once its layout has placed the panel.
    void restOnBottomEdge();

    void addGendersToggleClick();
    void backdropClick(stage::Node& thumbnail);
    void saveCamRoll();
    void addToPhotoLibrary();
    void photoLibraryPermissionAnswer(const stage::PhotoEvent& answer);
    void onSave(const stage::PhotoEvent& event);
    void onError(const stage::PhotoEvent& event);

private:
    void secondFrame();
    MainScene& mainScene() const;
    void removeCompletionHandlers();

    stage::Clip& m_clip;
    stage::Stage& m_stage;
    std::unique_ptr<SelectionMarks> m_marks;
    std::unique_ptr<MarksDriver> m_marksDriver;
};

}  // namespace poppet
