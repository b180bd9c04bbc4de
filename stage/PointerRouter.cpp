// Pointer input on the stage: targeting, press / release / click with bubbling, roll-out,
// and dragging. Each event runs inside a DeferScope, so nodes a listener discards die after
// the event. Peers: HitTest.h (what is under the pointer), Stage.h.
#include "stage/HitTest.h"
#include "stage/Stage.h"
#include "stage/detail/Deferred.h"

#include <algorithm>

namespace stage {

namespace {

// Target phase, then up to the root. The path is taken before the first listener runs, so
// listeners that move or remove nodes do not change who hears this event
// (BubblePathFixedAtDispatch); nodes that died meanwhile are skipped.
void bubble(EventType type, Node& target, Point p)
{
    std::vector<NodeRef> path;
    for (Node* n = &target; n; n = n->parent()) path.emplace_back(n);
    Event e{type, &target, nullptr, p};
    for (const NodeRef& ref : path) {
        if (!ref) continue;
        ref->dispatchHere(e);
        if (e.propagationStopped) break;
    }
}

}  // namespace

Node* Stage::pointerTarget(Point p)
{
    Node& target = pointerTargetAt(*m_root, p);
    return &target == m_root.get() ? nullptr : &target;
}

std::vector<HitObject> Stage::objectsUnderPoint(Point p)
{
    std::vector<HitObject> out;
    for (Node* n : leavesUnder(*m_root, p)) out.push_back({n, n->kind()});
    return out;
}

// Every pointer event first moves the pointer: the dragged node follows, then the target
// under the new position is found and the nodes the pointer left hear their roll-out.
Node& Stage::pointerTo(Point p)
{
    m_pointer = p;
    updateDrag();
    Node& target = pointerTargetAt(*m_root, p);
    updateRollOut(&target);
    return target;
}

// The root hears every press: by bubbling, or as the target when nothing else is hit
// (RootHearsEveryPress).
void Stage::pointerPress(Point p)
{
    detail::DeferScope scope;
    Node& target = pointerTo(p);
    m_pressTarget = &target;
    bubble(EventType::Press, target, p);
}

void Stage::pointerMove(Point p)
{
    detail::DeferScope scope;
    pointerTo(p);
}

// A click needs press and release on the same target (ClickNeedsSameTarget).
void Stage::pointerRelease(Point p)
{
    detail::DeferScope scope;
    Node& target = pointerTo(p);
    const bool click = m_pressTarget.get() == &target;
    m_pressTarget = NodeRef{};
    NodeRef targetRef(&target);
    bubble(EventType::Release, target, p);
    if (click && targetRef) bubble(EventType::Click, target, p);
}

// Roll-out, not bubbled, to each node that held the pointer and no longer does: from the old
// target up to, not including, the first ancestor it shares with the new one
// (RollOutUpToCommonAncestor).
void Stage::updateRollOut(Node* newTarget)
{
    Node* old = m_hoverTarget.get();
    m_hoverTarget = newTarget;
    if (!old || old == newTarget) return;
    Node* common = newTarget ? old->commonAncestor(*newTarget) : nullptr;
    std::vector<NodeRef> leaving;
    for (Node* n = old; n && n != common; n = n->parent()) leaving.emplace_back(n);
    for (const NodeRef& ref : leaving) {
        if (!ref) continue;
        Event e{EventType::RollOut, ref.get(), ref.get(), m_pointer};
        ref->dispatchHere(e);
    }
}

void Stage::startDrag(Node& node, std::optional<Rect> bounds)
{
    // Offset to the pointer in the parent's space, so the grab point stays under the finger
    // (DragKeepsOffset).
    Point pointer = m_pointer;
    if (Container* parent = node.parent())
        if (auto local = parent->globalToLocal(m_pointer)) pointer = *local;
    m_drag = DragState{&node, bounds, {node.x() - pointer.x, node.y() - pointer.y}};
    updateDrag();
}

void Stage::stopDrag() { m_drag = DragState{}; }

// Within the bounds rectangle, x and y are clamped separately (DragClampsToBounds).
void Stage::updateDrag()
{
    Node* node = m_drag.node.get();
    if (!node) return;
    Point pointer = m_pointer;
    if (Container* parent = node->parent()) {
        auto local = parent->globalToLocal(m_pointer);
        if (!local) return;  // a parent scaled to 0 has no place to drag to
        pointer = *local;
    }
    double x = pointer.x + m_drag.offset.x, y = pointer.y + m_drag.offset.y;
    if (const auto& b = m_drag.bounds) {
        x = std::clamp(x, std::min(b->x, b->right()), std::max(b->x, b->right()));
        y = std::clamp(y, std::min(b->y, b->bottom()), std::max(b->y, b->bottom()));
    }
    node->setPosition(x, y);
}

}  // namespace stage
