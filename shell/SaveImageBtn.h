// SaveImageBtn: the check mark of the backdrop panel (class key "saveImageBtn", `checkMark`),
// a 97-frame confirmation of a save. Frame 1 stops it; frame 2 hides the panel's `saveToDisc`,
// so no second save starts while it plays; frame 97 hides the check mark, shows `saveToDisc`
// again and returns to frame 1. The panel (shell/BackgroundsPanel.cpp) shows and plays it.
#pragma once

#include "assets/ShellContract.h"
#include "stage/Clip.h"
#include "stage/Node.h"

namespace poppet {

class SaveImageBtn : public stage::Behaviour {
public:
    static constexpr int kTotalFrames = assets::shell::kSaveImageFrames;  // 97

    explicit SaveImageBtn(stage::Clip& clip);

private:
    void setSaveButtonVisible(bool visible);

    stage::Clip& m_clip;
};

}  // namespace poppet
