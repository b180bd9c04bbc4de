// RAII for Cairo: every cairo_save meets its cairo_restore in a destructor, and every context,
// surface and pattern is owned by a unique_ptr with the matching destroy call. Guards live on
// the stack only and restore exactly once. Peers: Renderer.cpp and the per-kind render files.
#pragma once

#include <cairo.h>

#include <memory>

namespace stage::render {

struct CairoContextDeleter { void operator()(cairo_t* cr) const { cairo_destroy(cr); } };
struct CairoSurfaceDeleter { void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); } };
struct CairoPatternDeleter { void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); } };

using CairoContextPtr = std::unique_ptr<cairo_t, CairoContextDeleter>;
using CairoSurfacePtr = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;
using CairoPatternPtr = std::unique_ptr<cairo_pattern_t, CairoPatternDeleter>;

class CairoSave {
public:
    explicit CairoSave(cairo_t* cr) : m_cr(cr) { cairo_save(cr); }
    ~CairoSave() { cairo_restore(m_cr); }
    CairoSave(const CairoSave&) = delete;
    CairoSave& operator=(const CairoSave&) = delete;

private:
    cairo_t* m_cr;
};

// A pushed group that is popped exactly once: by popToSource() (the caller then paints or
// masks with it) or, if that never ran, by the destructor, which throws the group away.
class CairoGroup {
public:
    explicit CairoGroup(cairo_t* cr) : m_cr(cr) { cairo_push_group(cr); }
    ~CairoGroup()
    {
        if (m_open) cairo_pattern_destroy(cairo_pop_group(m_cr));
    }
    void popToSource()
    {
        if (!m_open) return;
        m_open = false;
        cairo_pop_group_to_source(m_cr);
    }
    CairoGroup(const CairoGroup&) = delete;
    CairoGroup& operator=(const CairoGroup&) = delete;

private:
    cairo_t* m_cr;
    bool m_open = true;
};

}  // namespace stage::render
