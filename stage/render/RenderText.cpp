// Text: one line in DejaVu Sans, anchored by its alignment at x 0 and its baseline at y 0.
// The outline is a stroke of the glyph outlines drawn under the fill, twice the outline width
// wide so `outlineWidth` of it shows outside the glyphs. Measurement uses the same font setup
// as painting (RenderText.h), so bounds and pixels agree.
#include "stage/render/RenderText.h"

#include <cairo.h>

#include <mutex>

#include "stage/render/CairoGuards.h"
#include "stage/render/ColourPaint.h"
#include "stage/render/RenderContext.h"

namespace stage::render {

namespace {

void selectFont(cairo_t* cr, const TextStyle& style)
{
    cairo_select_font_face(cr, "DejaVu Sans", style.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, style.size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

TextLayout measure(cairo_t* cr, const std::string& text, const TextStyle& style)
{
    TextLayout out;
    if (text.empty() || style.size <= 0) return out;
    cairo_text_extents_t te;
    cairo_font_extents_t fe;
    cairo_text_extents(cr, text.c_str(), &te);
    cairo_font_extents(cr, &fe);
    switch (style.align) {
    case TextAlign::Left: out.startX = 0; break;
    case TextAlign::Center: out.startX = -te.x_advance / 2; break;
    case TextAlign::Right: out.startX = -te.x_advance; break;
    }
    Rect box{out.startX, -fe.ascent, te.x_advance, fe.ascent + fe.descent};
    Rect ink{out.startX + te.x_bearing, te.y_bearing, te.width, te.height};
    out.bounds = box.united(ink);
    if (style.outlineWidth > 0) {
        double o = style.outlineWidth;
        out.bounds = {out.bounds.x - o, out.bounds.y - o, out.bounds.width + 2 * o, out.bounds.height + 2 * o};
    }
    return out;
}

void textPath(cairo_t* cr, const Text& text, const Matrix& m)
{
    setCairoMatrix(cr, m);
    selectFont(cr, text.style());
    TextLayout layout = measure(cr, text.text(), text.style());
    cairo_new_path(cr);
    cairo_move_to(cr, layout.startX, 0);
    cairo_text_path(cr, text.text().c_str());
}

}  // namespace

TextLayout layoutText(const std::string& text, const TextStyle& style)
{
    // One measuring context for the program, shared under a mutex: a text mask's bounds are
    // asked for by tiles on several threads.
    static CairoSurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    static CairoContextPtr cr(cairo_create(surface.get()));
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    selectFont(cr.get(), style);
    return measure(cr.get(), text, style);
}

void drawText(cairo_t* cr, const Text& text, const Matrix& m, const ColorTransform& ct)
{
    if (text.text().empty() || text.style().size <= 0) return;
    CairoSave save(cr);
    textPath(cr, text, m);
    const TextStyle& style = text.style();
    if (style.outlineWidth > 0) {
        setSourceColour(cr, style.outlineColor, ct);
        cairo_set_line_width(cr, 2 * style.outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
    }
    setSourceColour(cr, style.color, ct);
    cairo_fill(cr);
}

void addTextMask(cairo_t* cr, const Text& text, const Matrix& m)
{
    if (text.text().empty() || text.style().size <= 0) return;
    CairoSave save(cr);
    textPath(cr, text, m);
    cairo_fill(cr);
}

}  // namespace stage::render
