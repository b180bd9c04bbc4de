// Binds the character's classes: "xgirl" (the character and its menu layout), "girl" (the
// doll's pointer rules) and the item-clip classes.
#include <memory>
#include <string>

#include "assets/DollContract.h"
#include "assets/MenuContract.h"
#include "character/Girl.h"
#include "character/ItemClips.h"
#include "character/Xgirl.h"
#include "shell/BoundClip.h"
#include "shell/GameClasses.h"
#include "stage/AssetLibrary.h"

namespace poppet {

void registerCharacterClasses(stage::AssetLibrary& library)
{
    library.bindClass(std::string(assets::menu::kXgirl), [](stage::Node& node, stage::Stage& stage) {
        node.setBehaviour(std::make_unique<Xgirl>(boundClip(node, "xgirl must be a clip"), stage));
    });
    library.bindClass(std::string(assets::doll::kGirl), [](stage::Node& node, stage::Stage&) {
        stage::Clip& girl = boundClip(node, "girl must be a clip");
        girl.setFrameScript(1, [&girl] { applyDollPointerRules(girl); });
    });
    bindItemClipClasses(library);
}

}  // namespace poppet
