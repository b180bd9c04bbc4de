#include "menu/MenuClasses.h"

#include <memory>
#include <string>

#include "assets/MenuContract.h"
#include "core/ClassBinding.h"
#include "menu/MenuPanel.h"
#include "menu/PatternPalette.h"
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

void registerMenuClasses(stage::AssetLibrary& library, MenuSetup setup)
{
    STAGE_ASSERT(setup.navigator.complete(), "every panel registers its row before the menu is bound");
    auto shared = std::make_shared<const MenuSetup>(std::move(setup));
    library.bindClass(std::string(assets::menu::kMenuPanel), [shared](stage::Node& node, stage::Stage& stage) {
        node.setBehaviour(std::make_unique<MenuPanel>(boundClip(node, assets::menu::kMenuPanel), stage, shared));
    });
    bindPatternPalette(library);
    for (const std::string& key : {assets::menu::panelName(15), std::string(assets::menu::kAnimalPanelClass)}) {
        library.bindClass(key, [key](stage::Node& node, stage::Stage&) {
            stage::Clip& clip = boundClip(node, key);
            clip.setFrameScript(1, [&clip] { whiteBoxRule(clip); });
        });
    }
}

}  // namespace poppet
