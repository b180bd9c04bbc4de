#include "host/common/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace host {

bool Letterbox::wholeScale() const
{
    return scale >= 1 && std::abs(scale - std::round(scale)) < 1e-9;
}

Letterbox letterbox(DisplaySize display, int outWidth, int outHeight)
{
    outWidth = std::max(outWidth, 1);
    outHeight = std::max(outHeight, 1);
    Letterbox box;
    box.scale = std::min(double(outWidth) / display.width, double(outHeight) / display.height);
    // A scale just above a whole number (a window a few pixels wider than twice the display)
    // is drawn at the whole number: a few more pixels of bar are better than a blurred picture.
    const double whole = std::floor(box.scale + 1e-9);
    if (whole >= 1 && box.scale - whole < 0.02) box.scale = whole;
    box.width = std::clamp(int(std::lround(display.width * box.scale)), 1, outWidth);
    box.height = std::clamp(int(std::lround(display.height * box.scale)), 1, outHeight);
    box.x = (outWidth - box.width) / 2;
    box.y = (outHeight - box.height) / 2;
    return box;
}

}  // namespace host
