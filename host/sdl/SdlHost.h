// SdlHost: the game in a desktop window. The display is the window's size in points, drawn at
// the density of its drawable (2 on a HiDPI screen), so the game lays itself out as on a phone
// and the picture stays sharp. Mouse and touch both act as the one pointer, in points;
// presentation waits for vsync, and the logic ticks at the fixed rate of
// host/common/DisplayPresets.h whatever the screen's refresh. The window can be resized and
// made full screen (F11): the display keeps its size, so the game keeps its device class and
// layout, and the frame is scaled to fit with bars (host/common/Letterbox.h); the pointer is
// mapped back through the same letterbox. Esc or closing the window quits. A frame-time log,
// when asked for, gets one line per frame the host worked on. No SDL header is included here.
#pragma once

#include <memory>
#include <string>

#include "host/common/DisplayPresets.h"

namespace stage { class Stage; class Surface; }

namespace host {

struct SdlOptions {
    DisplaySize size = kDefaultDisplay;  // points
    // Device pixels per point; 0 takes the screen's. Where the window system does not scale
    // windows (X11), asking for 3 opens a window of W x 3 by H x 3 pixels showing W x H points.
    double density = 0;
    std::string title = "Poppet";
    // The window's class (X11) or app id (Wayland): the desktop entry's name, so the desktop
    // shows the entry's icon and name for the window. Empty: the program's name.
    std::string appId;
    std::shared_ptr<const stage::Surface> icon;  // none: the system's
    std::string frameLog;  // a file for the frame-time log; empty for none
};

class SdlHost {
public:
    // Opens the window; null with a one-line reason when no display can be opened.
    static std::unique_ptr<SdlHost> open(const SdlOptions& options, std::string* error);
    ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // The density the window draws at: its drawable's pixels per point.
    double density() const;
    // Runs until the player quits.
    void run(stage::Stage& stage);

private:
    struct State;
    explicit SdlHost(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};

}  // namespace host
