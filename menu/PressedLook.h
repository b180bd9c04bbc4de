// The pressed look: a soft glow over the control a finger presses, there while the finger
// holds and fading when it lifts, so every tap is answered on the spot. The control is the
// nearest node above the press that listens for presses or clicks (a button, a tab, a preview,
// an alpha button); a plain container that listens for its children (a colour strip, a list
// of brows) gives the child under the finger. The glow lives in its host's top layer, takes no
// presses, is clipped by the control's strip window, and starts on the tick after the press,
// so nothing the press's own handlers see has changed. A press that turns into a swipe (the
// control moves) or slides off the control lets the glow fade at once.
// Peers: menu/SelectionMarks.h, menu/MenuMarks.h, assets/MarksContract.h (the glow's art).
#pragma once

#include <optional>

#include "stage/Clip.h"
#include "stage/Container.h"
#include "stage/Events.h"
#include "stage/Geometry.h"
#include "stage/Node.h"

namespace stage { class AssetLibrary; class Stage; }

namespace poppet {

class PressedLook {
public:
    PressedLook(stage::Container& host, stage::Stage& stage);
    ~PressedLook();
    PressedLook(const PressedLook&) = delete;
    PressedLook& operator=(const PressedLook&) = delete;

    // A press or release that bubbled through the host.
    void pressed(const stage::Event& e);
    void released();
    // One display tick: the glow follows its control, grows, holds or fades.
    void refresh();

    // The control the glow shows on (null once it has faded).
    stage::Node* control() const { return m_control.get(); }
    // The control a press on `target` presses, below `host` (null: none).
    static stage::Node* controlPressed(stage::Node* target, const stage::Node& host);

private:
    stage::Clip* look();
    void end();

    stage::Container& m_host;
    stage::Stage& m_stage;
    stage::NodeRef m_look;
    stage::NodeRef m_control;
    stage::Rect m_startBox;
    bool m_started = false;  // the glow has shown since the press
    bool m_held = false;     // the finger is still down
};

}  // namespace poppet
