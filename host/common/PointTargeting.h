// A display point whose pointer target is a given node or lies inside it: the centre of the node's
// displayed bounds when that works, else the first point of a grid over them, each point kept inside
// the display. The hosts use it to tap a node by its path (the headless script's `tapnode`, the web
// page's `pointOf` for its browser test).
#pragma once

#include <optional>

#include "stage/Geometry.h"

namespace stage {
class Node;
class Stage;
}  // namespace stage

namespace host {

std::optional<stage::Point> pointTargeting(stage::Stage& stage, stage::Node& node);

}  // namespace host
