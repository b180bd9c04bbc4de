// The menu's construction and its small shared services. Paging lives in menu/Navigator.cpp,
// the second-frame start-up in menu/MenuStartup.cpp.
#include "menu/MenuPanel.h"

#include <string>

#include "assets/MenuContract.h"

namespace poppet {

MenuPanel::MenuPanel(stage::Clip& clip, stage::Stage& stage) : m_clip(clip), m_stage(stage)
{
    m_clip.setFrameScript(assets::menu::kMenuPanelFrames, [this] { startUp(); });
}

stage::Clip& MenuPanel::panel(int n) const
{
    auto* p = m_clip.child<stage::Clip>(assets::menu::panelName(n));
    STAGE_ASSERT(p != nullptr, ("the menu has no " + assets::menu::panelName(n)).c_str());
    return *p;
}

MenuPanel* menuOf(stage::Node& node) { return node.behaviour<MenuPanel>(); }

void checkVisibility(stage::Container& layer)
{
    for (const auto& child : layer.children())
        if (child->visible()) return;
    if (stage::Node* first = layer.childAt(0)) first->setVisible(true);
}

}  // namespace poppet
