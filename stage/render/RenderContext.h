// What the render files share: the context of one render pass and the entry points of each
// file. Renderer.cpp holds the base routine drawNode(); RenderShape/Bitmap/Text/Container.cpp
// paint one kind each and add that kind's mask geometry; Group.cpp renders offscreen groups
// (filters, bitmap cache); Masks.cpp clips by a mask; ColourPaint.cpp applies colour
// transforms to paint; Filters.cpp and Blur.cpp work on group pixels.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "stage/ColorTransform.h"
#include "stage/Geometry.h"

namespace stage {
class Node;
class Surface;
class Shape;
class Bitmap;
class Text;
class Container;
}  // namespace stage

namespace stage::render {

struct DamageClip;

struct RenderContext {
    cairo_t* cr = nullptr;
    // A capture or a group draws a subtree in its own coordinates: `ownRoot` is that node and
    // `base` maps its space onto the target. For a frame, ownRoot is null and `base` maps the
    // display's points onto its pixels (the density's scale).
    const Node* ownRoot = nullptr;
    Matrix base;
    // The part of the target anything drawn can show on (the frame, a capture's surface, a
    // group's image): kept images cover no more of their node than reaches it.
    Rect view;
    // A capture draws at its own scale; bitmap caches are then kept only when that scale is
    // the one the display uses, so a capture never throws away the display's caches.
    bool capture = false;
    // While a bitmap cache is rendered: the bitmap surfaces it shows, with their generations.
    std::vector<std::pair<std::weak_ptr<const Surface>, uint64_t>>* sources = nullptr;
    // A partial frame: items outside every damaged rectangle are skipped.
    const DamageClip* cull = nullptr;
    // Every group drawn anew and nothing kept: the reference that kept images are checked by.
    bool fresh = false;
    // Only the images the tree asked for (bitmap caches) are read and kept; filter outputs are
    // made anew: a frame as it cost before the renderer kept images of its own.
    bool treeImagesOnly = false;
    // A tile of a frame (drawn straight onto the frame's pixels): where quiet layers are drawn
    // from their images.
    bool frameTile = false;
    // The render thread's pass before the tiles: nothing is painted, but every kept image the
    // tiles will show (groups, bitmap masks) is made, and every mask's paths, so the tiles on
    // other threads only read.
    bool preparing = false;
};

// The base routine: not visible, a mask, or no alpha left -> nothing; otherwise group
// (filters / cache / bitmap mask), mask, matrix, paint, unmask. `parent` and `parentColor`
// are the concatenated transforms of the parent.
void drawNode(RenderContext& ctx, const Node& node, const Matrix& parent, const ColorTransform& parentColor);
// What drawNode does in the prepare pass, past its guards: makes the node's kept images.
void prepareNode(RenderContext& ctx, const Node& node, const Matrix& m, const ColorTransform& ct);
// The node's own paint (its kind's drawing, or its children) under its concatenated matrix
// and colour transform, with no group, mask or guard.
void paintNode(RenderContext& ctx, const Node& node, const Matrix& m, const ColorTransform& ct);
// True when nothing the transform yields can have alpha above 0.
bool alphaGone(const ColorTransform& ct);

// One file per kind: paint it, and add its coverage as mask geometry (opaque, on `cr`).
void drawShape(cairo_t* cr, const Shape& shape, const Matrix& m, const ColorTransform& ct);
void addShapeMask(cairo_t* cr, const Shape& shape, const Matrix& m);
// The shape's local bounds, kept with its prepared paths (measuring walks the whole drawing).
Rect shapeBounds(const Shape& shape);
void drawBitmap(cairo_t* cr, const Bitmap& bitmap, const Matrix& m, const ColorTransform& ct);
void addBitmapMask(cairo_t* cr, const Bitmap& bitmap, const Matrix& m);
void drawText(cairo_t* cr, const Text& text, const Matrix& m, const ColorTransform& ct);
void addTextMask(cairo_t* cr, const Text& text, const Matrix& m);
void drawContainer(RenderContext& ctx, const Container& c, const Matrix& m, const ColorTransform& ct);
void addContainerMask(cairo_t* cr, const Container& c, const Matrix& m);
// Adds any node's mask geometry under `m` (dispatches on the kind).
void addMaskGeometry(cairo_t* cr, const Node& node, const Matrix& m);
// Makes what adding the node's mask geometry reads (its shapes' paths), on the render thread.
void prepareMaskGeometry(const Node& node);

// Where a node that lives elsewhere in the tree (a mask) lands on this pass's target.
Matrix targetMatrixOf(const RenderContext& ctx, const Node& node);
// Where the node lands on the display's last frame: its concatenated matrix scaled by the
// density that frame was drawn at (1 when its tree has not been drawn as a frame).
Matrix displayMatrixOf(const Node& node);

// Sets the Cairo matrix from a stage matrix.
inline void setCairoMatrix(cairo_t* cr, const Matrix& m)
{
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cr, &cm);
}

}  // namespace stage::render
