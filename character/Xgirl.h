// Xgirl (class key "xgirl"): one dressable character, holding its doll (`girl`), its dressing
// menu (`panels`) and the layer of its lit copy (`effectsLayer`). On its second frame, one tick
// after creation, it stops and places its menu for the device class: on phones the menu is
// moved so its art ends at the bottom of the display, the arrows keep a fixed inset from the
// display's edges, and the draggie panels' tool and clear buttons follow them. The tablet keeps
// the art's placement. Peers: character/Girl.h (the doll's pointer rules), menu/MenuPanel.h.
#pragma once

#include <cstdint>

#include "core/DeviceClass.h"
#include "stage/Clip.h"

namespace stage { class Stage; }

namespace poppet {

class Xgirl : public stage::Behaviour {
public:
    Xgirl(stage::Clip& clip, stage::Stage& stage);

    int32_t screenWidth = 0;
    int32_t screenHeight = 0;
    double buttonHeight = 0;

private:
    void secondFrame();

    stage::Clip& m_clip;
    stage::Stage& m_stage;
};

// The menu's y on a phone, from the display height and the scale of the characters' container;
// none on the tablet, where the art's placement holds.
double phoneMenuY(DeviceClass deviceClass, double height, double scaleY);

}  // namespace poppet
