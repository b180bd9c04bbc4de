// StageRoot: the container a Stage makes as its root; it knows its stage, which is how any
// node answers stage() by walking up to its root. Internal to the runtime.
#pragma once

#include "stage/Container.h"

namespace stage::detail {

class StageRoot final : public Container {
public:
    explicit StageRoot(Stage& stage) : m_stage(stage) {}
    Stage& owner() const { return m_stage; }

private:
    Stage& m_stage;
};

}  // namespace stage::detail
