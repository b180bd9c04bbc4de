// Binds the character's classes: "xgirl" (the character and its menu layout), "girl" (the
// doll's pointer rules) and the item-clip classes.
#include <memory>
#include <string>

#include "assets/DollArt.h"
#include "assets/MenuArt.h"
#include "character/Girl.h"
#include "character/ItemClips.h"
#include "character/Xgirl.h"
#include "shell/GameClasses.h"
#include "stage/AssetLibrary.h"
#include "stage/Assert.h"

namespace poppet {

void registerCharacterClasses(stage::AssetLibrary& library)
{
    library.bindClass(std::string(assets::menu::kXgirl), [](stage::Node& node, stage::Stage& stage) {
        auto* clip = dynamic_cast<stage::Clip*>(&node);
        POPPET_ASSERT(clip != nullptr, "xgirl must be a clip");
        node.setBehaviour(std::make_unique<Xgirl>(*clip, stage));
    });
    library.bindClass(std::string(assets::doll::kGirl), [](stage::Node& node, stage::Stage&) {
        auto* clip = dynamic_cast<stage::Clip*>(&node);
        POPPET_ASSERT(clip != nullptr, "girl must be a clip");
        clip->setFrameScript(1, [clip] { applyDollPointerRules(*clip); });
    });
    bindItemClipClasses(library);
}

}  // namespace poppet
