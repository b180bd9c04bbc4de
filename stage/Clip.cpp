// Clip: the playhead, frame scripts, and rebuilding the timeline's children when a frame is
// entered. Index: [playhead] [scripts] [tick] [frames].
#include "stage/Clip.h"

#include <algorithm>

#include "stage/Assert.h"
#include "stage/detail/Deferred.h"

namespace stage {

// A timeline child on show: the placement that made it or last moved it.
struct Clip::Placed {
    Placement placement;
    NodeRef node;
    int frame;  // the frame it was last placed on
};

Clip::Clip() = default;

Clip::Clip(std::shared_ptr<const Timeline> timeline) : m_timeline(std::move(timeline))
{
    // Frame 1 is on show from the start (NewClipShowsFrameOneAndStartsStopped); its script runs in make().
    if (totalFrames() > 0 && m_timeline) enterFrame(1);
}

Clip::~Clip() = default;

int Clip::totalFrames() const
{
    if (!m_timeline || m_timeline->totalFrames() == 0) return 1;
    return m_timeline->totalFrames();
}

// [playhead] --------------------------------------------------------------------------------

// Going to the frame on show neither rebuilds nor re-runs its script; a script the tick
// still owes that frame runs as due (StopOnTheSteppedFrameKeepsItsScript).
void Clip::gotoAndStop(int frame)
{
    setPlaying(false);
    goTo(frame);
}

void Clip::gotoAndPlay(int frame)
{
    setPlaying(true);
    goTo(frame);
}

void Clip::goTo(int frame)
{
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == m_currentFrame) return;
    m_scriptDue = false;  // the frame stepped into is left before its script could run
    enterFrame(frame);
    runScript(frame);
}

void Clip::play() { setPlaying(true); }
void Clip::stop() { setPlaying(false); }

void Clip::setPlaying(bool on)
{
    if (m_playing == on) return;
    m_playing = on;
    changeTickInterest(on ? +1 : -1);
}

void Clip::nextFrame()
{
    if (m_currentFrame < totalFrames()) gotoAndStop(m_currentFrame + 1);
    else stop();
}

void Clip::prevFrame()
{
    if (m_currentFrame > 1) gotoAndStop(m_currentFrame - 1);
    else stop();
}

// [scripts] ---------------------------------------------------------------------------------

void Clip::setFrameScript(int frame, std::function<void()> script)
{
    if (script) m_scripts[frame] = std::move(script);
    else m_scripts.erase(frame);
}

void Clip::runFirstFrame()
{
    if (m_currentFrame == 1) runScript(1);
}

void Clip::runScript(int frame)
{
    auto it = m_scripts.find(frame);
    if (it == m_scripts.end()) return;
    // A copy: the script may replace itself or send the playhead elsewhere.
    std::function<void()> script = it->second;
    script();
}

// [tick] ------------------------------------------------------------------------------------

// One frame on, wrapping from the last to 1; the script waits for the
// tick's frame-script phase (FrameScriptsRunAfterListeners).
void Clip::stepForTick()
{
    if (!m_playing || totalFrames() <= 1) return;
    int next = m_currentFrame == totalFrames() ? 1 : m_currentFrame + 1;
    enterFrame(next);
    m_scriptDue = true;
}

void Clip::runDueScript()
{
    if (!m_scriptDue) return;
    m_scriptDue = false;
    runScript(m_currentFrame);
}

// [frames] ----------------------------------------------------------------------------------

namespace {

bool frameHas(const Frame& f, const Placement& p)
{
    return std::any_of(f.placements.begin(), f.placements.end(),
                       [&](const Placement& q) { return q.name == p.name && q.symbol == p.symbol; });
}

void applyPlacement(Node& node, const Placement& p)
{
    node.setPosition(p.x, p.y);
    node.setScaleX(p.scaleX);
    node.setScaleY(p.scaleY);
    node.setRotation(p.rotation);
    node.setColorTransform(p.color);
    node.setVisible(p.visible);
}

}  // namespace

void Clip::enterFrame(int frame)
{
    m_currentFrame = frame;
    if (!m_timeline || m_timeline->totalFrames() == 0) return;
    const auto& frames = m_timeline->frames;
    const Frame& target = frames[size_t(frame - 1)];

    // An instance is kept when the new frame places the same name and symbol and every frame
    // between its last frame and the new one does too: the same run of frames, jumps within
    // it included (InstancePersistsWithinRun, JumpOutOfRunMakesNewInstance).
    auto sameRun = [&](const Placed& placed, const Placement& p) {
        int lo = std::min(placed.frame, frame), hi = std::max(placed.frame, frame);
        for (int f = lo; f <= hi; ++f)
            if (!frameHas(frames[size_t(f - 1)], p)) return false;
        return true;
    };

    // Timeline children that code removed or destroyed are no longer ours to manage.
    std::erase_if(m_placed, [&](const auto& placed) {
        Node* n = placed->node.get();
        return !n || n->parent() != this;
    });

    std::vector<std::unique_ptr<Placed>> next;
    for (const Placement& p : target.placements) {
        auto it = std::find_if(m_placed.begin(), m_placed.end(), [&](const auto& placed) {
            return placed && placed->placement.name == p.name && placed->placement.symbol == p.symbol && sameRun(*placed, p);
        });
        if (it != m_placed.end()) {
            // Kept: a changed placement (a tween) moves it; an unchanged one leaves what
            // code did to it (ChangedPlacementReapplies).
            if (!((*it)->placement == p)) applyPlacement(*(*it)->node.get(), p);
            (*it)->placement = p;
            (*it)->frame = frame;
            next.push_back(std::move(*it));
        } else {
            next.push_back(std::make_unique<Placed>(Placed{p, nullptr, frame}));
        }
    }

    // What the new frame does not place leaves now and dies after the running event or tick
    // (a button may be removing itself from its own click).
    for (auto& placed : m_placed)
        if (placed) detail::destroyLater(removeChild(*placed->node.get()));
    m_placed.clear();

    // Timeline children sit at the bottom in placement order; children added by code stay
    // above them (CodeChildrenStayOnTop).
    for (size_t i = 0; i < next.size(); ++i) {
        Placed& placed = *next[i];
        if (Node* n = placed.node.get()) {
            setChildIndex(*n, int(i));
            continue;
        }
        STAGE_ASSERT(placed.placement.symbol && *placed.placement.symbol, "a placement without a symbol");
        std::unique_ptr<Node> made = (*placed.placement.symbol)();
        STAGE_ASSERT(made != nullptr, "a symbol made nothing");
        if (!placed.placement.name.empty()) made->setName(placed.placement.name);
        applyPlacement(*made, placed.placement);
        placed.node = &insertChild(std::move(made), int(i));
    }
    // Adding, removing, moving and re-placing children have marked the changes themselves;
    // a frame that shows the same children as the last costs no render.
    m_placed = std::move(next);
}

}  // namespace stage
