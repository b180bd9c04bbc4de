// The canvas's copy of the stage's frame. The frame is a Cairo image: premultiplied ARGB32, which in
// memory is B, G, R, A on this little-endian target; a canvas takes straight (unpremultiplied)
// R, G, B, A. Only the band of rows that changed since the last copy is converted and shown again:
// a static screen whose clips still play (and so render) costs a row comparison, not a copy.
#pragma once

#include <cstdint>
#include <vector>

namespace stage { class Surface; }

namespace host::web {

struct RowBand {
    int top = 0, bottom = 0;  // rows [top, bottom) changed; empty when top == bottom
    bool empty() const { return top >= bottom; }
};

class CanvasPixels {
public:
    // Brings the RGBA copy up to date with the frame; the rows that changed.
    RowBand update(const stage::Surface& frame);
    const std::vector<uint8_t>& rgba() const { return m_rgba; }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    std::vector<uint8_t> m_rgba;
    std::vector<uint32_t> m_last;  // the frame's pixels at the last update, rows packed
    int m_width = 0, m_height = 0;
};

}  // namespace host::web
