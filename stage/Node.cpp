// Node: identity, transform, bounds, colour, mask, listeners, tree questions and change
// tracking. Index: [life] [transform] [bounds] [visuals] [events] [tree] [invalidation].
#include "stage/Node.h"

#include <cmath>
#include <unordered_set>

#include "stage/Assert.h"
#include "stage/Container.h"
#include "stage/Stage.h"
#include "stage/detail/RenderCache.h"
#include "stage/detail/StageRoot.h"

namespace stage {

const char* kindName(NodeKind kind)
{
    switch (kind) {
    case NodeKind::Shape: return "shape";
    case NodeKind::Bitmap: return "bitmap";
    case NodeKind::Text: return "text";
    case NodeKind::Container: return "container";
    case NodeKind::Clip: return "clip";
    }
    return "?";
}

// [life] ------------------------------------------------------------------------------------

NodeRef::NodeRef(Node* node) : m_node(node)
{
    if (node) m_alive = node->lifeToken();
}

Node::Node() : m_life(std::make_shared<char>(0)) {}

Node::~Node()
{
    // NodeRefs read null from here on, even while members are torn down (RefReadsNullAfterDeath).
    m_life.reset();
    if (Node* m = m_mask.get()) {
        --m->m_maskCount;
        std::erase_if(m->m_maskees, [](const NodeRef& r) { return !r; });  // this one reads null now
    }
}

Stage* Node::stage() const
{
    const Node* n = this;
    while (n->m_parent) n = n->m_parent;
    auto* root = dynamic_cast<const detail::StageRoot*>(n);
    return root ? &root->owner() : nullptr;
}

Node& Node::root()
{
    Node* n = this;
    while (n->m_parent) n = n->m_parent;
    return *n;
}

// [transform] -------------------------------------------------------------------------------

// A setter that does not change the value does nothing: no render, no stale cache
// (UnchangedSetterDoesNothing). A transform change leaves the node's own cache intact
// (MovingCachedNodeKeepsItsCache).
#define STAGE_TRANSFORM_SETTER(fn, member) \
    void Node::fn(double v)                  \
    {                                        \
        if (member == v) return;             \
        member = v;                          \
        invalidateCachesAbove();             \
    }
STAGE_TRANSFORM_SETTER(setX, m_x)
STAGE_TRANSFORM_SETTER(setY, m_y)
STAGE_TRANSFORM_SETTER(setScaleX, m_scaleX)
STAGE_TRANSFORM_SETTER(setScaleY, m_scaleY)
STAGE_TRANSFORM_SETTER(setRotation, m_rotation)
#undef STAGE_TRANSFORM_SETTER

Matrix Node::matrix() const { return Matrix::fromParts(m_x, m_y, m_scaleX, m_scaleY, m_rotation); }

void Node::setMatrix(const Matrix& m)
{
    // Scale along the x axis, its angle, then the signed y scale along the turned y axis, so
    // a mirrored matrix comes back as a negative scaleY (SetMatrixDecomposes).
    const double sx = std::hypot(m.a, m.b);
    const double r = sx == 0 ? 0 : std::atan2(m.b, m.a);
    const double sy = -m.c * std::sin(r) + m.d * std::cos(r);
    setX(m.tx);
    setY(m.ty);
    setScaleX(sx);
    setScaleY(sy);
    setRotation(r * 180.0 / M_PI);
}

Matrix Node::concatenatedMatrix() const
{
    Matrix m = matrix();
    for (const Node* p = m_parent; p; p = p->m_parent) m = p->matrix() * m;
    return m;
}

Point Node::localToGlobal(Point p) const { return concatenatedMatrix().map(p); }

std::optional<Point> Node::globalToLocal(Point p) const
{
    auto inv = concatenatedMatrix().inverted();
    if (!inv) return std::nullopt;
    return inv->map(p);
}

// [bounds] ----------------------------------------------------------------------------------

Rect Node::boundsIn(const Node* space) const
{
    if (!space) return matrix().map(localBounds());
    // Up to an ancestor the product of own matrices is exact; elsewhere go through display
    // space and back.
    if (space->isAncestorOf(*this)) {
        Matrix m;
        for (const Node* n = this; n != space; n = n->m_parent) m = n->matrix() * m;
        return m.map(localBounds());
    }
    auto inv = space->concatenatedMatrix().inverted();
    if (!inv) return {};
    return (*inv * concatenatedMatrix()).map(localBounds());
}

double Node::width() const { return boundsIn(nullptr).width; }
double Node::height() const { return boundsIn(nullptr).height; }

// [visuals] ---------------------------------------------------------------------------------

// Visibility and colour are applied when a node (or its cached picture) is composited, so
// like a move they leave the node's own cache as it is.
void Node::setVisible(bool v)
{
    if (m_visible == v) return;
    m_visible = v;
    invalidateCachesAbove();
}

void Node::setColorTransform(const ColorTransform& ct)
{
    if (m_color == ct) return;
    m_color = ct;
    invalidateCachesAbove();
}

void Node::setAlpha(double a)
{
    if (m_color.alphaMultiplier == a) return;
    m_color.alphaMultiplier = a;
    invalidateCachesAbove();
}

ColorTransform Node::concatenatedColorTransform() const
{
    ColorTransform ct = m_color;
    for (const Node* p = m_parent; p; p = p->m_parent) ct = p->m_color * ct;
    return ct;
}

void Node::setFilters(FilterList filters)
{
    if (m_filters == filters) return;
    m_filters = std::move(filters);
    invalidate();
}

void Node::setMask(Node* mask)
{
    Node* old = m_mask.get();
    if (old == mask) return;
    STAGE_ASSERT(mask != this, "a node cannot mask itself");
    if (old) {
        --old->m_maskCount;
        std::erase_if(old->m_maskees, [&](const NodeRef& r) { return !r || r.get() == this; });
        old->invalidate();  // drawn as content again once nothing uses it
    }
    m_mask = mask;
    if (mask) {
        ++mask->m_maskCount;
        mask->m_maskees.emplace_back(this);
        mask->invalidate();
    }
    invalidate();
}

void Node::setCacheAsBitmap(bool on)
{
    if (m_cacheAsBitmap == on) return;
    m_cacheAsBitmap = on;
    invalidate();
}

// [events] ----------------------------------------------------------------------------------

// Keyed: the same (type, key) twice keeps the first listener (SameKeyTwiceHasNoEffect).
void Node::addListener(EventType type, const std::string& key, Listener listener)
{
    if (hasListener(type, key)) return;
    const bool firstTick = type == EventType::EnterFrame && !hasListeners(type);
    m_listeners.push_back({{type, key}, std::move(listener)});
    if (firstTick) changeTickInterest(+1);
}

void Node::removeListener(EventType type, const std::string& key)
{
    const bool ticked = type == EventType::EnterFrame && hasListeners(type);
    std::erase_if(m_listeners, [&](const auto& e) { return e.first.first == type && e.first.second == key; });
    if (ticked && !hasListeners(type)) changeTickInterest(-1);
}

// Kept up the tree so an idle tick skips every subtree where nothing plays or listens
// (TickSkipsIdleSubtrees).
void Node::changeTickInterest(int delta)
{
    for (Node* n = this; n; n = n->m_parent) n->m_tickInterest += delta;
}

bool Node::hasListener(EventType type, const std::string& key) const
{
    for (const auto& e : m_listeners)
        if (e.first.first == type && e.first.second == key) return true;
    return false;
}

bool Node::hasListeners(EventType type) const
{
    for (const auto& e : m_listeners)
        if (e.first.first == type) return true;
    return false;
}

void Node::dispatchHere(Event& e)
{
    if (!hasListeners(e.type)) return;
    // A copy, so a listener may add or remove listeners (or discard this node) while the
    // listeners of this round still run as they were when dispatch began
    // (ListenerEditsDuringDispatch).
    std::vector<Listener> copy;
    for (const auto& entry : m_listeners)
        if (entry.first.first == e.type) copy.push_back(entry.second);
    NodeRef self(this);
    for (Listener& listener : copy) {
        if (!self) return;
        e.currentTarget = this;
        listener(e);
    }
}

// [tree] ------------------------------------------------------------------------------------

bool Node::isAncestorOf(const Node& other) const
{
    for (const Node* n = &other; n; n = n->m_parent)
        if (n == this) return true;
    return false;
}

Node* Node::commonAncestor(const Node& other)
{
    std::unordered_set<const Node*> mine;
    for (Node* n = this; n; n = n->m_parent) mine.insert(n);
    for (Node* n = const_cast<Node*>(&other); n; n = n->m_parent)
        if (mine.count(n)) return n;
    return nullptr;
}

int Node::indexInParent() const { return m_parent ? m_parent->childIndex(*this) : -1; }

// [invalidation] ----------------------------------------------------------------------------

// A visual change inside a node: its own cache and every cached ancestor's go stale, and the
// stage renders at the next tick (InvalidateMarksCachesUpTheTree).
void Node::invalidate()
{
    if (m_renderCache) m_renderCache->stale = true;
    invalidateCachesAbove();
}

void Node::invalidateCachesAbove()
{
    // A hidden node's picture leaves its subtree out, and so do the pictures of everything
    // above it: the caches up to the first hidden node above this one are stale, the ones
    // above that are not (a menu hidden under a cached character can animate without making
    // the character's image again). Showing the hidden node marks them in its turn.
    const Node* n = m_parent;
    const Node* top = this;
    bool seen = true;
    for (; n; n = n->m_parent) {
        if (seen && n->m_renderCache) n->m_renderCache->stale = true;
        if (!n->m_visible) seen = false;
        top = n;
    }
    if (auto* root = dynamic_cast<const detail::StageRoot*>(top)) root->owner().requestRender();
    // A change to a mask, or inside one, changes what its maskees show: the caches above a
    // maskee hold it masked, wherever the mask lives (MaskOutsideACachedAncestorMoves). A few
    // levels of masks within masks at most, so a cycle of masks cannot loop.
    static int maskDepth = 0;
    if (maskDepth >= 4) return;
    ++maskDepth;
    for (const Node* m = this; m; m = m->m_parent)
        if (m->m_maskCount > 0)
            for (const NodeRef& maskee : std::vector<NodeRef>(m->m_maskees))
                if (Node* target = maskee.get()) target->invalidateCachesAbove();
    --maskDepth;
}

Node::RenderCache& Node::renderSlot() const
{
    if (!m_renderCache) m_renderCache = std::make_unique<RenderCache>();
    return *m_renderCache;
}

}  // namespace stage
