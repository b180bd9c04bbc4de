// SceneComposer: the scene that mainScene holds once started. It switches between dressing mode
// and scene mode (edit, done, remove), runs the five character buttons (flip, enlarge, shrink),
// picks and drags a character with a press anywhere in scene mode, and captures the lit copy of
// every character (doRedraw). MainScene (shell/MainScene.h) is this composer plus its start-up,
// so the handlers keep their names on mainScene. Peers: shell/SceneParts.h (the named parts),
// shell/BackgroundsPanel.h (backdrops and saving).
#pragma once

#include "stage/Clip.h"
#include "stage/Node.h"

namespace stage { class Stage; struct Event; }

namespace poppet {

class SceneComposer {
public:
    SceneComposer(stage::Clip& mainScene, stage::Stage& stage) : m_clip(mainScene), m_stage(stage) {}

    stage::Clip& clip() const { return m_clip; }
    stage::Stage& stage() const { return m_stage; }

    bool redrawBitmap = false;
    double currentCharacterX = 0, currentCharacterY = 0;
    double currentCharacterScaleX = 1, currentCharacterScaleY = 1;
    stage::NodeRef currentFairyDrag;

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

protected:
    // Scene mode's display-wide press listener, startDraggingFairy.
    void listenForScenePresses();
    void stopListeningForScenePresses();

private:
    stage::Clip& m_clip;
    stage::Stage& m_stage;
};

}  // namespace poppet
