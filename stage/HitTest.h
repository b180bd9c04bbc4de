// Hit testing: which leaves lie under a display point, and which node a press there targets.
// A separate walk from rendering: an opacity-0 node is skipped by the renderer but found here.
// Peers: detail/PathBuilder.h (point in a drawing), PointerRouter.cpp (events).
#pragma once

#include <vector>

#include "stage/Container.h"
#include "stage/Geometry.h"

namespace stage {

// Every visible leaf whose drawing contains p (display space), back to front, whatever the
// mouse flags. Masks are never listed; a masked node only where its mask covers p.
std::vector<Node*> leavesUnder(Container& root, Point p);

// True when p, in the leaf's local space, is in its drawing: a shape's fills or strokes, a
// bitmap's or a text's bounds.
bool leafContains(const Node& leaf, Point local);

// The node a press at p targets: root when nothing else takes it.
Node& pointerTargetAt(Container& root, Point p);

}  // namespace stage
