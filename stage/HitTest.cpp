// Hit testing by walking the tree with each node's concatenated matrix (the same
// composition as rendering: parent * own matrix), front to back for targeting.
#include "stage/HitTest.h"

#include "stage/Shape.h"
#include "stage/detail/PathBuilder.h"
#include "stage/render/RenderContext.h"

namespace stage {

namespace {

bool isLeaf(const Node& n) { return !n.isInteractive(); }

// Whether the mask's drawing covers p: its own visibility does not matter (a mask is not
// drawn anyway), its descendants' does, as in the renderer's mask geometry.
bool covers(const Node& node, const Matrix& m, Point p, bool isMaskRoot)
{
    if (!isMaskRoot && !node.visible()) return false;
    if (isLeaf(node)) {
        auto inv = m.inverted();
        if (!inv) return false;
        // A mask covers with its fills only, as the renderer clips.
        if (node.kind() == NodeKind::Shape) {
            const auto& shape = static_cast<const Shape&>(node);
            const Rect bounds = render::shapeBounds(shape);
            return detail::graphicsContains(shape.graphics(), inv->map(p), detail::Coverage::FillsOnly, &bounds);
        }
        return leafContains(node, inv->map(p));
    }
    for (const auto& child : static_cast<const Container&>(node).children())
        if (covers(*child, m * child->matrix(), p, false)) return true;
    return false;
}

bool maskCovers(const Node& mask, Point p) { return covers(mask, mask.concatenatedMatrix(), p, true); }

// Hidden nodes and masks, with all they hold, are never hit (HiddenNeverHit, MaskNeverHit);
// a masked node only where its mask covers (MaskedHitOnlyUnderMask). Opacity plays no part
// (OpacityZeroIsHit).
void collect(Node& node, const Matrix& parent, Point p, std::vector<Node*>& out)
{
    if (!node.visible() || node.isMask()) return;
    if (Node* mask = node.mask(); mask && !maskCovers(*mask, p)) return;
    const Matrix m = parent * node.matrix();
    if (isLeaf(node)) {
        auto inv = m.inverted();  // a node scaled to 0 has no inside
        if (inv && leafContains(node, inv->map(p))) out.push_back(&node);
        return;
    }
    for (const auto& child : static_cast<Container&>(node).children()) collect(*child, m, p, out);
}

// The leaves under p from the front-most back, each offered to `take` until one is taken: the
// walk of collect() in reverse, stopping early (a pointer move targets the front-most leaf
// and need not test the rest of the tree).
template <class Take> bool frontToBack(Node& node, const Matrix& parent, Point p, Take& take)
{
    if (!node.visible() || node.isMask()) return false;
    if (Node* mask = node.mask(); mask && !maskCovers(*mask, p)) return false;
    const Matrix m = parent * node.matrix();
    if (isLeaf(node)) {
        auto inv = m.inverted();
        return inv && leafContains(node, inv->map(p)) && take(node);
    }
    const auto& children = static_cast<Container&>(node).children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (frontToBack(**it, m, p, take)) return true;
    return false;
}

Matrix matrixAbove(const Container& root)
{
    Matrix above;
    for (const Node* n = root.parent(); n; n = n->parent()) above = n->matrix() * above;
    return above;
}

}  // namespace

std::vector<Node*> leavesUnder(Container& root, Point p)
{
    std::vector<Node*> out;
    collect(root, matrixAbove(root), p, out);
    return out;
}

bool leafContains(const Node& leaf, Point local)
{
    if (leaf.kind() == NodeKind::Shape) {
        // The bounds kept with the shape's paths (made once per drawing) reject most points.
        const auto& shape = static_cast<const Shape&>(leaf);
        const Rect bounds = render::shapeBounds(shape);
        return detail::graphicsContains(shape.graphics(), local, detail::Coverage::FillsAndStrokes, &bounds);
    }
    return leaf.localBounds().contains(local);
}

// The front-most leaf under p gives its nearest interactive ancestor, raised to the highest
// ancestor whose mouseChildren is off (MouseChildrenOffRaisesTarget); if that node has
// mouseEnabled off the search goes on beneath (MouseEnabledOffFallsThrough).
Node& pointerTargetAt(Container& root, Point p)
{
    Container* found = nullptr;
    auto take = [&](Node& leaf) {
        Container* target = leaf.parent();
        if (!target) return false;
        for (Container* a = target; a; a = a->parent()) {
            if (!a->mouseChildren()) target = a;
            if (a == &root) break;
        }
        if (!target->mouseEnabled()) return false;
        found = target;
        return true;
    };
    frontToBack(root, matrixAbove(root), p, take);
    return found ? *found : root;
}

}  // namespace stage
