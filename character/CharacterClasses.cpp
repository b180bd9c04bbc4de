/*
 * Ties class keys to the code run on each node made from them, whether a behaviour object, a
 * single frame script or the table of item clips.
 */
#include "character/CharacterClasses.h"

#include "assets/DollContract.h"
#include "assets/MenuContract.h"
#include "character/Girl.h"
#include "character/ItemClips.h"
#include "character/Xgirl.h"
#include "core/ClassBinding.h"
#include "stage/AssetLibrary.h"

namespace poppet {

void registerCharacterClasses(stage::AssetLibrary& library)
{
    bindBehaviour<Xgirl>(library, assets::menu::kXgirl);
    library.bindClass(std::string(assets::doll::kGirl), [](stage::Node& node, stage::Stage&) {
        stage::Clip& girl = boundClip(node, assets::doll::kGirl);
        // The script holds a plain reference to the clip it is set on, so it must not run once
        // that clip is gone.
        girl.setFrameScript(1, [&girl] { applyDollPointerRules(girl); });
    });
    bindItemClipClasses(library);
}

}  // namespace poppet
