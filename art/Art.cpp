/*
 * Passes one library through the registration function of each art family, so callers need a
 * single call.
 */
#include "art/Art.h"

#include "art/Families.h"

namespace art {

void registerArt(stage::AssetLibrary& library)
{
    registerDollArt(library);
    registerDraggieArt(library);
    registerShellArt(library);
    registerMenuArt(library);
    registerFacePanelArt(library);
    registerHairPanelArt(library);
    registerPatternArt(library);
    registerGarmentPanelArt(library);
}

}  // namespace art
