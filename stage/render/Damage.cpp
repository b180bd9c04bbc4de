// Damage (see Damage.h). The walk mirrors drawNode()'s guards exactly, so an item is recorded
// if and only if it is drawn. A group (a cached or filtered node) is one item: its image is
// kept between frames, and a change inside makes it stale (Node::invalidate).
#include "stage/render/Damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "stage/Bitmap.h"
#include "stage/Container.h"
#include "stage/Shape.h"
#include "stage/Surface.h"
#include "stage/Text.h"
#include "stage/detail/RenderCache.h"
#include "stage/render/Group.h"
#include "stage/render/QuietLayers.h"

namespace stage::render {

namespace {

uint64_t mix(uint64_t h, uint64_t v)
{
    // splitmix64 step over the running value: order-sensitive and well spread.
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h ^= h >> 31;
    h *= 0xbf58476d1ce4e5b9ull;
    return h ^ (h >> 29);
}

uint64_t bitsOf(double d)
{
    uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    return u;
}

uint64_t mixMatrix(uint64_t h, const Matrix& m)
{
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) h = mix(h, bitsOf(v));
    return h;
}

uint64_t leafSignature(const Node& n)
{
    uint64_t h = mix(0, uint64_t(n.kind()));
    switch (n.kind()) {
    case NodeKind::Shape: h = mix(h, uintptr_t(static_cast<const Shape&>(n).sharedGraphics().get())); break;
    case NodeKind::Bitmap: {
        const auto& b = static_cast<const Bitmap&>(n);
        h = mix(h, uintptr_t(b.surface().get()));
        h = mix(h, b.surface() ? b.surface()->generation() : 0);
        h = mix(h, uint64_t(b.smoothing()));
        break;
    }
    case NodeKind::Text: {
        const auto& t = static_cast<const Text&>(n);
        h = mix(h, std::hash<std::string>{}(t.text()));
        h = mix(h, bitsOf(t.style().size));
        break;
    }
    case NodeKind::Container:
    case NodeKind::Clip: break;
    }
    return h;
}

uint64_t sourcesSignature(const Node::RenderCache& slot)
{
    uint64_t h = 0;
    for (const auto& [surface, generation] : slot.sources) {
        auto alive = surface.lock();
        h = mix(h, alive ? alive->generation() : ~0ull);
    }
    return h;
}

// Whole pixels around the drawing, with room for anti-aliasing and smoothing.
Rect padded(const Rect& r)
{
    if (r.isEmpty() || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.right()) || !std::isfinite(r.bottom()))
        return {};
    double x = std::floor(r.x) - 2, y = std::floor(r.y) - 2;
    return {x, y, std::ceil(r.right()) + 2 - x, std::ceil(r.bottom()) + 2 - y};
}

Rect groupBounds(const Node& n, const Matrix& m, const Rect& view)
{
    // A kept image that serves this frame knows its area; otherwise the group is worked out
    // whole, as the image about to be made can cover no more than that.
    if (keptImageServes(n, m, view)) return padded(m.map(n.renderCache()->area));
    double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    if (!(sx > 1e-9) || !(sy > 1e-9)) return {};
    return padded(m.map(groupArea(n, sx, sy)));
}

struct Walk {
    std::vector<DamageRecord>& records;
    std::vector<const Node*>& walked;
    Rect view;
    size_t leaves = 0;  // leaves walked so far (drawn by painting them, not from an image)
};

// Everything a mask's coverage depends on, as one number; `changed` gathers the stale flags.
uint64_t maskSignature(const Node& mask, Walk& w, uint64_t h, bool top, bool& changed)
{
    w.walked.push_back(&mask);
    Node::RenderCache& slot = mask.renderSlot();
    slot.lastDrawn = frameSerial();  // a mask's image (a bitmap mask) is in use while it masks
    changed = changed || slot.stale;
    h = mix(h, uintptr_t(&mask));
    h = mix(h, (top || mask.visible()) ? 1 : 0);
    h = mixMatrix(h, top ? mask.concatenatedMatrix() : mask.matrix());
    h = mix(h, bitsOf(mask.alpha()));
    h = mix(h, leafSignature(mask));
    if (keepsGroup(mask)) h = mix(h, sourcesSignature(slot));
    if (auto* c = dynamic_cast<const Container*>(&mask))
        for (const auto& child : c->children()) h = maskSignature(*child, w, h, false, changed);
    return h;
}

// Returns the target area the subtree's records cover: all it draws there.
Rect walk(Walk& w, const Node& n, const Matrix& parent, const ColorTransform& parentColor)
{
    // The guards of drawNode(), in its order.
    if (!n.visible() || n.isMask()) return {};
    const ColorTransform ct = parentColor * n.colorTransform();
    if (alphaGone(ct)) return {};
    const Matrix m = parent * n.matrix();
    w.walked.push_back(&n);
    Node::RenderCache& slot = n.renderSlot();
    const bool changed = slot.stale;

    if (const Node* mask = n.mask()) {
        Rect b = needsGroup(n) ? groupBounds(n, m, w.view) : padded(m.map(n.localBounds()));
        bool maskChanged = changed;
        uint64_t sig = maskSignature(*mask, w, 0, true, maskChanged);
        w.records.push_back({uintptr_t(&n) | 1, m, ct, sig, maskChanged, b, mask->renderCache()->builds});
    }
    if (needsGroup(n)) {
        slot.lastDrawn = frameSerial();  // on show: its image is in use
        uint64_t sig = mix(leafSignature(n), sourcesSignature(slot));
        w.records.push_back({uintptr_t(&n), m, ct, sig, changed, groupBounds(n, m, w.view), slot.builds});
        return w.records.back().bounds;
    }
    if (auto* c = dynamic_cast<const Container*>(&n)) {
        // A container draws nothing itself: its changes show in its children's records. Where
        // they draw (a glow reaches past its node's bounds) and whether it is quiet enough to be
        // drawn from an image are noted for it.
        Rect drawn;
        const size_t leavesBefore = w.leaves;
        for (const auto& child : c->children()) drawn = drawn.united(walk(w, *child, m, contentColor(n, ct)));
        noteQuiet(n, m, ct, changed, drawn, w.leaves - leavesBefore);
        return drawn;
    }
    const Rect local = n.kind() == NodeKind::Shape ? shapeBounds(static_cast<const Shape&>(n)) : n.localBounds();
    w.records.push_back({uintptr_t(&n), m, ct, leafSignature(n), changed, padded(m.map(local))});
    ++w.leaves;
    return w.records.back().bounds;
}

void addRect(std::vector<Rect>& rects, Rect r)
{
    if (r.isEmpty()) return;
    // Merge with anything it touches, until nothing overlaps.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size(); ++i) {
            const Rect& o = rects[i];
            if (r.x <= o.right() && o.x <= r.right() && r.y <= o.bottom() && o.y <= r.bottom()) {
                r = r.united(o);
                rects.erase(rects.begin() + long(i));
                merged = true;
                break;
            }
        }
    }
    rects.push_back(r);
}

}  // namespace

RecordedBounds boundsOf(const std::vector<DamageRecord>& records)
{
    RecordedBounds out;
    out.reserve(records.size());
    for (const DamageRecord& r : records)
        if (!(r.key & 1)) out.emplace(reinterpret_cast<const Node*>(r.key), r.bounds);
    return out;
}

bool DamageClip::intersects(const Node& node) const
{
    if (!bounds) return true;
    auto it = bounds->find(&node);
    if (it == bounds->end()) return true;
    const Rect& b = it->second;
    for (const Rect& r : rects)
        if (b.x < r.right() && r.x < b.right() && b.y < r.bottom() && r.y < b.bottom()) return true;
    return false;
}

std::vector<DamageRecord> recordFrame(const Container& root, const Matrix& base, const Rect& view,
                                      std::vector<const Node*>& walked)
{
    std::vector<DamageRecord> records;
    Walk w{records, walked, view};
    (void)walk(w, root, base, ColorTransform{});
    return records;
}

std::optional<std::vector<Rect>> damageBetween(const std::vector<DamageRecord>& before, const std::vector<DamageRecord>& now)
{
    std::unordered_map<uintptr_t, size_t> index;
    index.reserve(before.size());
    for (size_t i = 0; i < before.size(); ++i) index.emplace(before[i].key, i);
    std::vector<bool> seen(before.size(), false);
    std::vector<Rect> rects;
    size_t lastOld = 0;
    bool any = false;
    for (const DamageRecord& r : now) {
        auto it = index.find(r.key);
        if (it == index.end()) {
            addRect(rects, r.bounds);  // appeared
            continue;
        }
        const size_t i = it->second;
        // Items kept from the last frame must keep their order, or overlaps would be wrong.
        if (any && i < lastOld) return std::nullopt;
        any = true;
        lastOld = i;
        seen[i] = true;
        const DamageRecord& o = before[i];
        if (r.changed || !(o.matrix == r.matrix) || !(o.color == r.color) || o.signature != r.signature ||
            !(o.bounds == r.bounds) || o.builds != r.builds) {
            addRect(rects, o.bounds);
            addRect(rects, r.bounds);
        }
    }
    for (size_t i = 0; i < before.size(); ++i)
        if (!seen[i]) addRect(rects, before[i].bounds);  // went away
    if (rects.size() > 16) {
        Rect all;
        for (const Rect& r : rects) all = all.united(r);
        rects = {all};
    }
    return rects;
}

void noteBuilds(std::vector<DamageRecord>& records, const Rect& view)
{
    for (DamageRecord& r : records) {
        const Node* n = reinterpret_cast<const Node*>(r.key & ~uintptr_t(1));
        if (r.key & 1) n = n->mask();  // a mask record follows the mask's cache
        if (!n || !n->renderCache()) continue;
        if (r.builds != n->renderCache()->builds && !(r.key & 1) && needsGroup(*n) && keptImageServes(*n, r.matrix, view))
            r.bounds = padded(r.matrix.map(n->renderCache()->area));
        r.builds = n->renderCache()->builds;
    }
}

void acknowledgeChanges(const std::vector<const Node*>& walked)
{
    for (const Node* n : walked)
        if (n->renderCache() && !keepsGroup(*n)) n->renderCache()->stale = false;
}

}  // namespace stage::render
