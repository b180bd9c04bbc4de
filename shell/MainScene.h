// MainScene: the outermost clip of the app (class key "mainScene"). Its three frames start the
// program, one per tick: the first makes the display unscaled and anchored top-left, the second
// reads the display size and sizes the splash, the third lays everything out for the device
// class, wires the title screen, stops, creates the first character and wires the five
// character buttons. It then holds the scene, which it composes (shell/SceneComposer.h). Every
// character it creates gets its menu's done action from here. Peers: shell/Layout.h (the
// layout tables), core/DeviceClass.h, shell/BackgroundsPanel.h.
#pragma once

#include <cstdint>

#include "core/DeviceClass.h"
#include "shell/SceneComposer.h"
#include "stage/Clip.h"
#include "stage/Node.h"

namespace stage { class Stage; }

namespace poppet {

class MainScene : public stage::Behaviour, public SceneComposer {
public:
    MainScene(stage::Clip& clip, stage::Stage& stage);

    DeviceClass deviceClass() const { return m_deviceClass; }

    int32_t screenWidth = 0;
    int32_t screenHeight = 0;

    void addCharacterToScene();
    void playGameClick();

private:
    void firstFrame();
    void secondFrame();
    void thirdFrame();

    DeviceClass m_deviceClass = DeviceClass::Standard;
};

// The MainScene behaviour of the nearest ancestor made from "mainScene" (null if none).
MainScene* mainSceneAbove(stage::Node& node);

}  // namespace poppet
