#include "shell/SloganBox.h"

#include <algorithm>
#include <cmath>

#include "stage/Stage.h"

namespace poppet {

int randomFrom1To(stage::Stage& stage, int n)
{
    return std::clamp(int(std::ceil(stage.random() * n)), 1, std::max(n, 1));
}

SloganBox::SloganBox(stage::Clip& clip, stage::Stage& stage)
{
    // Once only: going to frame 1 runs this script again.
    clip.setFrameScript(1, [&clip, &stage, chosen = false]() mutable {
        if (chosen) return;
        chosen = true;
        clip.gotoAndStop(randomFrom1To(stage, clip.totalFrames()));
    });
}

}  // namespace poppet
