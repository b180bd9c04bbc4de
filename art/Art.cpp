#include "art/Art.h"

#include "art/Families.h"

namespace art {

void registerArt(stage::AssetLibrary& library)
{
    registerDollArt(library);
    registerShellArt(library);
    registerMenuArt(library);
    registerFacePanelArt(library);
    registerHairPanelArt(library);
    registerGarmentPanelArt(library);
}

}  // namespace art
