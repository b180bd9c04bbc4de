// Timeline: the frames of a clip as the art lays them out. Each frame lists the children the
// art places on it (a placement: instance name, a symbol that makes the child, and its
// transform). A child placed under the same name and symbol on consecutive frames is the same
// instance while the clip stays in that run of frames; elsewhere it is made anew.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stage/ColorTransform.h"
#include "stage/Geometry.h"

namespace stage {

class Node;

// Makes one child. Shared between placements so identity across frames is the pointer.
using Symbol = std::shared_ptr<const std::function<std::unique_ptr<Node>()>>;
Symbol makeSymbol(std::function<std::unique_ptr<Node>()> make);

struct Placement {
    std::string name;
    Symbol symbol;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
    ColorTransform color;
    bool visible = true;
    // When a kept instance's placement changes between frames (a tween), the new transform,
    // colour and visibility are applied; an unchanged placement leaves code's changes alone.
    friend bool operator==(const Placement&, const Placement&) = default;
};

struct Frame {
    std::vector<Placement> placements;  // back to front
};

class Timeline {
public:
    std::vector<Frame> frames;
    int totalFrames() const { return int(frames.size()); }
    // Appends a frame and returns it, for building.
    Frame& addFrame() { return frames.emplace_back(); }
};

}  // namespace stage
