// SloganBox (class key "sloganBox"): a clip whose frames each hold one slogan. Each new slogan
// clip shows one drawn uniformly at random and stays on it.
#pragma once

#include "stage/Clip.h"

namespace stage { class Stage; }

namespace poppet {

class SloganBox : public stage::Behaviour {
public:
    SloganBox(stage::Clip& clip, stage::Stage& stage);
};

// A whole number from 1 to n: the ceiling of r x n for r uniform in [0, 1). An r of exactly 0
// would give 0, which is no frame; it counts as 1.
int randomFrom1To(stage::Stage& stage, int n);

}  // namespace poppet
