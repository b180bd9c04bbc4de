/*
 * Plays a save confirmation through frame scripts that hide the save button, a sibling found
 * through the parent, and bring it back on the last frame.
 */
#include "shell/SaveImageBtn.h"

#include "assets/ShellContract.h"

namespace poppet {

SaveImageBtn::SaveImageBtn(stage::Clip& clip) : m_clip(clip)
{
    m_clip.setFrameScript(1, [this] { m_clip.stop(); });
    m_clip.setFrameScript(2, [this] { setSaveButtonVisible(false); });
    m_clip.setFrameScript(kTotalFrames, [this] {
        m_clip.setVisible(false);
        setSaveButtonVisible(true);
        m_clip.gotoAndStop(1);
    });
}

void SaveImageBtn::setSaveButtonVisible(bool visible)
{
    // A clip without a parent has no sibling to switch.
    if (!m_clip.parent()) return;
    if (stage::Node* button = m_clip.parent()->childByName(assets::shell::kSaveToDisc)) button->setVisible(visible);
}

}  // namespace poppet
