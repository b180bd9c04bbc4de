// WebHost: the game in a browser page. It ticks the stage at the game's fixed rate on the
// browser's animation frames, renders what changed and copies the frame into the page's canvas,
// and hands the canvas's pointer events to the stage as they arrive (between ticks, in order). It
// also answers the page's `pointOf` (a display point that targets a node by path), which the
// browser test uses to click at a control's place. One host per page.
// Checklist: [X] viewport size as the display  [X] mouse, touch and pen as the one pointer
// [X] fixed tick rate on requestAnimationFrame  [X] frame costs for the page  [X] density (Viewport.h)
#pragma once

#include <cstdint>

#include "host/web/Canvas.h"
#include "host/web/FrameClock.h"
#include "host/web/FramePixels.h"

namespace stage { class Stage; }

namespace host::web {

class WebHost {
public:
    explicit WebHost(stage::Stage& stage);
    ~WebHost();
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    // Sets up the canvas and starts the frames; returns at once (the browser calls back).
    void start();

    stage::Stage& stage() { return m_stage; }

private:
    static int onAnimationFrame(double nowMs, void* self);
    static void onPointer(PointerKind kind, double x, double y);
    void frame(double nowMs);
    void pointer(PointerKind kind, double x, double y);

    stage::Stage& m_stage;
    FrameClock m_clock;
    CanvasPixels m_pixels;
    uint64_t m_shown = ~uint64_t(0);  // the render count of the frame on the canvas
    double m_inputMs = 0;             // input handled since the last frame
};

}  // namespace host::web
