// Stage: the root, the platform's services, the tick and rendering. Pointer input lives in
// PointerRouter.cpp, the tick's phases in Tick.cpp.
#include "stage/Stage.h"

#include <algorithm>
#include <cmath>

#include "stage/AssetLibrary.h"
#include "stage/Assert.h"
#include "stage/Tick.h"
#include "stage/detail/Deferred.h"
#include "stage/detail/RenderCache.h"
#include "stage/detail/StageRoot.h"
#include "stage/render/Damage.h"
#include "stage/render/Renderer.h"
#include "stage/render/Tiles.h"

namespace stage {

Stage::Stage(Platform platform, AssetLibrary& library)
    : m_platform(platform), m_library(library), m_root(std::make_unique<detail::StageRoot>(*this))
{
    STAGE_ASSERT(m_platform.display != nullptr, "a stage needs a display");
    m_frame = Surface::create(pixelWidth(), pixelHeight());
    m_library.setStage(this);
}

Stage::~Stage()
{
    {
        // Behaviours dying with the tree may still discard nodes; they go with it.
        detail::DeferScope scope;
        m_root.reset();
    }
    if (m_library.stage() == this) m_library.setStage(nullptr);
}

Container& Stage::root() { return *m_root; }
int Stage::width() const { return m_platform.display->width(); }
int Stage::height() const { return m_platform.display->height(); }

double Stage::density() const
{
    const double d = m_platform.display->density();
    return std::isfinite(d) && d > 0 ? d : 1;
}

// A fractional density rounds the frame to whole pixels; the last row and column then show
// part of a point.
int Stage::pixelWidth() const { return std::max(1, int(std::lround(width() * density()))); }
int Stage::pixelHeight() const { return std::max(1, int(std::lround(height() * density()))); }

void Stage::log(std::string_view line)
{
    if (m_platform.log) m_platform.log->write(line);
}

double Stage::random()
{
    STAGE_ASSERT(m_platform.random != nullptr, "the stage was given no random numbers");
    return m_platform.random->next();
}

void Stage::tick()
{
    ++m_tickCount;
    runTick(*this);
}

// An idle frame costs two comparisons (IdleStageDoesNotRender). Pixels written into a surface
// a Bitmap shows change no node, so they are noticed here (ShownBitmapWrittenRendersOnTick);
// the frame's damage then finds which bitmap it was.
bool Stage::renderIfNeeded()
{
    if (m_frame->width() != pixelWidth() || m_frame->height() != pixelHeight()) {
        m_frame = Surface::create(pixelWidth(), pixelHeight());
        m_needsRender = true;
    }
    if (Surface::shownChanges() != m_seenShownChanges) m_needsRender = true;
    if (!m_needsRender) return false;
    m_needsRender = false;
    m_seenShownChanges = Surface::shownChanges();
    render::renderFrame(*m_root, *m_frame, density(), renderThreads());
    ++m_renderCount;
    noteRedrawn();
    return true;
}

int Stage::renderThreads() const { return m_renderThreads > 0 ? m_renderThreads : render::defaultRenderThreads(); }
void Stage::setRenderThreads(int threads) { m_renderThreads = std::max(0, threads); }

void Stage::noteRedrawn()
{
    m_lastRedrawn.clear();
    const render::FrameMemory& memory = *m_root->renderCache()->frame;
    if (memory.lastDamagedArea < 0) {
        m_lastRedrawn.push_back({0, 0, m_frame->width(), m_frame->height()});
        return;
    }
    for (const Rect& r : memory.lastDamage) {
        const int x0 = std::max(0, int(std::floor(r.x))), y0 = std::max(0, int(std::floor(r.y)));
        const int x1 = std::min(m_frame->width(), int(std::ceil(r.right())));
        const int y1 = std::min(m_frame->height(), int(std::ceil(r.bottom())));
        if (x1 > x0 && y1 > y0) m_lastRedrawn.push_back({x0, y0, x1 - x0, y1 - y0});
    }
}

void Stage::discard(std::unique_ptr<Node> node)
{
    if (!node) return;
    if (Container* parent = node->parent()) {
        // Still listed by a parent (released by hand): detach it first.
        (void)parent->removeChild(*node).release();
    }
    detail::destroyLater(std::move(node));
}

}  // namespace stage
