/*
 * Finds a display point for a node by trying its centre and then a 32 by 32 grid, asking the stage
 * each time what a pointer there would hit.
 */
#include "host/common/PointTargeting.h"

#include <cmath>

#include "stage/Container.h"
#include "stage/Stage.h"

namespace host {

std::optional<stage::Point> pointTargeting(stage::Stage& stage, stage::Node& node)
{
    for (const stage::Node* n = &node; n; n = n->parent())
        if (!n->visible()) return std::nullopt;
    stage::Rect r = node.boundsIn(&stage.root());
    stage::Rect display{0, 0, double(stage.width()), double(stage.height())};
    auto targets = [&](stage::Point p) {
        if (!display.contains(p)) return false;
        stage::Node* t = stage.pointerTarget(p);
        return t && node.isAncestorOf(*t);
    };
    stage::Point centre{r.x + r.width / 2, r.y + r.height / 2};
    if (targets(centre)) return centre;
    constexpr int kGrid = 32;
    for (int j = 0; j < kGrid; ++j)
        for (int i = 0; i < kGrid; ++i) {
            // The middle of a grid cell, moved to the centre of the pixel it falls in: with r.x 10
            // and width 64, i = 0 gives 11 and so 11.5.
            stage::Point p{std::floor(r.x + r.width * (i + 0.5) / kGrid) + 0.5,
                           std::floor(r.y + r.height * (j + 0.5) / kGrid) + 0.5};
            if (targets(p)) return p;
        }
    return std::nullopt;
}

}  // namespace host
