// SdlHost: the game in a desktop window. The window's drawable size is the display size (HiDPI
// handled), mouse and touch both act as the one pointer, presentation waits for vsync, and the
// logic ticks at the fixed rate of host/common/DisplayPresets.h whatever the screen's refresh.
// Esc or closing the window quits. No SDL header is included here.
// Checklist: [X] mouse  [X] touch (first finger; SDL's mouse events faked from touch dropped)
// [X] HiDPI  [X] vsync  [X] fixed tick rate  [X] clear error when no display can be opened.
#pragma once

#include <memory>
#include <string>

namespace stage { class Stage; }

namespace host {

class SdlHost {
public:
    // Opens the window; null with a one-line reason when no display can be opened.
    static std::unique_ptr<SdlHost> open(int width, int height, const std::string& title, std::string* error);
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
