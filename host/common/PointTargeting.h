// A display point whose pointer target is a given node or lies inside it: none for a node that is
// hidden or inside a hidden one; else the centre of the node's displayed bounds when that works,
// else the first point of a grid over them, each point kept inside the display. The headless
// host's `tapnode` and the web page's `pointOf` both search with it, so the browser test clicks
// where poppet-play taps.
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
