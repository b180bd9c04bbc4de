/*
 * Joins the separate family lists into one new vector, in the order named.
 */
#include "assets/Catalogue.h"

namespace assets {

// Call only after static initialisation, since the lists are globals built in other source files.
std::vector<ArtRequirement> catalogue()
{
    std::vector<ArtRequirement> all;
    // Pointers avoid copying each vector; a family not named here is left out.
    for (const auto* family : {&kShellArt, &kCharacterArt, &kMenuArt, &kFacePanelArt, &kHairPanelArt, &kDraggiePanelsArt,
                               &kGarmentPanelsArt, &kShoesPanelArt, &kAccessoryPanelsArt,
                               &kMarksArt})
        all.insert(all.end(), family->begin(), family->end());
    return all;
}

}  // namespace assets
