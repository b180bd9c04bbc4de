#include "art/Families.h"

namespace art {

void registerMenuArt(stage::AssetLibrary&)
{
}

}  // namespace art
