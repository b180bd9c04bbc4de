#include "shell/GameClasses.h"

namespace poppet {

void registerMenuClasses(stage::AssetLibrary&)
{
}

}  // namespace poppet
