// Two small services every panel may use: showing the first piece of a choice layer when none is
// shown, and drawing an element of a list uniformly.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "stage/Assert.h"
#include "stage/Container.h"
#include "stage/Stage.h"

namespace poppet {

// If no child of the choice layer is visible, shows child 0.
void checkVisibility(stage::Container& layer);

// The element at floor(r x size) for r from the stage's random source: each element equally
// likely. The list must not be empty. The index is kept below the size, since r x size can round
// up to the size for r just below 1.
template <class T> const T& getRandomElementOf(stage::Stage& stage, const std::vector<T>& list)
{
    STAGE_ASSERT(!list.empty(), "getRandomElementOf needs a list with elements");
    const auto index = std::size_t(std::floor(stage.random() * double(list.size())));
    return list[index < list.size() ? index : list.size() - 1];
}

}  // namespace poppet
