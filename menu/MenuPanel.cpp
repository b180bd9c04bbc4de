/*
 * Holds one menu's state and passes paging on to the navigator in the shared setup. Start-up waits
 * for a frame script, and the marks are created later, on request.
 */
#include "menu/MenuPanel.h"

#include <string>

#include "assets/MenuContract.h"
#include "menu/MenuMarks.h"
#include "menu/MenuSetup.h"
#include "menu/MenuStartup.h"
#include "stage/Assert.h"

namespace poppet {

MenuPanel::MenuPanel(stage::Clip& clip, stage::Stage& stage, std::shared_ptr<const MenuSetup> setup)
    : m_clip(clip), m_stage(stage), m_setup(std::move(setup))
{
    // Without a setup no script is installed, so startUpMenu never runs from here.
    if (m_setup) m_clip.setFrameScript(assets::menu::kMenuPanelFrames, [this] { startUpMenu(*this); });
}

// Defined here because destroying the marks' unique_ptr needs the complete MenuMarks type, which
// the header only declares.
MenuPanel::~MenuPanel() = default;

const MenuSetup& MenuPanel::setup() const
{
    STAGE_ASSERT(m_setup != nullptr, "a menu without a setup cannot page");
    return *m_setup;
}

stage::Clip& MenuPanel::panel(int n) const
{
    auto* p = m_clip.child<stage::Clip>(assets::menu::panelName(n));
    STAGE_ASSERT(p != nullptr, ("the menu has no " + assets::menu::panelName(n)).c_str());
    return *p;
}

void MenuPanel::nextPanelClick() { setup().navigator.next(*this); }
void MenuPanel::prevPanelClick() { setup().navigator.previous(*this); }
void MenuPanel::panelsAdd(int n) { setup().navigator.open(*this, n); }
void MenuPanel::panelsRemove(int n) { setup().navigator.close(*this, n); }

void MenuPanel::scaleGirl(double z)
{
    if (!grl) return;
    grl->setScaleX(z);
    grl->setScaleY(z);
}

void MenuPanel::doneDollClick()
{
    if (m_doneAction) m_doneAction(m_clip);
}

void MenuPanel::startMarks()
{
    // A repeated call keeps the existing marks; a second MenuMarks would add its own listeners to
    // the clip.
    if (!m_marks) m_marks = std::make_unique<MenuMarks>(*this);
}

MenuPanel* menuOf(stage::Node& node) { return node.behaviour<MenuPanel>(); }

}  // namespace poppet
