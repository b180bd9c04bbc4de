// Masks (see Masks.h). The coverage is made over the part of the target the mask can reach
// (its bounds where it sits, inside the current clip), then the maskee's paint, pushed as a
// group, is painted through it. The mask is placed with its own concatenated transform,
// wherever it lives in the tree.
#include "stage/render/Masks.h"

#include <algorithm>
#include <cmath>

#include "stage/Node.h"
#include "stage/Surface.h"
#include "stage/render/Group.h"

namespace stage::render {

bool usesBitmapMask(const Node& node)
{
    const Node* mask = node.mask();
    return mask && node.cacheAsBitmap() && mask->cacheAsBitmap();
}

MaskScope::MaskScope(RenderContext& ctx, const Node& node) : m_cr(ctx.cr)
{
    const Node* mask = node.mask();
    if (!mask) return;
    const Matrix mm = targetMatrixOf(ctx, *mask);

    // The area to cover: the mask's bounds on the target, inside the clip, in whole pixels.
    double cx1, cy1, cx2, cy2;
    {
        CairoSave save(m_cr);
        cairo_identity_matrix(m_cr);
        cairo_clip_extents(m_cr, &cx1, &cy1, &cx2, &cy2);
    }
    Rect reach = mm.map(mask->localBounds());
    double x1 = std::max(cx1, std::floor(reach.x) - 1), y1 = std::max(cy1, std::floor(reach.y) - 1);
    double x2 = std::min(cx2, std::ceil(reach.right()) + 1), y2 = std::min(cy2, std::ceil(reach.bottom()) + 1);
    if (reach.isEmpty() || !(x2 > x1) || !(y2 > y1)) {
        m_empty = true;  // the mask covers nothing here, so the node shows nothing
        return;
    }
    m_x = int(std::floor(x1));
    m_y = int(std::floor(y1));
    const int w = int(std::ceil(x2)) - m_x, h = int(std::ceil(y2)) - m_y;
    const Matrix toCoverage = Matrix::translation(-m_x, -m_y);

    if (usesBitmapMask(node)) {
        // Per pixel: the mask's rendered image and its opacity.
        m_coverage.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
        CairoContextPtr cr(cairo_create(m_coverage.get()));
        Matrix imageToTarget;
        if (auto image = groupImage(ctx, *mask, mm, &imageToTarget)) {
            setCairoMatrix(cr.get(), toCoverage * imageToTarget);
            cairo_set_source_surface(cr.get(), image->cairoSurface(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
            cairo_paint_with_alpha(cr.get(), std::clamp(mask->alpha(), 0.0, 1.0));
        }
    } else {
        // Vector: where the mask's fills are, anti-aliased, each fill opaque.
        m_coverage.reset(cairo_image_surface_create(CAIRO_FORMAT_A8, w, h));
        CairoContextPtr cr(cairo_create(m_coverage.get()));
        cairo_set_source_rgba(cr.get(), 0, 0, 0, 1);
        addMaskGeometry(cr.get(), *mask, toCoverage * mm);
    }
    cairo_surface_flush(m_coverage.get());

    m_save.emplace(m_cr);
    cairo_identity_matrix(m_cr);
    cairo_rectangle(m_cr, m_x, m_y, w, h);
    cairo_clip(m_cr);
    m_group.emplace(m_cr);
}

void MaskScope::close()
{
    if (!m_group) return;
    m_group->popToSource();
    cairo_identity_matrix(m_cr);
    cairo_mask_surface(m_cr, m_coverage.get(), m_x, m_y);
    m_group.reset();
    m_save.reset();
}

}  // namespace stage::render
