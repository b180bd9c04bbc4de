// SdlHost: the game in a desktop window. The window's drawable size is the display size (HiDPI
// handled), mouse and touch both act as the one pointer, presentation waits for vsync, and the
// logic ticks at the fixed rate of host/common/DisplayPresets.h whatever the screen's refresh.
// The window can be resized and made full screen (F11): the display keeps its size, so the
// game keeps its device class and layout, and the frame is scaled to fit with bars
// (host/common/Letterbox.h); the pointer is mapped back through the same letterbox. Esc or
// closing the window quits. No SDL header is included here.
// Checklist: [X] mouse  [X] touch (first finger; SDL's mouse events faked from touch dropped)
// [X] HiDPI  [X] vsync  [X] fixed tick rate  [X] clear error when no display can be opened
// [X] title, icon and window class  [X] resizing with letterboxing, minimum size  [X] F11.
#pragma once

#include <memory>
#include <string>

namespace stage { class Stage; class Surface; }

namespace host {

// How the window presents itself to the desktop.
struct WindowLook {
    std::string title = "Poppet";
    // The window's class (X11) or app id (Wayland): the desktop entry's name, so the desktop
    // shows the entry's icon and name for the window. Empty: the program's name.
    std::string appId;
    std::shared_ptr<const stage::Surface> icon;  // none: the system's
};

class SdlHost {
public:
    // Opens the window; null with a one-line reason when no display can be opened.
    static std::unique_ptr<SdlHost> open(int width, int height, const WindowLook& look, std::string* error);
    ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // Runs until the player quits.
    void run(stage::Stage& stage);

private:
    struct State;
    explicit SdlHost(std::unique_ptr<State> state);
    std::unique_ptr<State> m_state;
};

}  // namespace host
