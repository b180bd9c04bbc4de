// The character ("xgirl") and its dressing menu ("menuPanel"): the clips that hold the doll, the
// menu's seventeen panels and the arrows. Both play from frame 1 to frame 2, where their game
// classes stop them and run their start-up. Panels 1 and 2 are drawn by the face and hair panel
// art with the menu kit; panels 3 to 17 by PanelArt.cpp.
#include <memory>
#include <string>

#include "art/Families.h"
#include "art/menu/Icons.h"
#include "art/menu/MarkArt.h"
#include "art/menu/MenuKit.h"
#include "art/menu/PanelArt.h"
#include "assets/MenuContract.h"
#include "stage/AssetLibrary.h"
#include "stage/Clip.h"
#include "stage/Timeline.h"

namespace art {

namespace {

using namespace art::menu;

std::shared_ptr<const stage::Timeline> emptyFrames(int count)
{
    auto timeline = std::make_shared<stage::Timeline>();
    for (int i = 0; i < count; ++i) timeline->addFrame();
    return timeline;
}

// A class from the library under its contract name. A class whose art is not registered yet
// gives an empty clip of that name, so the character and the menu can be built on their own.
std::unique_ptr<stage::Node> madeAs(stage::AssetLibrary& library, const std::string& key, std::string_view name)
{
    auto node = library.make(key);
    if (!node) node = std::make_unique<stage::Clip>();
    node->setName(std::string(name));
    return node;
}

std::unique_ptr<stage::Node> makeXgirl(stage::AssetLibrary& library)
{
    auto character = std::make_unique<stage::Clip>(emptyFrames(assets::menu::kXgirlFrames));
    // The lit copy lies behind the doll, so its glow or shadow shows around the doll while the
    // doll itself is drawn live through its own lighting; the menu is on top of both.
    auto effects = std::make_unique<stage::Container>();
    effects->setName(std::string(assets::menu::kEffectsLayer));
    character->addChild(std::move(effects));
    character->addChild(madeAs(library, "girl", assets::menu::kGirl));
    character->addChild(madeAs(library, std::string(assets::menu::kMenuPanel), assets::menu::kPanels));
    character->play();
    return character;
}

std::unique_ptr<stage::Node> makeArrow(std::string_view name, bool right)
{
    auto arrow = makeRoundButton(std::string(name), icons::chevron(24, ui::kAccentDark, right), 96);
    // Origin at the centre, so the character layout's "width / 1.8 in from the edge" keeps the
    // arrow inside the display.
    arrow->setPosition(right ? 307 : -307, kArrowY);
    return arrow;
}

std::unique_ptr<stage::Node> makeMenuPanel(stage::AssetLibrary& library)
{
    auto menu = std::make_unique<stage::Clip>(emptyFrames(assets::menu::kMenuPanelFrames));
    for (int n = 1; n <= assets::menu::kPanelCount; ++n) {
        std::string key = n == 16 ? std::string(assets::menu::kAnimalPanelClass) : assets::menu::panelName(n);
        auto& panel = menu->addChild(madeAs(library, key, assets::menu::panelName(n)));
        panel.setVisible(n == 1);  // the start-up relies on panel 1 alone being shown
    }
    menu->addChild(makeArrow(assets::menu::kPrevPanel, false));
    menu->addChild(makeArrow(assets::menu::kNextPanel, true));
    menu->play();
    return menu;
}

}  // namespace

void registerMenuArt(stage::AssetLibrary& library)
{
    library.registerArt(std::string(assets::menu::kXgirl), makeXgirl);
    library.registerArt(std::string(assets::menu::kMenuPanel), makeMenuPanel);
    menu::registerPanels(library);
    menu::registerMarkArt(library);
}

}  // namespace art
