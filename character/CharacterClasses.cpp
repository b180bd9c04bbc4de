#include "shell/GameClasses.h"

namespace poppet {

void registerCharacterClasses(stage::AssetLibrary&)
{
}

}  // namespace poppet
