// What the page shows of the game besides its pixels: each debug line goes to the browser's console
// as "log: TEXT" and into Module.poppetLog; each frame's cost into Module.poppetFrames as
// [work, ticks, shown, input, tick, render, copy] (FrameCost's fields, times in ms). Both lists
// keep their latest entries.
#pragma once

#include <string_view>

#include "stage/Platform.h"

namespace host::web {

class PageLog final : public stage::DebugLog {
public:
    void write(std::string_view line) override;
};

struct FrameCost {
    double workMs;   // all of the frame's work: the input since the frame before, tick, render, copy
    int ticks;       // ticks run
    bool shown;      // the pixels on the canvas changed
    double inputMs;  // pointer events handled since the frame before
    double tickMs, renderMs, copyMs;
};
void recordFrame(const FrameCost& cost);

}  // namespace host::web
