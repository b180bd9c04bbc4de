// Masks: a node with a mask is drawn through the mask's coverage. A vector mask covers where
// the mask's fills are (anti-aliased); when mask and maskee both cache as bitmaps the mask's
// rendered opacity is used per pixel. Peers: Renderer.cpp, Group.h.
#pragma once

#include <optional>

#include "stage/render/CairoGuards.h"
#include "stage/render/RenderContext.h"

namespace stage::render {

// Opened before the node paints, closed after. While open the node paints into a group;
// close() paints that group through the mask's coverage. `empty()` says the mask covers
// nothing on the target, so the node need not paint at all.
class MaskScope {
public:
    MaskScope(RenderContext& ctx, const Node& node);
    ~MaskScope() = default;  // closed early by a return: the group is dropped unpainted
    bool empty() const { return m_empty; }
    void close();
    MaskScope(const MaskScope&) = delete;
    MaskScope& operator=(const MaskScope&) = delete;

private:
    cairo_t* m_cr;
    bool m_empty = false;
    CairoSurfacePtr m_coverage;  // alpha of the mask over the area (m_x, m_y, w, h) of the target
    int m_x = 0, m_y = 0;
    // Declared in this order so the group is popped before the state is restored.
    std::optional<CairoSave> m_save;
    std::optional<CairoGroup> m_group;
};

// Mask and maskee both cache as bitmaps: the mask works per pixel by its rendered opacity.
bool usesBitmapMask(const Node& node);

}  // namespace stage::render
