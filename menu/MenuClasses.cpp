// Binds the menu's classes: "menuPanel" (the navigator and its start-up) and the classes of the
// two draggie panels whose white box lets presses pass ("panels15", "panelsAnimalDraggies").
#include <memory>
#include <string>

#include "assets/MenuContract.h"
#include "menu/MenuPanel.h"
#include "shell/GameClasses.h"
#include "stage/AssetLibrary.h"
#include "stage/Assert.h"

namespace poppet {

namespace {

// On the panel's first frame: the white box behind the palette and the panel clip itself take
// no presses; the panel's other children still do.
void whiteBoxRule(stage::Clip& panel)
{
    if (auto* box = panel.child<stage::Container>(assets::menu::kWhiteBox)) {
        box->setMouseEnabled(false);
        box->setMouseChildren(false);
    }
    panel.setMouseEnabled(false);
}

}  // namespace

void registerMenuClasses(stage::AssetLibrary& library)
{
    library.bindClass(std::string(assets::menu::kMenuPanel), [](stage::Node& node, stage::Stage& stage) {
        auto* clip = dynamic_cast<stage::Clip*>(&node);
        STAGE_ASSERT(clip != nullptr, "menuPanel must be a clip");
        node.setBehaviour(std::make_unique<MenuPanel>(*clip, stage));
    });
    for (const std::string& key : {assets::menu::panelName(15), std::string(assets::menu::kAnimalPanelClass)}) {
        library.bindClass(key, [](stage::Node& node, stage::Stage&) {
            auto* clip = dynamic_cast<stage::Clip*>(&node);
            STAGE_ASSERT(clip != nullptr, "a draggie panel must be a clip");
            clip->setFrameScript(1, [clip] { whiteBoxRule(*clip); });
        });
    }
}

}  // namespace poppet
