// Box blur: each pass is a running sum along rows, then along columns, so its cost does not
// grow with the box size. Passes of a box approach a Gaussian; values outside read as 0.
#include "stage/render/Blur.h"

#include <algorithm>
#include <cmath>

namespace stage::render {

namespace {

// One pass of a box of width `box` over `count` values spaced `step` apart.
void blurLine(uint8_t* v, int count, int step, int box, std::vector<int>& scratch)
{
    const int left = box / 2, right = box - 1 - left;
    scratch.assign(count, 0);
    for (int i = 0; i < count; ++i) scratch[i] = v[size_t(i) * step];
    long sum = 0;
    // The window for output i covers inputs i - left .. i + right.
    for (int j = 0; j <= std::min(right, count - 1); ++j) sum += scratch[j];
    for (int i = 0; i < count; ++i) {
        v[size_t(i) * step] = uint8_t((sum + box / 2) / box);
        int enter = i + right + 1, leave = i - left;
        if (enter < count) sum += scratch[enter];
        if (leave >= 0) sum -= scratch[leave];
    }
}

}  // namespace

void boxBlur(Plane& plane, int boxX, int boxY, int passes)
{
    std::vector<int> scratch;
    for (int pass = 0; pass < passes; ++pass) {
        if (boxX > 1)
            for (int y = 0; y < plane.height; ++y) blurLine(&plane.at(0, y), plane.width, 1, boxX, scratch);
        if (boxY > 1)
            for (int x = 0; x < plane.width; ++x) blurLine(&plane.at(x, 0), plane.height, plane.width, boxY, scratch);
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
