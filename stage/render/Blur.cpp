// Box blur: each pass is a running sum along rows, then along columns, so its cost does not
// grow with the box size. Passes of a box approach a Gaussian; values outside read as 0.
// The column pass walks the plane row by row with one running sum per column (rather than
// down each column), so it reads memory in order; the division by the box width is a
// multiply by a precomputed reciprocal that gives the same quotient.
#include "stage/render/Blur.h"

#include <algorithm>
#include <cmath>

namespace stage::render {

namespace {

// n / d rounded down for every n < 2^32 / d, as a multiply and a shift: with
// m = ceil(2^32 / d) the error n * (m * d - 2^32) / 2^32 stays under 1 / d. Box sums are at
// most 255 * 1024 + 512 and boxes at most 1024 wide, far inside that.
struct Divider {
    uint64_t m;
    explicit Divider(uint32_t d) : m(((uint64_t(1) << 32) + d - 1) / d) {}
    uint32_t operator()(uint32_t n) const { return uint32_t((n * m) >> 32); }
};

// One pass along a row: output i averages inputs i - left .. i + right. The window first
// grows into the row, then slides, then shrinks out of it, so no step tests the ends.
void blurRow(uint8_t* v, int count, int box, Divider divide, std::vector<uint8_t>& scratch)
{
    const int left = box / 2, right = box - 1 - left;
    const uint32_t half = uint32_t(box / 2);
    scratch.assign(v, v + count);
    const uint8_t* in = scratch.data();
    uint32_t sum = 0;
    for (int j = 0; j <= std::min(right, count - 1); ++j) sum += in[j];
    // Output i takes input i + right + 1 in while it exists and lets i - left out once it does.
    const int growEnd = std::min(left, count), slideEnd = std::max(growEnd, count - right - 1);
    int i = 0;
    for (; i < growEnd; ++i) {
        v[i] = uint8_t(divide(sum + half));
        if (i + right + 1 < count) sum += in[i + right + 1];
    }
    for (; i < slideEnd; ++i) {
        v[i] = uint8_t(divide(sum + half));
        sum += in[i + right + 1];
        sum -= in[i - left];
    }
    for (; i < count; ++i) {
        v[i] = uint8_t(divide(sum + half));
        sum -= in[i - left];
    }
}

// One pass along every column at once: a running sum per column, moved down a row at a time.
void blurColumns(Plane& plane, int box, Divider divide, std::vector<uint8_t>& copy, std::vector<uint32_t>& sums)
{
    const int w = plane.width, h = plane.height;
    const int left = box / 2, right = box - 1 - left;
    copy = plane.values;
    sums.assign(size_t(w), 0);
    auto rowOf = [&](int y) { return copy.data() + size_t(y) * w; };
    for (int j = 0; j <= std::min(right, h - 1); ++j) {
        const uint8_t* r = rowOf(j);
        for (int x = 0; x < w; ++x) sums[x] += r[x];
    }
    for (int i = 0; i < h; ++i) {
        uint8_t* out = &plane.at(0, i);
        for (int x = 0; x < w; ++x) out[x] = uint8_t(divide(sums[x] + box / 2));
        if (int enter = i + right + 1; enter < h) {
            const uint8_t* r = rowOf(enter);
            for (int x = 0; x < w; ++x) sums[x] += r[x];
        }
        if (int leave = i - left; leave >= 0) {
            const uint8_t* r = rowOf(leave);
            for (int x = 0; x < w; ++x) sums[x] -= r[x];
        }
    }
}

}  // namespace

void boxBlur(Plane& plane, int boxX, int boxY, int passes)
{
    if (plane.width <= 0 || plane.height <= 0) return;
    std::vector<uint8_t> scratch;
    std::vector<uint32_t> sums;
    const Divider divideX(uint32_t(std::max(boxX, 1))), divideY(uint32_t(std::max(boxY, 1)));
    for (int pass = 0; pass < passes; ++pass) {
        if (boxX > 1)
            for (int y = 0; y < plane.height; ++y) blurRow(&plane.at(0, y), plane.width, boxX, divideX, scratch);
        if (boxY > 1) blurColumns(plane, boxY, divideY, scratch, sums);
    }
}

int boxWidth(double blur, double scale)
{
    double w = blur * scale;
    if (!std::isfinite(w) || w < 1) return 1;
    return int(std::min(w, 1024.0) + 0.5);
}

int blurSpread(int box, int passes) { return box <= 1 ? 0 : passes * (box / 2 + 1); }

}  // namespace stage::render
