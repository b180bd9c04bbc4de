// The stage's frame is a Cairo image: premultiplied ARGB32, which in memory is B, G, R, A on this
// little-endian target. A canvas takes straight (unpremultiplied) R, G, B, A.
#pragma once

#include <cstdint>
#include <vector>

namespace stage { class Surface; }

namespace host::web {

// Converts the whole surface into `out` (resized to width x height x 4), rows packed.
void toCanvasPixels(const stage::Surface& frame, std::vector<uint8_t>& out);

}  // namespace host::web
