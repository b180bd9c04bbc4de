#include "host/sdl/SdlHost.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <cairo.h>

#include "host/common/DisplayPresets.h"
#include "stage/Stage.h"
#include "stage/Surface.h"

namespace host {

struct SdlHost::State {
    int width = 0, height = 0;  // the display size: the drawable's pixels
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_FingerID finger = -1;   // the finger that acts as the pointer, -1 = none
    bool fingerDown = false;

    ~State()
    {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // Window points -> drawable pixels.
    stage::Point toDisplay(int x, int y) const
    {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        return {double(x) * width / ww, double(y) * height / wh};
    }
};

std::unique_ptr<SdlHost> SdlHost::open(int width, int height, const std::string& title, std::string* error)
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
    state->width = width;
    state->height = height;
    state->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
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
    state->texture = SDL_CreateTexture(state->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!state->texture) return fail("cannot make the frame texture");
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
    bool present = true;           // the window needs the frame again (exposed)
    uint64_t presented = 0;        // the render count of the frame on screen
    for (;;) {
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
                    stage.pointerMove({e.tfinger.x * s.width, e.tfinger.y * s.height});
                    stage.pointerPress({e.tfinger.x * s.width, e.tfinger.y * s.height});
                }
                break;
            case SDL_FINGERMOTION:
                if (s.fingerDown && e.tfinger.fingerId == s.finger)
                    stage.pointerMove({e.tfinger.x * s.width, e.tfinger.y * s.height});
                break;
            case SDL_FINGERUP:
                if (s.fingerDown && e.tfinger.fingerId == s.finger) {
                    s.fingerDown = false;
                    stage.pointerRelease({e.tfinger.x * s.width, e.tfinger.y * s.height});
                }
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) present = true;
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
            const stage::Surface& frame = stage.frame();
            cairo_surface_t* cs = frame.cairoSurface();
            cairo_surface_flush(cs);
            SDL_UpdateTexture(s.texture, nullptr, cairo_image_surface_get_data(cs), cairo_image_surface_get_stride(cs));
            SDL_RenderClear(s.renderer);
            SDL_RenderCopy(s.renderer, s.texture, nullptr, nullptr);
            SDL_RenderPresent(s.renderer);  // waits for vsync
            present = false;
        } else {
            SDL_Delay(1);
        }
    }
}

}  // namespace host
