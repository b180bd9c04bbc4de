// The renderer's entry points and its one base routine. drawNode() applies the rules every
// kind shares, in one order: not visible -> nothing; a mask -> nothing (masks only clip);
// concatenate matrix and colour; no alpha left -> nothing; then group (filters, bitmap cache,
// bitmap mask), mask, matrix, paint, unmask. Hit testing is a separate walk (stage-side), which
// is how an opacity-0 node is skipped here yet still found under the pointer.
#include "stage/render/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <functional>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "stage/Assert.h"
#include "stage/Bitmap.h"
#include "stage/Container.h"
#include "stage/Shape.h"
#include "stage/detail/RenderCache.h"
#include "stage/Surface.h"
#include "stage/Text.h"
#include "stage/render/CairoGuards.h"
#include "stage/render/Damage.h"
#include "stage/render/Group.h"
#include "stage/render/Masks.h"
#include "stage/render/QuietLayers.h"
#include "stage/render/RenderContext.h"
#include "stage/render/Tiles.h"

namespace stage::render {

bool alphaGone(const ColorTransform& ct)
{
    // Alpha out = a * multiplier + offset for a in 0..255: its largest value is at an end.
    double largest = std::max(ct.alphaOffset, 255.0 * ct.alphaMultiplier + ct.alphaOffset);
    return largest <= 0;
}

void paintNode(RenderContext& ctx, const Node& node, const Matrix& m, const ColorTransform& ct)
{
    switch (node.kind()) {
    case NodeKind::Shape: drawShape(ctx.cr, static_cast<const Shape&>(node), m, ct); break;
    case NodeKind::Bitmap: {
        const auto& bitmap = static_cast<const Bitmap&>(node);
        if (ctx.sources && bitmap.surface()) ctx.sources->emplace_back(bitmap.surface(), bitmap.surface()->generation());
        drawBitmap(ctx.cr, bitmap, m, ct);
        break;
    }
    case NodeKind::Text: drawText(ctx.cr, static_cast<const Text&>(node), m, ct); break;
    case NodeKind::Container:
    case NodeKind::Clip: drawContainer(ctx, static_cast<const Container&>(node), m, ct); break;
    }
}

void drawNode(RenderContext& ctx, const Node& node, const Matrix& parent, const ColorTransform& parentColor)
{
    if (!node.visible()) return;
    if (node.isMask()) return;  // a mask clips its maskee and is never drawn as content
    const ColorTransform ct = parentColor * node.colorTransform();
    if (alphaGone(ct)) return;
    const Matrix m = parent * node.matrix();
    if (ctx.cull && !ctx.cull->intersects(node)) return;  // a partial frame: untouched here

    if (ctx.preparing) {
        prepareNode(ctx, node, m, ct);
        return;
    }

    if (drawQuiet(ctx, node, m)) return;  // a still container, from its image

    MaskScope mask(ctx, node);
    if (mask.empty()) return;
    if (needsGroup(node))
        compositeGroup(ctx, node, m, ct);
    else
        paintNode(ctx, node, m, contentColor(node, ct));
    mask.close();
}

// The prepare pass (RenderContext::preparing): what drawNode would show, made but not painted.
void prepareNode(RenderContext& ctx, const Node& node, const Matrix& m, const ColorTransform& ct)
{
    Matrix unused;
    if (const Node* mask = node.mask()) {
        if (usesBitmapMask(node))
            (void)groupImage(ctx, *mask, targetMatrixOf(ctx, *mask), &unused);
        else
            prepareMaskGeometry(*mask);
    }
    if (needsGroup(node)) {
        (void)groupImage(ctx, node, m, &unused);  // its inside is in the image
        return;
    }
    if (prepareQuiet(ctx, node, m, ct)) return;  // drawn from its quiet image, made by now
    if (auto* c = dynamic_cast<const Container*>(&node))
        for (const auto& child : c->children()) drawNode(ctx, *child, m, contentColor(node, ct));
}

Matrix targetMatrixOf(const RenderContext& ctx, const Node& node)
{
    if (!ctx.ownRoot) return ctx.base * node.concatenatedMatrix();
    // Inside the subtree: the chain of matrices up to (not including) the subtree's root.
    if (ctx.ownRoot->isAncestorOf(node)) {
        Matrix chain;
        for (const Node* n = &node; n != ctx.ownRoot; n = n->parent()) chain = n->matrix() * chain;
        return ctx.base * chain;
    }
    // Elsewhere in the tree: through display space.
    if (auto inv = ctx.ownRoot->concatenatedMatrix().inverted()) return ctx.base * *inv * node.concatenatedMatrix();
    return ctx.base * node.concatenatedMatrix();
}

Matrix displayMatrixOf(const Node& node)
{
    const Node* top = &node;
    while (top->parent()) top = top->parent();
    const auto* slot = top->renderCache();
    const double density = slot && slot->frame ? slot->frame->density : 1;
    return Matrix::scaling(density, density) * node.concatenatedMatrix();
}

namespace {

void checkStatus(cairo_t* cr)
{
#ifndef NDEBUG
    // Once per pass: a Cairo error turns every later call into a no-op, so catch it here.
    STAGE_ASSERT(cairo_status(cr) == CAIRO_STATUS_SUCCESS, cairo_status_to_string(cairo_status(cr)));
#else
    (void)cr;
#endif
}

}  // namespace

namespace {

// Whole pixels of the target, from damage rectangles (already whole and inside it).
std::vector<PixelRect> pixelRects(const std::vector<Rect>& rects)
{
    std::vector<PixelRect> out;
    for (const Rect& r : rects)
        out.push_back({int(std::lround(r.x)), int(std::lround(r.y)), int(std::lround(r.width)), int(std::lround(r.height))});
    return out;
}

// How far past a tile its scratch surface reaches: Cairo cuts what it draws at a surface's
// edge (or a clip's), and the pixels along the cut come out several levels off where
// translucent layers stack. Drawn with this much room and copied back without it, a tile's
// pixels are the whole frame's up to a level or two (Cairo rounds curves a little
// differently at another origin): the rounding GameFramesTest and DamageTest allow.
constexpr int kTileMargin = 4;

// Clears one tile to the display's opaque white and draws the tree over it. A tile that is the
// whole target is drawn straight onto it; any other is drawn on a scratch surface (one per
// thread, reused) over the tile and a margin round it, and its own pixels copied in.
void drawTile(const Container& root, Surface& target, const Matrix& base, const PixelRect& tile, const RecordedBounds& bounds)
{
    const bool whole = tile.x == 0 && tile.y == 0 && tile.width == target.width() && tile.height == target.height();
    PixelRect area = tile;
    CairoSurfacePtr scratch;
    thread_local std::vector<unsigned char> scratchPixels;
    if (!whole) {
        const int x0 = std::max(0, tile.x - kTileMargin), y0 = std::max(0, tile.y - kTileMargin);
        const int x1 = std::min(target.width(), tile.x + tile.width + kTileMargin);
        const int y1 = std::min(target.height(), tile.y + tile.height + kTileMargin);
        area = {x0, y0, x1 - x0, y1 - y0};
        const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, area.width);
        scratchPixels.resize(std::max(scratchPixels.size(), size_t(stride) * area.height));
        scratch.reset(cairo_image_surface_create_for_data(scratchPixels.data(), CAIRO_FORMAT_ARGB32, area.width,
                                                          area.height, stride));
        cairo_surface_set_device_offset(scratch.get(), -area.x, -area.y);
    }
    CairoContextPtr cr(cairo_create(whole ? target.cairoSurface() : scratch.get()));
    DamageClip clip{{Rect{double(area.x), double(area.y), double(area.width), double(area.height)}}, &bounds};
    RenderContext ctx;
    ctx.cr = cr.get();
    ctx.base = base;
    ctx.view = Rect{0, 0, double(target.width()), double(target.height())};
    ctx.cull = &clip;
    ctx.frameTile = true;
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_OVER);
    // The root is drawn like any node, its parent's transform being the density's scale.
    drawNode(ctx, root, base, ColorTransform{});
    checkStatus(cr.get());
    cr.reset();
    if (whole) return;
    cairo_surface_flush(scratch.get());
    const int from = cairo_image_surface_get_stride(scratch.get());
    unsigned char* frame = cairo_image_surface_get_data(target.cairoSurface());
    for (int y = tile.y; y < tile.y + tile.height; ++y)
        std::memcpy(frame + size_t(y) * target.stride() + size_t(tile.x) * 4,
                    scratchPixels.data() + size_t(y - area.y) * from + size_t(tile.x - area.x) * 4, size_t(tile.width) * 4);
}

}  // namespace

void renderFrame(const Container& root, Surface& target, double density, int threads)
{
    // What changed since the last frame on this target; a frame that changed nothing draws
    // nothing, and a small change redraws only around itself (see Damage.h).
    auto& memory = root.renderSlot().frame;
    if (!memory) memory = std::make_shared<FrameMemory>();
    nextFrameSerial();
    // The display's points onto the target's pixels.
    const Matrix base = Matrix::scaling(density, density);
    std::vector<const Node*> walked;
    std::vector<DamageRecord> records =
        recordFrame(root, base, Rect{0, 0, double(target.width()), double(target.height())}, walked);
    std::optional<std::vector<Rect>> damage;
    const bool sameTarget = memory->target == &target && memory->targetGeneration == target.generation() &&
                            memory->width == target.width() && memory->height == target.height() &&
                            memory->density == density;
    memory->density = density;  // captures made from now on compare their scale with it
    if (sameTarget) damage = damageBetween(memory->records, records);

    std::vector<Rect> rects;
    double area = 0;
    const Rect frame{0, 0, double(target.width()), double(target.height())};
    if (damage) {
        for (const Rect& r : *damage) {
            double l = std::max(r.x, frame.x), t = std::max(r.y, frame.y);
            double w = std::min(r.right(), frame.right()) - l, h = std::min(r.bottom(), frame.bottom()) - t;
            if (w > 0 && h > 0) {
                rects.push_back(Rect{l, t, w, h});
                area += w * h;
            }
        }
        // Past half the frame, redrawing pieces costs more than it saves.
        if (area > 0.5 * frame.width * frame.height) damage.reset();
    }
    if (!damage) rects = {frame};
    memory->lastDamagedArea = damage ? area : -1;
    memory->lastDamage = damage ? rects : std::vector<Rect>{};

    if (!rects.empty()) {
        const RecordedBounds bounds = boundsOf(records);
        // First, on this thread, everything the tiles will show (margins included) is made;
        // then the tiles draw.
        DamageClip everywhere{{}, &bounds};
        for (const Rect& r : rects) {
            const double l = std::max(0.0, r.x - kTileMargin), t = std::max(0.0, r.y - kTileMargin);
            everywhere.rects.push_back({l, t, std::min(frame.right(), r.right() + kTileMargin) - l,
                                        std::min(frame.bottom(), r.bottom() + kTileMargin) - t});
        }
        RenderContext prepare;
        prepare.base = base;
        prepare.view = frame;
        prepare.cull = &everywhere;
        prepare.preparing = true;
        drawNode(prepare, root, base, ColorTransform{});
        const std::vector<PixelRect> tiles = cutIntoTiles(pixelRects(rects), threads);
        cairo_surface_flush(target.cairoSurface());
        runTiles(int(tiles.size()), threads, [&](int i) { drawTile(root, target, base, tiles[size_t(i)], bounds); });
        target.markChanged();
    }
    noteBuilds(records, frame);
    acknowledgeChanges(walked);
    if (frameSerial() % 16 == 0) releaseUnusedImages(root);
    memory->records = std::move(records);
    memory->target = &target;
    memory->targetGeneration = target.generation();
    memory->width = target.width();
    memory->height = target.height();
}

namespace {

// Clears the target to the display's white and draws the tree over it as `how` says.
void drawAll(const Container& root, Surface& target, double density, const std::function<void(RenderContext&)>& how)
{
    CairoContextPtr cr(cairo_create(target.cairoSurface()));
    RenderContext ctx;
    ctx.cr = cr.get();
    ctx.base = Matrix::scaling(density, density);
    ctx.view = Rect{0, 0, double(target.width()), double(target.height())};
    how(ctx);
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_OVER);
    drawNode(ctx, root, ctx.base, ColorTransform{});
    checkStatus(cr.get());
    cr.reset();
    target.markChanged();
}

}  // namespace

void drawFresh(const Container& root, Surface& target, double density)
{
    drawAll(root, target, density, [](RenderContext& ctx) { ctx.fresh = true; });
}

void drawWhole(const Container& root, Surface& target, double density)
{
    drawAll(root, target, density, [](RenderContext& ctx) { ctx.treeImagesOnly = true; });
}

void drawSubtree(const Node& node, Surface& target, const Matrix& matrix)
{
    CairoContextPtr cr(cairo_create(target.cairoSurface()));
    RenderContext ctx;
    ctx.cr = cr.get();
    ctx.ownRoot = &node;
    ctx.base = matrix;
    ctx.view = Rect{0, 0, double(target.width()), double(target.height())};
    ctx.capture = true;
    // Own coordinates: the node's own transform, colour transform and visibility are not
    // applied (nor its own filters and mask, which belong to how it sits in its parent); its
    // descendants go through drawNode with all their rules.
    paintNode(ctx, node, matrix, ColorTransform{});
    checkStatus(cr.get());
    cr.reset();
    target.markChanged();
}

}  // namespace stage::render
