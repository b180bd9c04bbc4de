#include "host/sdl/SdlHost.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>
#include <cairo.h>

#include "host/common/DisplayPresets.h"
#include "host/common/Letterbox.h"
#include "stage/Stage.h"
#include "stage/Surface.h"

namespace host {

struct SdlHost::State {
    int width = 0, height = 0;  // the display size: the frame's pixels
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    Letterbox box;              // where the frame goes in the drawable
    SDL_FingerID finger = -1;   // the finger that acts as the pointer, -1 = none
    bool fingerDown = false;

    ~State()
    {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // Window points -> drawable pixels -> display pixels, through the letterbox.
    stage::Point toDisplay(double x, double y) const
    {
        int ww = 1, wh = 1, dw = 1, dh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &dw, &dh);
        return box.toDisplay({x * dw / std::max(ww, 1), y * dh / std::max(wh, 1)});
    }
    // A finger's place, given as a fraction of the window.
    stage::Point fingerToDisplay(float fx, float fy) const
    {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        return toDisplay(double(fx) * ww, double(fy) * wh);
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

// The frame into its letterbox, the bars black.
void presentFrame(SDL_Renderer* renderer, SDL_Texture* texture, const Letterbox& box, const stage::Surface& frame)
{
    cairo_surface_t* cs = frame.cairoSurface();
    cairo_surface_flush(cs);
    SDL_UpdateTexture(texture, nullptr, cairo_image_surface_get_data(cs), cairo_image_surface_get_stride(cs));
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect where{box.x, box.y, box.width, box.height};
    SDL_RenderCopy(renderer, texture, nullptr, &where);
    SDL_RenderPresent(renderer);  // waits for vsync
}

}  // namespace

std::unique_ptr<SdlHost> SdlHost::open(int width, int height, const WindowLook& look, std::string* error)
{
    auto fail = [&](const char* what) -> std::unique_ptr<SdlHost> {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touch arrives once, as touch
    // Without a Wayland session, go straight to X11: trying Wayland first prints its own
    // complaints, and SDL would then fall back to a driver that shows nothing.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    nameTheWindowClass(look.appId);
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
    state->width = width;
    state->height = height;
    state->window = SDL_CreateWindow(look.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_ALLOW_HIGHDPI);
    if (!state->window) return fail("cannot open a window");
    // On a HiDPI screen the drawable has more pixels than the window has points: shrink the
    // window so the drawable is exactly the display size.
    int dw = width, dh = height;
    SDL_GetWindowSizeInPixels(state->window, &dw, &dh);
    if (dw != width || dh != height)
        SDL_SetWindowSize(state->window, width * width / std::max(dw, 1), height * height / std::max(dh, 1));
    state->renderer = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!state->renderer) state->renderer = SDL_CreateRenderer(state->window, -1, SDL_RENDERER_SOFTWARE);
    if (!state->renderer) return fail("cannot draw in the window");
    // After the renderer: making an OpenGL renderer may make the window anew, without them.
    if (look.icon) setIcon(state->window, *look.icon);
    makeResizable(state->window, width, height);
    state->texture = SDL_CreateTexture(state->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!state->texture) return fail("cannot make the frame texture");
    state->box = fitFrame(state->renderer, state->texture, {width, height});
    return std::unique_ptr<SdlHost>(new SdlHost(std::move(state)));
}

SdlHost::SdlHost(std::unique_ptr<State> state) : m_state(std::move(state)) {}
SdlHost::~SdlHost() = default;

void SdlHost::run(stage::Stage& stage)
{
    State& s = *m_state;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 tickLength = frequency / kTicksPerSecond;
    Uint64 next = SDL_GetPerformanceCounter();
    bool present = true;           // the window needs the frame again (exposed, resized)
    uint64_t presented = 0;        // the render count of the frame on screen
    for (;;) {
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
                    stage.pointerPress(s.toDisplay(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    stage.pointerRelease(s.toDisplay(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) stage.pointerMove(s.toDisplay(e.motion.x, e.motion.y));
                break;
            case SDL_FINGERDOWN:
                if (!s.fingerDown) {
                    s.fingerDown = true;
                    s.finger = e.tfinger.fingerId;
                    stage.pointerMove(s.fingerToDisplay(e.tfinger.x, e.tfinger.y));
                    stage.pointerPress(s.fingerToDisplay(e.tfinger.x, e.tfinger.y));
                }
                break;
            case SDL_FINGERMOTION:
                if (s.fingerDown && e.tfinger.fingerId == s.finger)
                    stage.pointerMove(s.fingerToDisplay(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                if (s.fingerDown && e.tfinger.fingerId == s.finger) {
                    s.fingerDown = false;
                    stage.pointerRelease(s.fingerToDisplay(e.tfinger.x, e.tfinger.y));
                }
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) s.box = fitFrame(s.renderer, s.texture, {s.width, s.height});
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    present = true;
                break;
            default:
                break;
            }
        }
        // Fixed-rate logic: catch up at most a few ticks after a stall.
        Uint64 now = SDL_GetPerformanceCounter();
        for (int n = 0; now >= next && n < 4; ++n) {
            stage.tick();
            next += tickLength;
        }
        if (now >= next) next = now + tickLength;
        // The tick renders what changed; pointer events between ticks may ask for one more.
        stage.renderIfNeeded();
        if (stage.renderCount() != presented || present) {
            presented = stage.renderCount();
            presentFrame(s.renderer, s.texture, s.box, stage.frame());
            present = false;
        } else {
            SDL_Delay(1);
        }
    }
}

}  // namespace host
