#include "shell/GameClasses.h"

namespace poppet {

void registerShellClasses(stage::AssetLibrary&)
{
}

}  // namespace poppet
