// The display in a window of another shape: the frame scaled as large as fits, centred, with
// bars on the two sides it does not fill. The game keeps its display size, and so its device
// class and layout; only the picture is scaled. The window host places its frame by it and
// maps the pointer back through it.
#pragma once

#include "host/common/DisplayPresets.h"
#include "stage/Geometry.h"

namespace host {

struct Letterbox {
    // The frame's place in the output, in output pixels: whole pixels, so that the picture's
    // edges do not blur.
    int x = 0, y = 0, width = 0, height = 0;
    double scale = 1;  // output pixels per display pixel

    // An output point (output pixels) as a display point; points in the bars fall outside
    // the display, as a pointer past its edge does.
    stage::Point toDisplay(stage::Point output) const
    {
        return {(output.x - x) / scale, (output.y - y) / scale};
    }
    // Whether the frame is drawn at a whole number of output pixels per display pixel (then
    // every display pixel is a square block of the same colour, and nothing blurs).
    bool wholeScale() const;
};

// The letterbox of a display in an output of outWidth x outHeight pixels (each at least 1).
Letterbox letterbox(DisplaySize display, int outWidth, int outHeight);

}  // namespace host
