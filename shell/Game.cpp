#include "shell/Game.h"

#include "shell/GameClasses.h"

namespace poppet {

void registerGame(stage::AssetLibrary& library)
{
    registerShellClasses(library);
    registerSceneClasses(library);
    registerCharacterClasses(library);
    registerMenuClasses(library);
}

}  // namespace poppet
