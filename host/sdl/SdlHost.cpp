#include "host/sdl/SdlHost.h"

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string_view>
#include <vector>

#include "host/common/FrameTimes.h"
#include "stage/Stage.h"
#include "stage/Surface.h"

namespace host {

struct SdlHost::State {
    int width = 0, height = 0;  // the display size in points
    double density = 1;         // drawable pixels per point
    int textureWidth = 0, textureHeight = 0;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_FingerID finger = -1;   // the finger that acts as the pointer, -1 = none
    bool fingerDown = false;
    std::ofstream frameLogFile;
    std::unique_ptr<FrameTimes> frameTimes;

    ~State()
    {
        if (frameTimes) {
            const std::string summary = frameTimes->summary();
            if (frameLogFile.is_open()) frameLogFile << summary << '\n';
            std::cerr << "poppet: " << summary << '\n';
        }
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // Window coordinates -> display points. The window may hold more (or fewer) of its own
    // points than the display has when a density was asked for on a system that does not scale.
    stage::Point toDisplay(int x, int y) const
    {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        return {double(x) * width / std::max(ww, 1), double(y) * height / std::max(wh, 1)};
    }

    // A texture of the frame's pixels, remade when the frame's size changes.
    bool ensureTexture(int w, int h)
    {
        if (texture && w == textureWidth && h == textureHeight) return true;
        if (texture) SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        textureWidth = w;
        textureHeight = h;
        return texture != nullptr;
    }
};

std::unique_ptr<SdlHost> SdlHost::open(const SdlOptions& options, std::string* error)
{
    auto fail = [&](const char* what) -> std::unique_ptr<SdlHost> {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touch arrives once, as touch
    // Without a Wayland session, go straight to X11: trying Wayland first prints its own
    // complaints, and SDL would then fall back to a driver that shows nothing.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("cannot open a display: ") + SDL_GetError();
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) {
        SDL_Quit();
        if (error) *error = "cannot open a display: no window system (DISPLAY or WAYLAND_DISPLAY is not set)";
        return nullptr;
    }
    auto state = std::make_unique<State>();
    const int width = options.size.width, height = options.size.height;
    state->width = width;
    state->height = height;
    state->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_ALLOW_HIGHDPI);
    if (!state->window) return fail("cannot open a window");
    // The window is the display's size in points; its drawable says how many pixels a point
    // has. A density asked for that the screen does not give resizes the window so that the
    // drawable has it.
    int dw = width, dh = height;
    SDL_GetWindowSizeInPixels(state->window, &dw, &dh);
    const double native = double(std::max(dw, 1)) / width;
    if (options.density > 0 && std::abs(options.density - native) > 1e-6) {
        const double k = options.density / native;
        SDL_SetWindowSize(state->window, int(std::lround(width * k)), int(std::lround(height * k)));
        SDL_GetWindowSizeInPixels(state->window, &dw, &dh);
    }
    state->density = double(std::max(dw, 1)) / width;
    state->renderer = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!state->renderer) state->renderer = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_SOFTWARE);
    if (!state->renderer) return fail("cannot draw in the window");
    if (!state->ensureTexture(std::max(dw, 1), std::max(dh, 1))) return fail("cannot make the frame texture");
    if (!options.frameLog.empty()) {
        state->frameLogFile.open(options.frameLog);
        if (!state->frameLogFile) {
            if (error) *error = "cannot write the frame log " + options.frameLog;
            return nullptr;
        }
        state->frameTimes = std::make_unique<FrameTimes>(&state->frameLogFile);
    }
    return std::unique_ptr<SdlHost>(new SdlHost(std::move(state)));
}

SdlHost::SdlHost(std::unique_ptr<State> state) : m_state(std::move(state)) {}
SdlHost::~SdlHost() = default;

double SdlHost::density() const { return m_state->density; }

void SdlHost::run(stage::Stage& stage)
{
    State& s = *m_state;
    using Clock = std::chrono::steady_clock;
    auto msSince = [](Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); };
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 tickLength = frequency / kTicksPerSecond;
    Uint64 next = SDL_GetPerformanceCounter();
    bool present = true;           // the window needs the frame again (exposed)
    uint64_t presented = 0;        // the render count of the frame on screen
    for (;;) {
        FrameTimes::Frame times;
        bool handled = false;  // any event that reached the stage
        auto started = Clock::now();
        times.atMs = std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT:
                return;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE) return;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    stage.pointerPress(s.toDisplay(e.button.x, e.button.y)), handled = true;
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    stage.pointerRelease(s.toDisplay(e.button.x, e.button.y)), handled = true;
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    stage.pointerMove(s.toDisplay(e.motion.x, e.motion.y)), handled = true;
                break;
            case SDL_FINGERDOWN:
                if (!s.fingerDown) {
                    s.fingerDown = true;
                    s.finger = e.tfinger.fingerId;
                    stage.pointerMove({e.tfinger.x * s.width, e.tfinger.y * s.height});
                    stage.pointerPress({e.tfinger.x * s.width, e.tfinger.y * s.height});
                    handled = true;
                }
                break;
            case SDL_FINGERMOTION:
                if (s.fingerDown && e.tfinger.fingerId == s.finger)
                    stage.pointerMove({e.tfinger.x * s.width, e.tfinger.y * s.height}), handled = true;
                break;
            case SDL_FINGERUP:
                if (s.fingerDown && e.tfinger.fingerId == s.finger) {
                    s.fingerDown = false;
                    stage.pointerRelease({e.tfinger.x * s.width, e.tfinger.y * s.height});
                    handled = true;
                }
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) present = true;
                break;
            default:
                break;
            }
        }
        times.inputMs = msSince(started);
        // Fixed-rate logic: catch up at most a few ticks after a stall.
        auto ticked = Clock::now();
        Uint64 now = SDL_GetPerformanceCounter();
        for (int n = 0; now >= next && n < 4; ++n) {
            stage.tick();
            ++times.ticks;
            next += tickLength;
        }
        if (now >= next) next = now + tickLength;
        times.tickMs = msSince(ticked);
        // The tick renders what changed; pointer events between ticks may ask for one more.
        auto rendered = Clock::now();
        stage.renderIfNeeded();
        times.renderMs = msSince(rendered);
        if (stage.renderCount() != presented || present) {
            auto uploaded = Clock::now();
            // One render since the last upload: only what it redrew goes to the texture; after
            // two or more (ticks caught up), or an expose, all of it.
            const bool one = stage.renderCount() == presented + 1 && !present;
            presented = stage.renderCount();
            const stage::Surface& frame = stage.frame();
            const std::vector<stage::PixelRect> all{{0, 0, frame.width(), frame.height()}};
            const bool fresh = s.textureWidth != frame.width() || s.textureHeight != frame.height();
            if (s.ensureTexture(frame.width(), frame.height()))
                for (const stage::PixelRect& r : one && !fresh ? stage.lastRedrawn() : all) {
                    const SDL_Rect rect{r.x, r.y, r.width, r.height};
                    SDL_UpdateTexture(s.texture, &rect, frame.data() + size_t(r.y) * frame.stride() + size_t(r.x) * 4,
                                      frame.stride());
                }
            SDL_RenderClear(s.renderer);
            SDL_RenderCopy(s.renderer, s.texture, nullptr, nullptr);
            times.uploadMs = msSince(uploaded);
            auto shown = Clock::now();
            SDL_RenderPresent(s.renderer);  // waits for vsync
            times.presentMs = msSince(shown);
            present = false;
            times.presented = true;
        } else {
            SDL_Delay(1);
        }
        if (s.frameTimes && (handled || times.ticks > 0 || times.presented)) s.frameTimes->add(times);
    }
}

}  // namespace host
