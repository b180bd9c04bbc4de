// Equal drawings, one copy: shapes made from drawings with the same commands share one
// GraphicsData, however their art made it (a menu built for each character draws its swatches,
// buttons and previews again, command for command). The table holds the drawings weakly: a
// drawing no shape holds any longer goes as before. Internal to the runtime.
#pragma once

#include <memory>

#include "stage/Graphics.h"

namespace stage::detail {

// The drawing equal to `drawing` that is already shared, or `drawing` itself, now shared.
std::shared_ptr<const GraphicsData> sharedEqual(std::shared_ptr<const GraphicsData> drawing);

}  // namespace stage::detail
