#include "art/Families.h"

namespace art {

void registerFacePanelArt(stage::AssetLibrary&)
{
}

}  // namespace art
