// Quiet layers (see QuietLayers.h).
#include "stage/render/QuietLayers.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "stage/Container.h"
#include "stage/Surface.h"
#include "stage/detail/RenderCache.h"
#include "stage/render/CairoGuards.h"
#include "stage/render/Damage.h"
#include "stage/render/Group.h"

namespace stage::render {

namespace {

// Frames a container must stay unchanged and in place before it is drawn from an image: a
// layer that changes every frame would cost an image and gain nothing.
constexpr uint64_t kQuietFrames = 2;
// A container painting fewer leaves than this (the rest kept images) is not worth an image.
constexpr size_t kMinLeaves = 4;
// Images smaller than this many target pixels are not worth making.
constexpr double kMinPixels = 96.0 * 96.0;
// All quiet images together hold at most this many frames' worth of pixels.
constexpr double kBudgetFrames = 4;
// A new image is made only when the frame redraws at least this share of what the node shows:
// a drag or a slide across it, not a small rectangle changed beside it, which its vectors
// draw for far less than an image of all of it costs.
constexpr double kWorthAnImage = 0.25;
// Round the part of the view a node covers, the image reaches a quarter of the view's width
// further (at least this much), so a strip sliding along keeps its image for a while.
constexpr double kMinSlackPixels = 128;

size_t g_bytes = 0;  // the render thread's only
std::vector<std::weak_ptr<QuietImage>> g_images;  // every quiet image alive, for the budget

// Lets go of images no frame has drawn since `before`, least recently drawn first, until
// `bytes` more fit in `budget`. Images the last frames drew are never taken: when more layers
// are still than the budget holds, the ones that have images keep them, and the rest are drawn
// as they are, rather than every frame making images that push each other out.
void makeRoom(size_t bytes, double budget, uint64_t before)
{
    std::erase_if(g_images, [](const std::weak_ptr<QuietImage>& w) { return w.expired(); });
    if (double(g_bytes + bytes) <= budget) return;
    std::vector<std::shared_ptr<QuietImage>> idle;
    for (const auto& w : g_images)
        if (auto q = w.lock(); q && q->usedAt < before) idle.push_back(std::move(q));
    std::sort(idle.begin(), idle.end(), [](const auto& a, const auto& b) { return a->usedAt < b->usedAt; });
    for (auto& q : idle) {
        if (double(g_bytes + bytes) <= budget) break;
        Node::RenderCache* owner = q->owner;
        q.reset();
        owner->quiet.reset();  // the last holder: its bytes come back
    }
}

double fraction(double v) { return v - std::floor(v); }

// The same linear part, and translations that differ by whole pixels only.
bool samePlace(const Matrix& a, const Matrix& b)
{
    auto near = [](double x, double y) { return std::abs(x - y) <= 1e-9 * std::max(1.0, std::abs(x)); };
    auto sameFraction = [](double x, double y) {
        const double d = std::abs(fraction(x) - fraction(y));
        return d < 1e-6 || d > 1 - 1e-6;
    };
    return near(a.a, b.a) && near(a.b, b.b) && near(a.c, b.c) && near(a.d, b.d) && sameFraction(a.tx, b.tx) &&
           sameFraction(a.ty, b.ty);
}

bool sourcesUnchanged(const QuietImage& q)
{
    for (const auto& [surface, generation] : q.sources) {
        auto alive = surface.lock();
        if (!alive || alive->generation() != generation) return false;
    }
    return true;
}

// The target pixels the node can show on: what its inside drew on this frame (filters and
// all), cut to the view and its slack.
PixelRect reach(const Node::RenderCache& slot, const Rect& view)
{
    const double slack = std::max(kMinSlackPixels, view.width / 4);
    const Rect within{view.x - slack, view.y - slack, view.width + 2 * slack, view.height + 2 * slack};
    const Rect r = slot.drawnArea.intersected(within);
    if (r.isEmpty() || !std::isfinite(r.x) || !std::isfinite(r.y)) return {};
    const int x0 = int(std::floor(r.x)) - 2, y0 = int(std::floor(r.y)) - 2;
    const int x1 = int(std::ceil(r.right())) + 2, y1 = int(std::ceil(r.bottom())) + 2;
    return {x0, y0, x1 - x0, y1 - y0};
}

// Whether the image covers what of the node the view shows now, at its whole-pixel offset.
bool covers(const QuietImage& q, const Node::RenderCache& slot, const Matrix& m, const Rect& view)
{
    const Rect needed = slot.drawnArea.intersected(view);
    if (needed.isEmpty()) return true;
    const double dx = std::round(m.tx - q.matrix.tx), dy = std::round(m.ty - q.matrix.ty);
    const Rect answered{q.reach.x + dx, q.reach.y + dy, double(q.reach.width), double(q.reach.height)};
    return answered.containsRect(needed);
}

std::shared_ptr<QuietImage> make(const RenderContext& ctx, const Node& node, const Matrix& m, const ColorTransform& ct)
{
    const PixelRect r = reach(node.renderSlot(), ctx.view);
    if (r.width <= 0 || r.height <= 0 || double(r.width) * r.height < kMinPixels) return nullptr;
    const size_t bytes = size_t(r.width) * r.height * 4;
    const double budget = kBudgetFrames * ctx.view.width * ctx.view.height * 4;
    const uint64_t now = frameSerial();
    makeRoom(bytes, budget, now > kQuietFrames ? now - kQuietFrames : 0);
    if (double(g_bytes + bytes) > budget) return nullptr;
    auto q = std::make_shared<QuietImage>();
    q->owner = &node.renderSlot();
    g_images.push_back(q);
    q->image = Surface::create(r.width, r.height);
    q->x = r.x;
    q->y = r.y;
    q->reach = r;
    q->matrix = m;
    q->color = ct;
    q->madeAt = frameSerial();
    g_bytes += size_t(q->image->width()) * q->image->height() * 4;
    {
        CairoContextPtr cr(cairo_create(q->image->cairoSurface()));
        RenderContext sub;
        sub.cr = cr.get();
        const Matrix shift = Matrix::translation(-r.x, -r.y);
        sub.base = shift * ctx.base;  // display points onto the image's pixels
        sub.view = Rect{0, 0, double(r.width), double(r.height)};
        sub.sources = &q->sources;
        paintNode(sub, node, shift * m, contentColor(node, ct));
    }
    q->image->markChanged();
    // Only what shows is kept (a figure in a wide layer), counted as it is kept.
    const PixelRect box = visibleBox(*q->image);
    g_bytes -= size_t(q->image->width()) * q->image->height() * 4;
    if (box.width <= 0 || box.height <= 0) {
        q->image = Surface::create(1, 1);
    } else if (double(box.width) * box.height < 0.8 * double(r.width) * r.height) {
        q->image = cropped(*q->image, box);
        q->x += box.x;
        q->y += box.y;
    }
    g_bytes += size_t(q->image->width()) * q->image->height() * 4;
    return q;
}

// Whether this frame redraws enough of what the node shows to pay for a new image of it.
bool worthAnImage(const RenderContext& ctx, const Node::RenderCache& slot)
{
    if (!ctx.cull) return true;  // the whole frame is drawn
    const Rect shown = slot.drawnArea.intersected(ctx.view);
    double redrawn = 0;
    for (const Rect& r : ctx.cull->rects) {
        const Rect part = r.intersected(shown);
        if (!part.isEmpty()) redrawn += part.width * part.height;
    }
    return redrawn >= kWorthAnImage * shown.width * shown.height;
}

}  // namespace

QuietImage::~QuietImage()
{
    if (image) g_bytes -= std::min(g_bytes, size_t(image->width()) * image->height() * 4);
}

size_t quietImageBytes() { return g_bytes; }

void noteQuiet(const Node& node, const Matrix& m, const ColorTransform& ct, bool changed, const Rect& drawn,
               size_t leaves)
{
    Node::RenderCache& slot = node.renderSlot();
    const uint64_t now = frameSerial();
    if (changed) slot.changedAt = now;
    // Not walked by the frame before (newly shown), moved off the pixel grid it stood on, or
    // recoloured: a new place.
    if (slot.walkedAt + 1 != now || !samePlace(slot.placedMatrix, m) || !(slot.placedColor == ct)) slot.placedAt = now;
    slot.placedMatrix = m;
    slot.placedColor = ct;
    slot.walkedAt = now;
    slot.drawnArea = drawn;
    slot.drawnLeaves = leaves;
}

bool prepareQuiet(RenderContext& ctx, const Node& node, const Matrix& m, const ColorTransform& ct)
{
    if (ctx.view.isEmpty() || node.mask() || needsGroup(node)) return false;
    Node::RenderCache& slot = node.renderSlot();
    const uint64_t now = frameSerial();
    if (slot.walkedAt != now || now < std::max(slot.changedAt, slot.placedAt) + kQuietFrames) return false;
    if (slot.drawnLeaves < kMinLeaves) return false;
    const QuietImage* q = slot.quiet.get();
    const bool fresh = q && q->madeAt > slot.changedAt && q->madeAt > slot.placedAt && samePlace(q->matrix, m) &&
                       q->color == ct && sourcesUnchanged(*q) && covers(*q, slot, m, ctx.view);
    if (!fresh) {
        if (!worthAnImage(ctx, slot)) return false;
        slot.quiet.reset();  // its bytes back before a new one is counted
        slot.quiet = make(ctx, node, m, ct);
        if (!slot.quiet) return false;
    }
    slot.quietFrame = now;
    slot.lastDrawn = now;
    slot.quiet->usedAt = now;
    return true;
}

bool drawQuiet(RenderContext& ctx, const Node& node, const Matrix& m)
{
    if (!ctx.frameTile) return false;
    const Node::RenderCache* slot = node.renderCache();
    if (!slot || slot->quietFrame != frameSerial() || !slot->quiet) return false;
    const QuietImage& q = *slot->quiet;
    const double dx = std::round(m.tx - q.matrix.tx), dy = std::round(m.ty - q.matrix.ty);
    CairoSave save(ctx.cr);
    cairo_identity_matrix(ctx.cr);
    cairo_set_source_surface(ctx.cr, q.image->cairoSurface(), q.x + dx, q.y + dy);
    cairo_pattern_set_filter(cairo_get_source(ctx.cr), CAIRO_FILTER_NEAREST);
    cairo_paint(ctx.cr);
    return true;
}

}  // namespace stage::render
