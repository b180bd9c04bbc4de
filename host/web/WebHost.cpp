/*
 * Runs a stage from browser callbacks. Pointer events reach the stage at once and leave only their
 * cost behind in m_inputMs; the next animation frame ticks, renders, uploads the pixels if the
 * render count moved, and reports the costs. The pointer callback carries no object, so it finds
 * its host through g_host, which the constructor sets and poppet_point_of reads too.
 */
#include "host/web/WebHost.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "host/common/DisplayPresets.h"
#include "host/web/FramePixels.h"
#include "host/web/PageLog.h"
#include "host/common/PointTargeting.h"
#include "stage/NodePath.h"
#include "stage/Stage.h"

namespace host::web {

namespace {

constexpr int kMaxCatchUpTicks = 4;
WebHost* g_host = nullptr;

EM_JS(void, setPoint, (double x, double y), { Module.poppetPoint = [x, y]; });

}  // namespace

WebHost::WebHost(stage::Stage& stage) : m_stage(stage), m_clock(kTicksPerSecond, kMaxCatchUpTicks) { g_host = this; }

WebHost::~WebHost()
{
    // Cleared only if this host is still the registered one, so a host constructed later stays
    // reachable.
    if (g_host == this) g_host = nullptr;
}

void WebHost::start()
{
    setUpCanvas(m_stage.width(), m_stage.height(), &WebHost::onPointer);
    emscripten_request_animation_frame_loop(&WebHost::onAnimationFrame, this);
}

int WebHost::onAnimationFrame(double nowMs, void* self)
{
    static_cast<WebHost*>(self)->frame(nowMs);
    return 1;  // keep the loop going
}

void WebHost::onPointer(PointerKind kind, double x, double y)
{
    if (g_host) g_host->pointer(kind, x, y);
}

void WebHost::pointer(PointerKind kind, double x, double y)
{
    const double start = emscripten_get_now();
    switch (kind) {
    case PointerKind::Press: m_stage.pointerPress({x, y}); break;
    case PointerKind::Move: m_stage.pointerMove({x, y}); break;
    case PointerKind::Release: m_stage.pointerRelease({x, y}); break;
    }
    // Added up, not assigned, because several events can arrive between two frames.
    m_inputMs += emscripten_get_now() - start;
}

void WebHost::frame(double nowMs)
{
    const double start = emscripten_get_now();
    const int ticks = m_clock.ticksDue(nowMs);
    for (int i = 0; i < ticks; ++i) m_stage.tick();
    const double ticked = emscripten_get_now();
    // The tick renders what changed; input since the last frame may ask for one more.
    m_stage.renderIfNeeded();
    const double rendered = emscripten_get_now();
    bool shown = false;
    // m_shown starts at the largest uint64_t, so the first frame is uploaded even at render count
    // 0.
    if (m_stage.renderCount() != m_shown) {
        m_shown = m_stage.renderCount();
        const RowBand band = m_pixels.update(m_stage.frame());
        shown = !band.empty();
        showFrame(m_pixels.rgba(), m_pixels.width(), m_pixels.height(), band.top, band.bottom);
    }
    const double end = emscripten_get_now();
    // The first value is the total: 5 ms in this call after 2 ms of input gives 7.
    if (ticks > 0 || shown || m_inputMs > 0)
        recordFrame({end - start + m_inputMs, ticks, shown, m_inputMs, ticked - start, rendered - ticked, end - rendered});
    m_inputMs = 0;
}

}  // namespace host::web

// The page's pointOf(path): 1 and Module.poppetPoint = [x, y] (display points) when a point of the
// display targets the node the path names, else 0.
extern "C" EMSCRIPTEN_KEEPALIVE int poppet_point_of(const char* path)
{
    using host::web::g_host;
    if (!g_host || !path) return 0;
    stage::Stage& stage = g_host->stage();
    if (stage.root().numChildren() == 0) return 0;
    stage::Node* node = stage::resolvePath(*stage.root().childAt(0), path);
    if (!node) return 0;
    auto p = host::pointTargeting(stage, *node);
    if (!p) return 0;
    // Written only on success: after a 0 result the page still holds the point of an earlier call.
    host::web::setPoint(p->x, p->y);
    return 1;
}
