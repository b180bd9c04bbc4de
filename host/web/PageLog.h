// What the page shows of the game besides its pixels: each debug line goes to the browser's console
// as "log: TEXT" and into Module.poppetLog; each frame's cost into Module.poppetFrames as
// [work ms, ticks run, shown 0/1 (pixels on the canvas changed), input ms] (work includes the
// input handled since the frame before, the ticks, the render and the copy to the canvas). Both
// lists keep their latest entries.
#pragma once

#include <string_view>

#include "stage/Platform.h"

namespace host::web {

class PageLog final : public stage::DebugLog {
public:
    void write(std::string_view line) override;
};

void recordFrame(double workMs, int ticks, bool shown, double inputMs);

}  // namespace host::web
