#include "art/Families.h"

namespace art {

void registerDollArt(stage::AssetLibrary&)
{
}

}  // namespace art
