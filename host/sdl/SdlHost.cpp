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
#include "host/common/Letterbox.h"
#include "stage/Stage.h"
#include "stage/Surface.h"

namespace host {

struct SdlHost::State {
    int width = 0, height = 0;  // the display size in points
    double density = 1;         // frame pixels per point
    int textureWidth = 0, textureHeight = 0;
    Letterbox box;              // where the frame goes in the drawable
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

    // Window points -> drawable pixels -> frame pixels, through the letterbox -> display points.
    stage::Point toDisplay(double x, double y) const
    {
        int ww = 1, wh = 1, dw = 1, dh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &dw, &dh);
        const stage::Point framePixel = box.toDisplay({x * dw / std::max(ww, 1), y * dh / std::max(wh, 1)});
        return {framePixel.x / density, framePixel.y / density};
    }
    // A finger's place, given as a fraction of the window.
    stage::Point fingerToDisplay(float fx, float fy) const
    {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        return toDisplay(double(fx) * ww, double(fy) * wh);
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

namespace {

// The window class and app id come from the environment when SDL makes the window; a value
// the user set stays.
void nameTheWindowClass(const std::string& appId)
{
    if (appId.empty()) return;
    ::setenv("SDL_VIDEO_X11_WMCLASS", appId.c_str(), 0);
    ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", appId.c_str(), 0);
}

// The icon, handed to SDL unpremultiplied (the runtime's surfaces are premultiplied).
void setIcon(SDL_Window* window, const stage::Surface& icon)
{
    const int w = icon.width(), h = icon.height();
    std::vector<Uint32> pixels(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const stage::Rgba c = icon.pixel(x, y);
            pixels[size_t(y) * size_t(w) + size_t(x)] = Uint32(c.a) << 24 | Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b;
        }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;  // the window keeps the system's icon
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

// The window may be resized down to half the display, each way.
void makeResizable(SDL_Window* window, int width, int height)
{
    SDL_SetWindowResizable(window, SDL_TRUE);  // first: X11 keeps a minimum only for a resizable window
    SDL_SetWindowMinimumSize(window, std::max(width / 2, 1), std::max(height / 2, 1));
}

// Where the frame goes in the drawable, after a change of size. A whole scale is drawn with
// the nearest pixel, so every display pixel stays a sharp block; any other scale is smoothed.
Letterbox fitFrame(SDL_Renderer* renderer, SDL_Texture* texture, DisplaySize display)
{
    int dw = display.width, dh = display.height;
    SDL_GetRendererOutputSize(renderer, &dw, &dh);
    const Letterbox box = letterbox(display, dw, dh);
    SDL_SetTextureScaleMode(texture, box.wholeScale() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return box;
}

void toggleFullScreen(SDL_Window* window)
{
    const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace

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
    nameTheWindowClass(options.appId);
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
    // After the renderer: making an OpenGL renderer may make the window anew, without them.
    if (options.icon) setIcon(state->window, *options.icon);
    makeResizable(state->window, width, height);
    if (!state->ensureTexture(std::max(dw, 1), std::max(dh, 1))) return fail("cannot make the frame texture");
    state->box = fitFrame(state->renderer, state->texture, {state->textureWidth, state->textureHeight});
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
    bool present = true;           // the window needs the frame again (exposed, resized)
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
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) toggleFullScreen(s.window);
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
                    stage.pointerMove(s.fingerToDisplay(e.tfinger.x, e.tfinger.y));
                    stage.pointerPress(s.fingerToDisplay(e.tfinger.x, e.tfinger.y));
                    handled = true;
                }
                break;
            case SDL_FINGERMOTION:
                if (s.fingerDown && e.tfinger.fingerId == s.finger)
                    stage.pointerMove(s.fingerToDisplay(e.tfinger.x, e.tfinger.y)), handled = true;
                break;
            case SDL_FINGERUP:
                if (s.fingerDown && e.tfinger.fingerId == s.finger) {
                    s.fingerDown = false;
                    stage.pointerRelease(s.fingerToDisplay(e.tfinger.x, e.tfinger.y));
                    handled = true;
                }
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    s.box = fitFrame(s.renderer, s.texture, {s.textureWidth, s.textureHeight});
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    present = true;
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
            if (s.ensureTexture(frame.width(), frame.height())) {
                if (fresh) s.box = fitFrame(s.renderer, s.texture, {s.textureWidth, s.textureHeight});
                for (const stage::PixelRect& r : one && !fresh ? stage.lastRedrawn() : all) {
                    const SDL_Rect rect{r.x, r.y, r.width, r.height};
                    SDL_UpdateTexture(s.texture, &rect, frame.data() + size_t(r.y) * frame.stride() + size_t(r.x) * 4,
                                      frame.stride());
                }
            }
            SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);  // the bars black
            SDL_RenderClear(s.renderer);
            const SDL_Rect where{s.box.x, s.box.y, s.box.width, s.box.height};
            SDL_RenderCopy(s.renderer, s.texture, nullptr, &where);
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
