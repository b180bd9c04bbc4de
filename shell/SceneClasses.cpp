#include "shell/GameClasses.h"

namespace poppet {

void registerSceneClasses(stage::AssetLibrary&)
{
}

}  // namespace poppet
