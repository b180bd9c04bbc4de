// The tick: one display frame, run as named phases in this order. Stage::tick calls
// runTick; a stranger reads the frame's order here.
#pragma once

namespace stage {

class Stage;

enum class TickPhase {
    StepClips,     // every playing clip on the stage moves one frame on (tree order, parents
                   // before children); clips made during the tick wait for the next one
    Listeners,     // EnterFrame listeners of nodes on the stage, tree order
    FrameScripts,  // the scripts of the frames the StepClips phase entered, same order; then
                   // the photo library's answers posted before the tick
    Render,        // draws the frame if anything changed
    Idle,          // between ticks: pointer events arrive here
};

const char* phaseName(TickPhase phase);  // "stepClips", "listeners", ...

void runTick(Stage& stage);

}  // namespace stage
