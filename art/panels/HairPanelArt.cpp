#include "art/Families.h"

namespace art {

void registerHairPanelArt(stage::AssetLibrary&)
{
}

}  // namespace art
