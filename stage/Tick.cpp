// runTick: the phases of one display frame (see Tick.h). Each phase first takes its list of
// nodes as NodeRefs, then acts, so what the phase itself adds or removes cannot disturb it:
// a clip made during a tick shows frame 1 and first steps on the next tick
// (ClipMadeDuringTickStepsNextTick), and a node removed mid-phase is skipped.
#include "stage/Tick.h"

#include <vector>

#include "stage/Clip.h"
#include "stage/Stage.h"
#include "stage/detail/Deferred.h"

namespace stage {

const char* phaseName(TickPhase phase)
{
    switch (phase) {
    case TickPhase::StepClips: return "stepClips";
    case TickPhase::Listeners: return "listeners";
    case TickPhase::FrameScripts: return "frameScripts";
    case TickPhase::Render: return "render";
    case TickPhase::Idle: return "idle";
    }
    return "?";
}

namespace {

// Tree order: a node before its children, children back to front. Subtrees where nothing
// plays or listens are skipped, so an idle tick costs next to nothing.
template <class Visit>
void walk(Node& node, Visit& visit)
{
    if (node.tickInterest() == 0) return;
    visit(node);
    if (node.kind() != NodeKind::Container && node.kind() != NodeKind::Clip) return;
    auto& container = static_cast<Container&>(node);
    for (const auto& child : container.children()) walk(*child, visit);
}

std::vector<NodeRef> playingClips(Container& root)
{
    std::vector<NodeRef> out;
    auto visit = [&](Node& n) {
        if (n.kind() == NodeKind::Clip && static_cast<Clip&>(n).isPlaying()) out.emplace_back(&n);
    };
    walk(root, visit);
    return out;
}

std::vector<NodeRef> enterFrameListeners(Container& root)
{
    std::vector<NodeRef> out;
    auto visit = [&](Node& n) {
        if (n.hasListeners(EventType::EnterFrame)) out.emplace_back(&n);
    };
    walk(root, visit);
    return out;
}

// A node that left the stage since its phase's list was taken is skipped.
bool stillOn(Stage& stage, const NodeRef& ref) { return ref && ref->stage() == &stage; }

}  // namespace

void runTick(Stage& stage)
{
    detail::DeferScope scope;  // nodes discarded during the tick die when it ends
    Container& root = stage.root();
    // The photo library's answers posted before this tick; one asked for during the tick
    // (by a listener or a frame script) arrives on the next (AnswerPostedDuringTickWaits).
    PhotoLibrary* photos = stage.platform().photos;
    const size_t answersDue = photos ? photos->pendingCount() : 0;

    // StepClips: parents step before their children, so a child a parent's new frame
    // brings in is new, and waits a tick (ClipMadeDuringTickStepsNextTick).
    std::vector<NodeRef> stepped = playingClips(root);
    for (const NodeRef& ref : stepped)
        if (stillOn(stage, ref)) ref.as<Clip>()->stepForTick();

    // Listeners: before the frame scripts (FrameScriptsRunAfterListeners).
    for (const NodeRef& ref : enterFrameListeners(root)) {
        if (!stillOn(stage, ref)) continue;
        Event e{EventType::EnterFrame, ref.get(), ref.get(), stage.pointerPosition()};
        ref->dispatchHere(e);
    }

    // FrameScripts: only the frames stepped into this tick; a clip sent elsewhere by
    // gotoAndStop meanwhile has already run that frame's script.
    for (const NodeRef& ref : stepped)
        if (Clip* clip = ref.as<Clip>(); clip && clip->hasDueScript()) clip->runDueScript();

    if (photos) photos->deliverPending(answersDue);

    if (stage.rendersOnTick()) stage.renderIfNeeded();
}

}  // namespace stage
