#include "art/Families.h"

namespace art {

void registerShellArt(stage::AssetLibrary&)
{
}

}  // namespace art
