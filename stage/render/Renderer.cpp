// The renderer's entry points and its one base routine. drawNode() applies the rules every
// kind shares, in one order: not visible -> nothing; a mask -> nothing (masks only clip);
// concatenate matrix and colour; no alpha left -> nothing; then group (filters, bitmap cache,
// bitmap mask), mask, matrix, paint, unmask. Hit testing is a separate walk (stage-side), which
// is how an opacity-0 node is skipped here yet still found under the pointer.
#include "stage/render/Renderer.h"

#include <cairo.h>

#include <algorithm>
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
#include "stage/render/RenderContext.h"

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

    MaskScope mask(ctx, node);
    if (mask.empty()) return;
    if (needsGroup(node))
        compositeGroup(ctx, node, m, ct);
    else
        paintNode(ctx, node, m, ct);
    mask.close();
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

void renderFrame(const Container& root, Surface& target, double density)
{
    // What changed since the last frame on this target; a frame that changed nothing draws
    // nothing, and a small change redraws only around itself (see Damage.h).
    auto& memory = root.renderSlot().frame;
    if (!memory) memory = std::make_shared<FrameMemory>();
    // The display's points onto the target's pixels.
    const Matrix base = Matrix::scaling(density, density);
    std::vector<const Node*> walked;
    std::vector<DamageRecord> records = recordFrame(root, base, walked);
    std::optional<std::vector<Rect>> damage;
    const bool sameTarget = memory->target == &target && memory->targetGeneration == target.generation() &&
                            memory->width == target.width() && memory->height == target.height() &&
                            memory->density == density;
    memory->density = density;  // captures made from now on compare their scale with it
    if (sameTarget) damage = damageBetween(memory->records, records);

    DamageClip clip;
    double area = 0;
    if (damage) {
        const Rect frame{0, 0, double(target.width()), double(target.height())};
        for (const Rect& r : *damage) {
            double l = std::max(r.x, frame.x), t = std::max(r.y, frame.y);
            double w = std::min(r.right(), frame.right()) - l, h = std::min(r.bottom(), frame.bottom()) - t;
            if (w > 0 && h > 0) {
                clip.rects.push_back(Rect{l, t, w, h});
                area += w * h;
            }
        }
        // Past half the frame, clipping costs more than it saves.
        if (area > 0.5 * frame.width * frame.height) damage.reset();
    }
    memory->lastDamagedArea = damage ? area : -1;
    memory->lastDamage = damage ? clip.rects : std::vector<Rect>{};

    if (!damage || !clip.rects.empty()) {
        CairoContextPtr cr(cairo_create(target.cairoSurface()));
        RenderContext ctx;
        ctx.cr = cr.get();
        ctx.base = base;
        if (damage) {
            for (const Rect& r : clip.rects) cairo_rectangle(cr.get(), r.x, r.y, r.width, r.height);
            cairo_clip(cr.get());
            for (const DamageRecord& r : records)
                if (!(r.key & 1)) clip.bounds.emplace(reinterpret_cast<const Node*>(r.key), r.bounds);
            ctx.cull = &clip;
        }
        // The display's background is opaque white.
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(cr.get(), 1, 1, 1);
        cairo_paint(cr.get());
        cairo_set_operator(cr.get(), CAIRO_OPERATOR_OVER);
        // The root is drawn like any node, its parent's transform being the density's scale.
        drawNode(ctx, root, base, ColorTransform{});
        checkStatus(cr.get());
        cr.reset();
        target.markChanged();
    }
    noteBuilds(records);
    acknowledgeChanges(walked);
    memory->records = std::move(records);
    memory->target = &target;
    memory->targetGeneration = target.generation();
    memory->width = target.width();
    memory->height = target.height();
}

void drawSubtree(const Node& node, Surface& target, const Matrix& matrix)
{
    CairoContextPtr cr(cairo_create(target.cairoSurface()));
    RenderContext ctx;
    ctx.cr = cr.get();
    ctx.ownRoot = &node;
    ctx.base = matrix;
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
