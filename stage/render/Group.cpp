// Offscreen groups (see Group.h). The group surface holds the node's content in node space
// scaled by its device scale (the concatenated scale, without rotation) and grown by what the
// filters spread; compositing maps it back with the rest of the node's matrix. A cached
// node's surface survives moves and rotations: only a stale cache (something inside changed)
// or a new device scale renders it again.
#include "stage/render/Group.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <variant>

#include "stage/Container.h"
#include "stage/Surface.h"
#include "stage/detail/RenderCache.h"
#include "stage/render/CairoGuards.h"
#include "stage/render/ColourPaint.h"
#include "stage/render/FilterPasses.h"
#include "stage/render/FilterPixels.h"
#include "stage/render/Masks.h"
#include "stage/render/QuietLayers.h"

namespace stage::render {

namespace {

// A group image beyond these is rendered at a lower scale instead (softer, but whole and of
// bounded memory): a side Cairo accepts, and 16 M pixels (64 MB).
constexpr double kMaxGroupSide = 16384;
constexpr double kMaxGroupPixels = 4096.0 * 4096.0;

// Where a group image sits: pixel (0, 0) at (x, y) of node space scaled by (sx, sy), the
// scale it is rendered at (the device scale, unless that would be too big).
struct Placement {
    double sx = 0, sy = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

bool sameScale(double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(a)); }

bool deviceScale(const Matrix& m, double& sx, double& sy)
{
    sx = std::hypot(m.a, m.b);
    sy = std::hypot(m.c, m.d);
    return std::isfinite(sx) && std::isfinite(sy) && sx > 1e-9 && sy > 1e-9;
}

bool placeAt(const Rect& b, const Node& node, double sx, double sy, Placement& p)
{
    Margin margin = filterMargin(node.filters(), sx, sy);
    // One spare pixel on each side for anti-aliased edges.
    double left = std::floor(b.x * sx) - margin.x - 1, top = std::floor(b.y * sy) - margin.y - 1;
    double right = std::ceil(b.right() * sx) + margin.x + 1, bottom = std::ceil(b.bottom() * sy) + margin.y + 1;
    if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(top) || !std::isfinite(bottom)) return false;
    if (std::abs(left) > 1e9 || std::abs(top) > 1e9) return false;  // nowhere a display can show
    p = Placement{sx, sy, int(left), int(top), int(std::min(right - left, kMaxGroupSide)),
                  int(std::min(bottom - top, kMaxGroupSide))};
    return p.width > 0 && p.height > 0;
}

// A group that holds nothing but bitmaps has no more detail than their pixels: it is made at
// no more pixels a unit than its finest bitmap has (a lit copy's glow on a big phone is made
// at the copy's own size, not three times it). Gives the most pixels a node unit its content
// holds along x and y, or none when anything in it is drawn from vectors or is a group itself.
bool bitmapDetail(const Node& node, const Matrix& toNode, double& perUnitX, double& perUnitY)
{
    if (!node.visible()) return true;
    if (node.kind() == NodeKind::Bitmap) {
        const double ux = std::hypot(toNode.a, toNode.b), uy = std::hypot(toNode.c, toNode.d);
        if (!(ux > 1e-9) || !(uy > 1e-9)) return true;  // shows nothing
        perUnitX = std::max(perUnitX, 1 / ux);
        perUnitY = std::max(perUnitY, 1 / uy);
        return true;
    }
    const auto* c = dynamic_cast<const Container*>(&node);
    if (!c) return false;  // a shape or text
    for (const auto& child : c->children()) {
        if (!child->visible() || child->isMask()) continue;
        if (!child->filters().empty() || child->mask()) return false;
        // A cached bitmap is its bitmap's pixels; any other group inside is made at its own scale.
        if (needsGroup(*child) && child->kind() != NodeKind::Bitmap) return false;
        if (!bitmapDetail(*child, toNode * child->matrix(), perUnitX, perUnitY)) return false;
    }
    return true;
}

// Places an image of the node-space rectangle `b` (the node's bounds, or the part of them its
// view needs) with room for the node's filters, at the device scale or the detail of its
// bitmaps, whichever is less.
bool place(const Rect& b, const Node& node, double sx, double sy, Placement& p)
{
    if (b.isEmpty() || !std::isfinite(b.x) || !std::isfinite(b.right())) return false;
    double detailX = 0, detailY = 0;
    if (bitmapDetail(node, Matrix{}, detailX, detailY) && detailX > 0 && detailY > 0) {
        sx = std::min(sx, detailX);
        sy = std::min(sy, detailY);
    }
    if (!placeAt(b, node, sx, sy, p)) return false;
    const double w = b.width * sx, h = b.height * sy;
    const double k = std::min({1.0, kMaxGroupSide / 2 / std::max(w, 1.0), kMaxGroupSide / 2 / std::max(h, 1.0),
                               std::sqrt(kMaxGroupPixels / std::max(w * h, 1.0))});
    if (k < 1) return placeAt(b, node, sx * k, sy * k, p);
    return true;
}

// An image of a node is cut to its view only when whole it would be this many views' worth of
// pixels: a node about the view's size (a dragged character) keeps all of itself, so moving it
// never makes its image again, and a backdrop or strip far bigger keeps only what shows.
constexpr double kCutPastViews = 2;

// The part of node space that can show on the view under `m`, grown by what the filters
// spread (a glow just inside the view takes from just outside it); none without a view, or
// when the node is not big enough to be worth cutting.
std::optional<Rect> neededArea(const Node& node, const Matrix& m, const Rect& view, double sx, double sy)
{
    if (view.isEmpty()) return std::nullopt;
    const Node::RenderCache* slot = node.renderCache();
    const Rect whole = slot && !slot->fullArea.isEmpty() ? slot->fullArea : node.localBounds();
    if (whole.width * sx * whole.height * sy <= kCutPastViews * view.width * view.height) return std::nullopt;
    auto inverse = m.inverted();
    if (!inverse) return std::nullopt;
    const Margin spread = filterMargin(node.filters(), sx, sy);
    const Rect v = inverse->map(view);
    const double gx = (spread.x + 2) / sx, gy = (spread.y + 2) / sy;
    return Rect{v.x - gx, v.y - gy, v.width + 2 * gx, v.height + 2 * gy};
}

// Beyond what the view needs, a kept image covers this much more (in target pixels: 64, or a
// sixteenth of the view), so a node moving along the view's edge keeps its image.
Rect withSlack(const Rect& needed, const Rect& view, double sx, double sy)
{
    const double px = std::max(64.0, view.width / 16), py = std::max(64.0, view.height / 16);
    return {needed.x - px / sx, needed.y - py / sy, needed.width + 2 * px / sx, needed.height + 2 * py / sy};
}

bool serves(const Node::RenderCache& cache, const std::optional<Rect>& needed)
{
    return !needed || cache.coveredArea.containsRect(cache.fullArea.intersected(*needed));
}

bool placeNode(const Node& node, double sx, double sy, Placement& p)
{
    return place(node.localBounds(), node, sx, sy, p);
}

using Sources = std::vector<std::pair<std::weak_ptr<const Surface>, uint64_t>>;

std::shared_ptr<Surface> renderGroup(const RenderContext& ctx, const Node& node, const Placement& p, Sources* sources)
{
    auto surface = Surface::create(p.width, p.height);
    {
        CairoContextPtr cr(cairo_create(surface->cairoSurface()));
        RenderContext sub;
        sub.cr = cr.get();
        sub.ownRoot = &node;
        sub.base = Matrix{p.sx, 0, 0, p.sy, double(-p.x), double(-p.y)};
        sub.capture = ctx.capture;
        sub.fresh = ctx.fresh;
        sub.treeImagesOnly = ctx.treeImagesOnly;
        sub.view = Rect{0, 0, double(p.width), double(p.height)};
        sub.sources = sources;
        // Identity colour at the node: the group is composited with the node's transform.
        paintNode(sub, node, sub.base, ColorTransform{});
    }
    applyFilters(surface->cairoSurface(), node.filters(), p.sx, p.sy);
    surface->markChanged();
    return surface;
}

// A capture at another scale must not replace the display's cache.
bool mayKeep(const RenderContext& ctx, const Node& node, double sx, double sy)
{
    if (!ctx.capture) return true;
    double dx, dy;
    return deviceScale(displayMatrixOf(node), dx, dy) && sameScale(dx, sx) && sameScale(dy, sy);
}

bool sourcesUnchanged(const Sources& sources)
{
    for (const auto& [surface, generation] : sources) {
        auto alive = surface.lock();
        if (!alive || alive->generation() != generation) return false;
    }
    return true;
}

// An outer cache being built shows this one, so it depends on the same surfaces.
void passSourcesOn(const RenderContext& ctx, const Sources& sources)
{
    if (ctx.sources) ctx.sources->insert(ctx.sources->end(), sources.begin(), sources.end());
}

// A kept image holds only the box of its pixels that are not transparent (see visibleBox): a
// figure in a big group, or a glow round one, then costs its own size in memory and in each
// composite. Worth it when a fifth or more of the image goes.
void trimToContent(std::shared_ptr<Surface>& image, Placement& p)
{
    const PixelRect box = visibleBox(*image);
    if (box.width <= 0 || box.height <= 0) {
        image = Surface::create(1, 1);
        p.width = p.height = 1;
        return;
    }
    if (double(box.width) * box.height > 0.8 * double(p.width) * p.height) return;
    image = cropped(*image, box);
    p.x += box.x;
    p.y += box.y;
    p.width = box.width;
    p.height = box.height;
}

// The changes inside a kept group are in its new image: the nodes inside are acknowledged as
// a frame acknowledges what it drew (a kept group inside keeps its own flag for its own image).
void acknowledgeInside(const Node& node)
{
    const auto* c = dynamic_cast<const Container*>(&node);
    if (!c) return;
    for (const auto& child : c->children()) {
        if (keepsGroup(*child)) continue;
        if (Node::RenderCache* slot = child->renderCache()) slot->stale = false;
        acknowledgeInside(*child);
    }
}

uint64_t g_frameSerial = 0;  // on the render thread only

// A kept image no frame has used for this many frames is let go (two seconds of ticks).
constexpr uint64_t kUnusedFrames = 48;

void release(const Node& node, uint64_t before)
{
    if (Node::RenderCache* slot = node.renderCache(); slot && slot->lastDrawn < before) {
        if (slot->surface) {
            slot->surface.reset();
            slot->sources.clear();
            slot->stale = true;  // made again when it is next drawn
        }
        slot->quiet.reset();
    }
    if (auto* c = dynamic_cast<const Container*>(&node))
        for (const auto& child : c->children()) release(*child, before);
}

}  // namespace

PixelRect visibleBox(const Surface& image)
{
    cairo_surface_t* from = image.cairoSurface();
    cairo_surface_flush(from);
    Pixels px{cairo_image_surface_get_data(from), image.width(), image.height(), image.stride()};
    const PixelBox box = contentBox(px).grown(2, 2).within(wholeImage(px));
    if (box.empty()) return {};
    return {box.x0, box.y0, box.width(), box.height()};
}

std::shared_ptr<Surface> cropped(const Surface& image, const PixelRect& box)
{
    auto out = Surface::create(box.width, box.height);
    unsigned char* dst = cairo_image_surface_get_data(out->cairoSurface());
    const int dstStride = out->stride();
    const unsigned char* src = image.data();
    for (int y = 0; y < box.height; ++y)
        std::memcpy(dst + size_t(y) * dstStride, src + size_t(box.y + y) * image.stride() + size_t(box.x) * 4,
                    size_t(box.width) * 4);
    out->markChanged();
    return out;
}

uint64_t frameSerial() { return g_frameSerial; }
void nextFrameSerial() { ++g_frameSerial; }

void releaseUnusedImages(const Node& root)
{
    if (g_frameSerial > kUnusedFrames) release(root, g_frameSerial - kUnusedFrames);
}

Rect groupArea(const Node& node, double sx, double sy)
{
    Placement p;
    if (!placeNode(node, sx, sy, p)) return {};
    return Rect{p.x / p.sx, p.y / p.sy, p.width / p.sx, p.height / p.sy};
}

namespace {

// The filters as one colour transform, when they are colour matrices of that kind (see
// contentColor) on a node whose own transform keeps alpha; none otherwise.
std::optional<ColorTransform> foldedFilters(const Node& node)
{
    const ColorTransform& own = node.colorTransform();
    if (node.filters().empty() || own.alphaMultiplier != 1 || own.alphaOffset != 0) return std::nullopt;
    ColorTransform folded;
    for (const Filter& f : node.filters()) {
        const auto* cm = std::get_if<ColorMatrixFilter>(&f);
        if (!cm) return std::nullopt;
        const auto& m = cm->matrix;
        // Rows r, g, b, a of five: only the diagonal and the offsets, and alpha untouched.
        const bool diagonal = m[1] == 0 && m[2] == 0 && m[3] == 0 && m[5] == 0 && m[7] == 0 && m[8] == 0 &&
                              m[10] == 0 && m[11] == 0 && m[13] == 0 && m[15] == 0 && m[16] == 0 && m[17] == 0 &&
                              m[18] == 1 && m[19] == 0;
        if (!diagonal) return std::nullopt;
        ColorTransform step;
        step.redMultiplier = m[0];
        step.greenMultiplier = m[6];
        step.blueMultiplier = m[12];
        step.redOffset = m[4];
        step.greenOffset = m[9];
        step.blueOffset = m[14];
        folded = step * folded;  // each filter works on what the ones before it gave
    }
    return folded;
}

}  // namespace

bool needsGroup(const Node& node)
{
    return node.cacheAsBitmap() || usesBitmapMask(node) || (!node.filters().empty() && !foldedFilters(node));
}

bool keepsGroup(const Node& node) { return node.cacheAsBitmap() || (!node.filters().empty() && !foldedFilters(node)); }

ColorTransform contentColor(const Node& node, const ColorTransform& ct)
{
    if (node.filters().empty() || needsGroup(node)) return ct;
    const std::optional<ColorTransform> folded = foldedFilters(node);
    return folded ? ct * *folded : ct;
}

bool keptImageServes(const Node& node, const Matrix& m, const Rect& view)
{
    const Node::RenderCache* cache = node.renderCache();
    double sx, sy;
    if (!cache || cache->stale || !cache->surface || !deviceScale(m, sx, sy)) return false;
    return sameScale(cache->scaleX, sx) && sameScale(cache->scaleY, sy) && serves(*cache, neededArea(node, m, view, sx, sy));
}

std::shared_ptr<Surface> groupImage(RenderContext& ctx, const Node& node, const Matrix& m, Matrix* toTarget)
{
    double sx, sy;
    if (!deviceScale(m, sx, sy)) return nullptr;
    Placement p;
    std::shared_ptr<Surface> image;
    if (keepsGroup(node) && !ctx.fresh && (node.cacheAsBitmap() || !ctx.treeImagesOnly)) {
        Node::RenderCache& cache = node.renderSlot();
        const std::optional<Rect> needed = neededArea(node, m, ctx.view, sx, sy);
        if (!cache.stale && sameScale(cache.scaleX, sx) && sameScale(cache.scaleY, sy) && sourcesUnchanged(cache.sources) &&
            serves(cache, needed)) {
            // Fresh: only read, as the tiles on other threads do.
            if (!cache.surface) return nullptr;  // fresh and empty: nothing shows at this scale
            image = cache.surface;
            passSourcesOn(ctx, cache.sources);
            p = Placement{cache.renderScaleX, cache.renderScaleY, cache.originX, cache.originY, image->width(), image->height()};
        } else {
            // The image covers the node's bounds, or of them what the view needs (and a slack).
            const Rect bounds = node.localBounds();
            const Rect covered = needed ? bounds.intersected(withSlack(*needed, ctx.view, sx, sy)) : bounds;
            if (!place(covered, node, sx, sy, p)) {
                // Nothing to show (here, or at all): an empty but fresh cache, so an unchanged
                // node costs nothing, made again when more of it comes into view.
                if (mayKeep(ctx, node, sx, sy)) {
                    cache.surface.reset();
                    cache.sources.clear();
                    cache.stale = false;
                    cache.scaleX = sx;
                    cache.scaleY = sy;
                    cache.area = Rect{};
                    cache.fullArea = bounds;
                    cache.coveredArea = needed ? withSlack(*needed, ctx.view, sx, sy) : bounds;
                    cache.lastDrawn = g_frameSerial;
                }
                return nullptr;
            }
            Sources sources;
            image = renderGroup(ctx, node, p, &sources);
            passSourcesOn(ctx, sources);
            if (mayKeep(ctx, node, sx, sy)) {
                cache.fullArea = bounds;
                cache.coveredArea = needed ? withSlack(*needed, ctx.view, sx, sy) : bounds;
                trimToContent(image, p);
                acknowledgeInside(node);
                cache.lastDrawn = g_frameSerial;
                cache.sources = std::move(sources);
                cache.surface = image;
                cache.area = Rect{p.x / p.sx, p.y / p.sy, p.width / p.sx, p.height / p.sy};
                cache.renderScaleX = p.sx;
                cache.renderScaleY = p.sy;
                cache.scaleX = sx;
                cache.scaleY = sy;
                cache.originX = p.x;
                cache.originY = p.y;
                cache.stale = false;
                ++cache.builds;
            }
        }
    } else {
        if (!placeNode(node, sx, sy, p)) return nullptr;
        image = renderGroup(ctx, node, p, ctx.sources);
    }
    *toTarget = m * Matrix{1 / p.sx, 0, 0, 1 / p.sy, 0, 0} * Matrix::translation(p.x, p.y);
    return image;
}

void compositeGroup(RenderContext& ctx, const Node& node, const Matrix& m, const ColorTransform& ct)
{
    Matrix toTarget;
    std::shared_ptr<Surface> image = groupImage(ctx, node, m, &toTarget);
    if (!image) return;
    const bool alphaOnly = isAlphaOnly(ct);
    std::shared_ptr<const Surface> shown = alphaOnly ? image : transformedImage(image, ct);
    // Shown at the scale it was rendered at and unrotated, the image is placed on whole pixels
    // (at most half a pixel off) and copied, so a cached picture stays as crisp as its vectors
    // wherever it is moved; anything else resamples smoothly.
    auto near = [](double v, double to) { return std::abs(v - to) < 1e-9; };
    const bool wholePixels = near(toTarget.a, 1) && near(toTarget.b, 0) && near(toTarget.c, 0) && near(toTarget.d, 1);
    // Halves round up, the same way wherever the image starts: std::round would send -27.5 down
    // and 63.5 up, so where a picture lands would hang on where its image begins (a trimmed
    // image begins elsewhere than the whole one).
    if (wholePixels) toTarget = Matrix::translation(std::floor(toTarget.tx + 0.5), std::floor(toTarget.ty + 0.5));
    CairoSave save(ctx.cr);
    setCairoMatrix(ctx.cr, toTarget);
    cairo_set_source_surface(ctx.cr, shown->cairoSurface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(ctx.cr), wholePixels ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_rectangle(ctx.cr, 0, 0, shown->width(), shown->height());
    cairo_clip(ctx.cr);
    if (alphaOnly)
        cairo_paint_with_alpha(ctx.cr, std::max(0.0, ct.alphaMultiplier));
    else
        cairo_paint(ctx.cr);
}

}  // namespace stage::render
