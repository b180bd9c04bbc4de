// MainScene: the outermost clip of the app (class key "mainScene"). Its three frames start the
// program: unscaled display, splash sizing, layout by device class, the title screen, the first
// character and the character buttons. It then holds the scene: dressing and scene mode, the
// five character buttons, pick and drag, and the lit copies. Peers: shell/MainScene.cpp
// (start-up, layout, character creation), shell/SceneComposer.cpp (modes, buttons, pick and
// drag, doRedraw), shell/DeviceClass.h, shell/BackgroundsPanel.h.
#pragma once

#include <cstdint>

#include "shell/DeviceClass.h"
#include "stage/Clip.h"
#include "stage/Node.h"

namespace stage { class Stage; struct Event; }

namespace poppet {

class MainScene : public stage::Behaviour {
public:
    MainScene(stage::Clip& clip, stage::Stage& stage);

    stage::Clip& clip() const { return m_clip; }
    stage::Stage& stage() const { return m_stage; }
    DeviceClass deviceClass() const { return m_deviceClass; }

    int32_t screenWidth = 0;
    int32_t screenHeight = 0;
    bool redrawBitmap = false;
    double currentCharacterX = 0, currentCharacterY = 0;
    double currentCharacterScaleX = 1, currentCharacterScaleY = 1;
    stage::NodeRef currentFairyDrag;

    // Start-up and character creation (shell/MainScene.cpp).
    void addCharacterToScene();
    void playGameClick();

    // The scene (shell/SceneComposer.cpp).
    void editCharacterClick();
    void removeCharacterClick();
    void flipCharacterClick();
    void enlargeCharacterClick();
    void shrinkCharacterClick();
    void doneDollClick(stage::Clip& menu);  // the menu whose doneDoll was clicked
    void startDraggingFairy(stage::Event& e);
    void releaseDraggingFairy(stage::Event& e);
    void doRedraw();
    // The top child of `characters`, or null.
    stage::Clip* selectedCharacter() const;
    void hideCharacterButtons();
    void showCharacterButtons();

private:
    void firstFrame();
    void secondFrame();
    void thirdFrame();
    // Scene mode's display-wide press listener, startDraggingFairy.
    void listenForScenePresses();
    void stopListeningForScenePresses();

    stage::Clip& m_clip;
    stage::Stage& m_stage;
    DeviceClass m_deviceClass = DeviceClass::Standard;
};

// The MainScene behaviour of the nearest ancestor made from "mainScene" (null if none).
MainScene* mainSceneAbove(stage::Node& node);

}  // namespace poppet
