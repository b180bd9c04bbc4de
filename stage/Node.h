// Node: the base of everything in the display tree. Every node has a name, a parent, a
// transform (scale, then rotate, then translate), visibility, a colour transform (its alpha
// multiplier is the opacity), a filter list, a mask, a cache-as-bitmap flag, keyed event
// listeners and the class key it was made from. Peers: Container.h (children), Clip.h
// (frames), Shape.h / Bitmap.h / Text.h (leaves), Stage.h (tick, pointer, rendering).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "stage/ColorTransform.h"
#include "stage/Events.h"
#include "stage/Filters.h"
#include "stage/Geometry.h"

namespace stage {

class Container;
class Stage;
class Node;

enum class NodeKind { Shape, Bitmap, Text, Container, Clip };
const char* kindName(NodeKind);  // "shape", "bitmap", "text", "container", "clip"

// Game-side object bound to a node made from a class key (see AssetLibrary::bindClass).
// The node owns it; it dies with the node.
class Behaviour {
public:
    virtual ~Behaviour() = default;
};

// A weak reference: reads null once its node is destroyed. Hold one across events or ticks.
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(Node* node);  // NOLINT: implicit on purpose, so a Node* can be stored directly
    Node* get() const { return m_alive.expired() ? nullptr : m_node; }
    template <class T> T* as() const { return dynamic_cast<T*>(get()); }
    explicit operator bool() const { return get() != nullptr; }
    Node* operator->() const { return get(); }
    friend bool operator==(const NodeRef& a, const NodeRef& b) { return a.get() == b.get(); }

private:
    Node* m_node = nullptr;
    std::weak_ptr<const void> m_alive;
};

class Node {
public:
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    virtual NodeKind kind() const = 0;
    bool isInteractive() const { return kind() == NodeKind::Container || kind() == NodeKind::Clip; }

    // Identity ----------------------------------------------------------------------------
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& classKey() const { return m_classKey; }  // "" for plain nodes
    void setClassKey(std::string key) { m_classKey = std::move(key); }
    Container* parent() const { return m_parent; }
    // The stage this node is displayed on, or null when it is not on a stage's tree.
    Stage* stage() const;
    Node& root();

    // Transform ---------------------------------------------------------------------------
    double x() const { return m_x; }
    double y() const { return m_y; }
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    double rotation() const { return m_rotation; }  // degrees
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y) { setX(x); setY(y); }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v) { setScaleX(v); setScaleY(v); }
    void setRotation(double degrees);
    Matrix matrix() const;                  // own transform, parent space <- local space
    void setMatrix(const Matrix& m);        // decomposes into x, y, scale and rotation
    Matrix concatenatedMatrix() const;      // display space <- local space
    Point localToGlobal(Point p) const;
    std::optional<Point> globalToLocal(Point p) const;  // none when a scale is 0

    // Bounds of the drawing in local space, and in another node's space (null = parent).
    virtual Rect localBounds() const = 0;
    Rect boundsIn(const Node* space) const;
    double width() const;   // size of the bounds in the parent's space
    double height() const;

    // Visibility, colour, filters, mask, cache -------------------------------------------
    bool visible() const { return m_visible; }
    void setVisible(bool v);
    const ColorTransform& colorTransform() const { return m_color; }
    void setColorTransform(const ColorTransform& ct);
    double alpha() const { return m_color.alphaMultiplier; }
    void setAlpha(double a);  // changes only the alpha multiplier
    ColorTransform concatenatedColorTransform() const;
    const FilterList& filters() const { return m_filters; }
    void setFilters(FilterList filters);
    // The mask is another node of the tree; it is then not drawn as content.
    Node* mask() const { return m_mask.get(); }
    void setMask(Node* mask);
    bool isMask() const { return m_maskCount > 0; }
    bool cacheAsBitmap() const { return m_cacheAsBitmap; }
    void setCacheAsBitmap(bool on);

    // Events ------------------------------------------------------------------------------
    // Adding the same (type, key) twice has no effect; the first listener stays.
    void addListener(EventType type, const std::string& key, Listener listener);
    void removeListener(EventType type, const std::string& key);
    bool hasListener(EventType type, const std::string& key) const;
    bool hasListeners(EventType type) const;
    // Runs this node's listeners of e.type (a copy of the list, so listeners may edit it).
    void dispatchHere(Event& e);

    // Behaviour ---------------------------------------------------------------------------
    void setBehaviour(std::unique_ptr<Behaviour> b) { m_behaviour = std::move(b); }
    template <class T> T* behaviour() const { return dynamic_cast<T*>(m_behaviour.get()); }

    // Tree questions ----------------------------------------------------------------------
    bool isAncestorOf(const Node& other) const;  // true for other == this too
    Node* commonAncestor(const Node& other);
    // Child index in the parent, or -1.
    int indexInParent() const;

    // Change tracking: any visual change calls invalidate(), which marks the stage for a
    // render and drops the caches of this node and of its cached ancestors. Moving, recolouring
    // or hiding a cached node keeps its own cache (the renderer applies those when it
    // composites the cache).
    void invalidate();
    void invalidateCachesAbove();  // a transform change: only ancestors' caches go stale

    // Internal to the runtime: the renderer's cache slot and the life token. renderCache() is
    // null until the slot is first asked for; renderSlot() is the one way to make it (drawing
    // a const tree fills in what the renderer keeps per node).
    struct RenderCache;
    RenderCache* renderCache() const { return m_renderCache.get(); }
    RenderCache& renderSlot() const;
    const std::shared_ptr<const void>& lifeToken() const { return m_life; }
    // Internal to the tick: how many nodes of this subtree (this one included) a tick must
    // visit, being playing clips or EnterFrame listeners. 0 lets the tick skip the subtree.
    int tickInterest() const { return m_tickInterest; }

protected:
    Node();
    // For Clip: one more (+1) or one fewer (-1) reason to visit this node on the tick.
    void changeTickInterest(int delta);

private:
    friend class Container;
    std::string m_name;
    std::string m_classKey;
    Container* m_parent = nullptr;
    double m_x = 0, m_y = 0, m_scaleX = 1, m_scaleY = 1, m_rotation = 0;
    bool m_visible = true;
    bool m_cacheAsBitmap = false;
    ColorTransform m_color;
    FilterList m_filters;
    NodeRef m_mask;
    int m_maskCount = 0;  // how many nodes use this node as their mask
    std::vector<NodeRef> m_maskees;  // those nodes, so a change here reaches their caches
    std::vector<std::pair<std::pair<EventType, std::string>, Listener>> m_listeners;
    std::unique_ptr<Behaviour> m_behaviour;
    mutable std::unique_ptr<RenderCache> m_renderCache;  // the renderer's, made by renderSlot()
    std::shared_ptr<const void> m_life;
    int m_tickInterest = 0;
};

}  // namespace stage
