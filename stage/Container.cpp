// Container: ordered children (index 0 at the back), owned; removal hands them back, and
// discarding defers destruction past the running event or tick (stage/detail/Deferred.h).
#include "stage/Container.h"

#include <algorithm>

#include "stage/Assert.h"
#include "stage/detail/Deferred.h"

namespace stage {

Container::~Container()
{
    // Children go first, while this container is still whole for them to look at.
    m_children.clear();
}

Node* Container::childAt(int index) const
{
    if (index < 0 || index >= numChildren()) return nullptr;
    return m_children[size_t(index)].get();
}

Node* Container::childByName(std::string_view name) const
{
    for (const auto& c : m_children)
        if (c->name() == name) return c.get();
    return nullptr;
}

int Container::childIndex(const Node& child) const
{
    for (size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i].get() == &child) return int(i);
    return -1;
}

Node& Container::addChild(std::unique_ptr<Node> child) { return addChildAt(std::move(child), numChildren()); }

Node& Container::addChildAt(std::unique_ptr<Node> child, int index)
{
    STAGE_ASSERT(child != nullptr, "addChild of a null node");
    STAGE_ASSERT(!child->isAncestorOf(*this), "a node cannot be added inside itself");
    // A node still listed by another parent (released from it by hand) is moved: the old
    // parent lets go of its slot without destroying it.
    if (Container* old = child->m_parent) {
        auto& v = old->m_children;
        auto it = std::find_if(v.begin(), v.end(), [&](const auto& p) { return p.get() == child.get(); });
        if (it != v.end()) {
            (void)it->release();
            v.erase(it);
        }
        for (Node* n = old; n; n = n->m_parent) n->m_tickInterest -= child->m_tickInterest;
        child->m_parent = nullptr;
        old->invalidate();
    }
    return insertChild(std::move(child), std::clamp(index, 0, numChildren()));
}

Node& Container::insertChild(std::unique_ptr<Node> child, int index)
{
    Node& node = *child;
    node.m_parent = this;
    m_children.insert(m_children.begin() + std::clamp(index, 0, numChildren()), std::move(child));
    for (Node* n = this; n; n = n->m_parent) n->m_tickInterest += node.m_tickInterest;
    invalidate();
    return node;
}

std::unique_ptr<Node> Container::removeChild(Node& child)
{
    int index = childIndex(child);
    if (index < 0) return nullptr;
    return removeChildAt(index);
}

std::unique_ptr<Node> Container::removeChildAt(int index)
{
    if (index < 0 || index >= numChildren()) return nullptr;
    std::unique_ptr<Node> node = std::move(m_children[size_t(index)]);
    m_children.erase(m_children.begin() + index);
    for (Node* n = this; n; n = n->m_parent) n->m_tickInterest -= node->m_tickInterest;
    node->m_parent = nullptr;
    invalidate();
    return node;
}

// Detached now, destroyed once the running event or tick is over (DiscardDuringListenerWaitsForTheEventToEnd).
void Container::discardChild(Node& child) { detail::destroyLater(removeChild(child)); }

void Container::discardChildren()
{
    while (!m_children.empty()) detail::destroyLater(removeChildAt(numChildren() - 1));
}

void Container::setChildIndex(Node& child, int index)
{
    int from = childIndex(child);
    if (from < 0) return;
    int to = std::clamp(index, 0, numChildren() - 1);
    if (from == to) return;
    std::unique_ptr<Node> node = std::move(m_children[size_t(from)]);
    m_children.erase(m_children.begin() + from);
    m_children.insert(m_children.begin() + to, std::move(node));
    invalidate();
}

// Masks are not drawn as content, so they add nothing to the bounds.
Rect Container::localBounds() const
{
    Rect r;
    for (const auto& c : m_children)
        if (c->visible() && !c->isMask()) r = r.united(c->boundsIn(this));
    return r;
}

Node* Container::findDescendant(std::string_view name) const
{
    for (const auto& c : m_children) {
        if (c->name() == name) return c.get();
        if (auto* sub = dynamic_cast<const Container*>(c.get()))
            if (Node* found = sub->findDescendant(name)) return found;
    }
    return nullptr;
}

}  // namespace stage
