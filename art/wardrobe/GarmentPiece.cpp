/*
 * Collects a garment's details in call order and assembles them with its outline on request. The
 * drawing calls append to one shared m_details and return the piece, so they chain and later marks
 * lie over earlier ones; design() reads that state without changing it.
 */
#include "art/wardrobe/GarmentPiece.h"

#include "assets/DollContract.h"

namespace art::wardrobe {


GarmentPiece::GarmentPiece(Path outline, Palette colours) : m_outline(std::move(outline)), m_colours(colours) {}

GarmentPiece& GarmentPiece::shade(const Path& shape, double strength)
{
    fill(m_details, shape, withAlpha(m_colours.shade, kShadeAlpha * strength));
    return *this;
}

GarmentPiece& GarmentPiece::seam(const Path& line, double width, double alpha)
{
    stroke(m_details, line, width, withAlpha(m_colours.line, alpha));
    return *this;
}

GarmentPiece& GarmentPiece::edge(const Path& line)
{
    stroke(m_details, line, kOutline, m_colours.line);
    return *this;
}

GarmentPiece& GarmentPiece::dot(const Path& shape, double alpha)
{
    fill(m_details, shape, withAlpha(m_colours.line, alpha));
    return *this;
}

PieceDesign GarmentPiece::design(Copies copies) const
{
    const bool pair = copies == Copies::Pair;
    const Path outline = pair ? withMirror(m_outline) : m_outline;
    PieceDesign out;
    fill(out.silhouette, outline, m_colours.fill);
    out.lines = m_details;
    // Mirrors into the output's copy, not m_details, so design() can be called again with either
    // choice of copies. The outline was mirrored beforehand, so fill and stroke match.
    if (pair) out.lines.append(mirrored(m_details));
    stroke(out.lines, outline, kOutline, m_colours.line);
    out.fill = m_colours.fill;
    return out;
}

Palette garmentColours(uint32_t fill, uint32_t line) { return Palette::from(hex(fill), hex(line)); }

}  // namespace art::wardrobe
