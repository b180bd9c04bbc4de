// Container: a node with ordered, named children; index 0 is at the back. It owns its
// children. Interactive: mouseEnabled (this node may be a pointer target) and mouseChildren
// (its descendants may be; when off, hits inside are given to this node).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "stage/Node.h"

namespace stage {

class Container : public Node {
public:
    Container() = default;
    ~Container() override;
    NodeKind kind() const override { return NodeKind::Container; }

    int numChildren() const { return int(m_children.size()); }
    Node* childAt(int index) const;  // null when out of range
    // The child with this name that has the lowest index, or null.
    Node* childByName(std::string_view name) const;
    template <class T> T* child(std::string_view name) const { return dynamic_cast<T*>(childByName(name)); }
    int childIndex(const Node& child) const;  // -1 when not a child

    // Adds on top (highest index). A node that has a parent is moved here.
    Node& addChild(std::unique_ptr<Node> child);
    Node& addChildAt(std::unique_ptr<Node> child, int index);
    template <class T> T& add(std::unique_ptr<T> child) { return static_cast<T&>(addChild(std::move(child))); }
    // Hands the child back; the caller decides its fate.
    std::unique_ptr<Node> removeChild(Node& child);
    std::unique_ptr<Node> removeChildAt(int index);
    // Removes and destroys the child; safe during an event or a tick (destroyed afterwards).
    void discardChild(Node& child);
    void discardChildren();
    void setChildIndex(Node& child, int index);  // moves; index clamped to the valid range

    bool mouseEnabled() const { return m_mouseEnabled; }
    void setMouseEnabled(bool on) { m_mouseEnabled = on; }
    bool mouseChildren() const { return m_mouseChildren; }
    void setMouseChildren(bool on) { m_mouseChildren = on; }

    Rect localBounds() const override;  // union of visible children's bounds, in local space

    const std::vector<std::unique_ptr<Node>>& children() const { return m_children; }

    // Depth-first search of descendants by name (this node excluded), or null.
    Node* findDescendant(std::string_view name) const;

protected:
    // For Clip: the timeline's children. Inserts without the checks of addChild.
    Node& insertChild(std::unique_ptr<Node> child, int index);

private:
    std::vector<std::unique_ptr<Node>> m_children;
    bool m_mouseEnabled = true;
    bool m_mouseChildren = true;
};

}  // namespace stage
