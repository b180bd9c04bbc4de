// The colour matrix over premultiplied pixels: each pixel is unpremultiplied to 0..255,
// multiplied by the 4 x 5 matrix (offsets in the fifth column), rounded, clamped and
// premultiplied again. Group art is mostly flat fills, so the same few input pixels repeat
// across a row: a small table of recent inputs and their results turns most pixels into one
// lookup while giving exactly what the arithmetic gives. Every fully transparent pixel becomes
// the same colour (the matrix's offsets); when that is transparent too, only the box of
// content needs visiting.
#include <array>
#include <cmath>

#include "stage/render/FilterPixels.h"

namespace stage::render {

namespace {

// v rounded half away from zero and clamped to 0..255 (not a number gives 0), inline
// rather than through the maths library's lround.
uint32_t roundedByte(double v)
{
    if (!(v >= 0.5)) return 0;
    if (v >= 254.5) return 255;
    return uint32_t(v + 0.5);
}

uint32_t transformed(uint32_t p, const std::array<double, 20>& m)
{
    double a = p >> 24;
    double r = 0, g = 0, b = 0;
    if (a > 0) {
        r = std::min(255.0, ((p >> 16) & 0xff) * 255.0 / a);
        g = std::min(255.0, ((p >> 8) & 0xff) * 255.0 / a);
        b = std::min(255.0, (p & 0xff) * 255.0 / a);
    }
    auto row = [&](int i) {
        double v = m[i * 5] * r + m[i * 5 + 1] * g + m[i * 5 + 2] * b + m[i * 5 + 3] * a + m[i * 5 + 4];
        return roundedByte(v);
    };
    uint32_t nr = row(0), ng = row(1), nb = row(2), na = row(3);
    return (na << 24) | (mul255(nr, na) << 16) | (mul255(ng, na) << 8) | mul255(nb, na);
}

// Recent inputs and their results, one slot per hash of the input.
class Memo {
public:
    explicit Memo(const std::array<double, 20>& m) : m_matrix(m)
    {
        m_inputs.fill(0);
        m_results.fill(transformed(0, m));
        m_lastResult = m_results[0];
    }
    uint32_t operator()(uint32_t p)
    {
        if (p == m_lastInput) return m_lastResult;  // runs of one colour
        const size_t slot = ((p * 0x9E3779B1u) >> 24) % kSlots;
        if (m_inputs[slot] != p) {
            m_inputs[slot] = p;
            m_results[slot] = transformed(p, m_matrix);
        }
        m_lastInput = p;
        m_lastResult = m_results[slot];
        return m_lastResult;
    }

private:
    static constexpr size_t kSlots = 256;
    const std::array<double, 20>& m_matrix;
    std::array<uint32_t, kSlots> m_inputs;
    std::array<uint32_t, kSlots> m_results;
    uint32_t m_lastInput = 0, m_lastResult = 0;
};

}  // namespace

void colorMatrix(Pixels& px, const ColorMatrixFilter& f)
{
    Memo memo(f.matrix);
    const bool clearStaysClear = transformed(0, f.matrix) == 0;
    const PixelBox box = clearStaysClear ? contentBox(px) : wholeImage(px);
    for (int y = box.y0; y < box.y1; ++y) {
        uint32_t* row = px.row(y);
        for (int x = box.x0; x < box.x1; ++x)
            if (row[x] != 0 || !clearStaysClear) row[x] = memo(row[x]);
    }
}

}  // namespace stage::render
