// The steps the random looks are dealt in, shared by the initial look (panels/GirlInit.h) and
// the re-deal buttons (panels/Redeal.h): sampling a swatch of the master palette or the lip
// palette by index, tinting skin, eyes, lips and hair from it, and dealing the styles of brows,
// eyes, lips and hair (freckles, blush and bangs only the re-deal buttons deal). Each step
// draws its random numbers when it runs, so calling the steps in order draws in order. Peers:
// panels/LookTables.h (the tables), panels/FaceTints.h and panels/HairTints.h (the tints).
#pragma once

#include <optional>

#include "menu/Sampling.h"

namespace poppet {

class MenuPanel;

namespace looks {

// The swatch at this child index of `skinColours` / `lipsColours` of the face panel, sampled
// (none when the strip lacks it).
std::optional<Sample> sampleSkinSwatch(MenuPanel& menu, int index);
std::optional<Sample> sampleLipSwatch(MenuPanel& menu, int index);
int skinSwatchCount(MenuPanel& menu);
int lipSwatchCount(MenuPanel& menu);
int eyePreviewCount(MenuPanel& menu);  // the previews in `eyes` of the face panel

// Colour steps: the skin (as the skin handler tints it), the eye colour and the lip colour (on
// the doll and every preview of the face panel), the three hair colours (on the doll's four
// hair layers and the brows; no preview).
void dealSkin(MenuPanel& menu, int skinSwatch);
void dealEyeColour(MenuPanel& menu, int skinSwatch);
void dealLipColour(MenuPanel& menu, int lipSwatch);
void dealHairColours(MenuPanel& menu, int first, int second, int third);
// The hair previews and the hair-draggie palette catch up when their panels next open.
void markHairChanged(MenuPanel& menu);

// The colours of a coherent look: a family, its skin, an eye colour from its list, its lip
// colour, a hair triplet from its list; then markHairChanged.
void dealMatchingColours(MenuPanel& menu);

// Style steps. Brows and `shade` from 1 to the number of brow previews; eyes from 1 to
// eyeStyles; lips from 1 to the number of lip previews; `hair` and `hair2` from 1 to hairstyles.
void dealBrows(MenuPanel& menu);
void dealEyes(MenuPanel& menu, int eyeStyles);
void dealLips(MenuPanel& menu);
// Returns the hairstyle dealt.
int dealHairstyle(MenuPanel& menu, int hairstyles);

}  // namespace looks
}  // namespace poppet
