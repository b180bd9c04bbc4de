// What keeps a host's marks up to date: a per-frame listener on the host ("selectionMarks")
// that refreshes the selection marks in force and the pressed look while the host is on the
// display, and the host's press and release listeners ("pressedLook", "pressedLookEnds") that
// tell the pressed look which control a finger is on. The listeners only watch: they never stop
// an event or change what its handlers see. Used by the menu (menu/MenuMarks.h) and the scene
// bar (shell/BackgroundsPanel.h). Peers: menu/SelectionMarks.h, menu/PressedLook.h.
#pragma once

#include <functional>

#include "menu/PressedLook.h"
#include "menu/SelectionMarks.h"

namespace poppet {

class MarksDriver {
public:
    // The marks to refresh now and what they read (null marks: only the pressed look).
    struct InForce {
        SelectionMarks* marks = nullptr;
        MarkSources sources;
    };
    using Current = std::function<InForce()>;

    MarksDriver(stage::Clip& host, stage::Stage& stage, Current current);
    MarksDriver(const MarksDriver&) = delete;
    MarksDriver& operator=(const MarksDriver&) = delete;

    void refresh();
    PressedLook& pressedLook() { return m_pressed; }

    // Whether a node's press listener is a driver's watch rather than a control's handler.
    static bool watches(const stage::Node& node);

private:
    stage::Clip& m_host;
    Current m_current;
    PressedLook m_pressed;
};

}  // namespace poppet
