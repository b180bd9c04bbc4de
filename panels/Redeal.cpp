// The re-deal buttons. `randomize` deals the colours of a coherent look, exactly as the initial
// look does; `chaos` takes skin (mostly), eyes, lips and the three hair colours from anywhere in
// the palettes. Both then deal the same styles: brows, any eye style, lips, freckles, blush, any
// of the seventeen hairstyles (shown again if the player had hidden the hair), and bangs and
// pull-back by hairstyle. Garments, make-up tints and draggies are left alone.
// Peers: panels/LookDeal.h, panels/LookTables.h.
#include "panels/Redeal.h"

#include <algorithm>

#include "assets/DollContract.h"
#include "core/Layers.h"
#include "menu/MenuPanel.h"
#include "panels/FaceTints.h"
#include "panels/HairTints.h"
#include "panels/LookDeal.h"
#include "panels/LookTables.h"
#include "stage/Clip.h"

namespace poppet {

namespace doll = assets::doll;

namespace {

// Freckles and blush: (1 to 5) - 2, where anything below 1 is frame 1 (none), so the plain
// face comes three times in five.
void dealSpots(MenuPanel& menu, std::string_view layer)
{
    int f = looks::drawWholeNumber(menu.stage(), looks::kSpotsDraw) - looks::kSpotsOffset;
    sendTo(bodyPart(menu, layer), std::max(f, 1));
}

void dealBangs(MenuPanel& menu, int hairstyle)
{
    stage::Clip* bangs = dollHairLayer(menu, doll::kBangs);
    stage::Clip* pullBack = dollHairLayer(menu, doll::kPullBack);
    const std::vector<int>& row = looks::bangsFor(hairstyle);
    if (row.empty()) {
        if (bangs) bangs->setVisible(false);
        if (pullBack) pullBack->setVisible(false);
        return;
    }
    int s = looks::pickFrom(menu.stage(), row);
    showHairStyle(bangs, s);
    if (bangs) bangs->setVisible(true);
    // These bangs are swept back into the pull-back's first style; others keep it as it was.
    if (looks::bangsBringPullBack(s) && pullBack) {
        showHairStyle(pullBack, 1);
        pullBack->setVisible(true);
    }
}

void dealStyles(MenuPanel& menu)
{
    looks::dealBrows(menu);
    looks::dealEyes(menu, looks::eyePreviewCount(menu));
    looks::dealLips(menu);
    dealSpots(menu, doll::kFreckles);
    dealSpots(menu, doll::kBlush);
    int h = looks::dealHairstyle(menu, looks::kHairstyles);
    for (std::string_view name : {doll::kHair, doll::kHair2})
        if (stage::Clip* layer = dollHairLayer(menu, name)) layer->setVisible(true);
    dealBangs(menu, h);
}

void dealChaosColours(MenuPanel& menu)
{
    stage::Stage& stage = menu.stage();
    int k = looks::drawWholeNumber(stage, looks::kChaosSkinDraw);
    int eyes = looks::drawIndex(stage, looks::skinSwatchCount(menu));
    int lips = looks::drawIndex(stage, looks::lipSwatchCount(menu));
    int skin = k <= looks::kFamilies ? looks::skinFamily(k).skinSwatch
                                     : looks::drawIndex(stage, looks::skinSwatchCount(menu));
    looks::dealSkin(menu, skin);
    looks::dealEyeColour(menu, eyes);
    looks::dealLipColour(menu, lips);
    int first = looks::drawIndex(stage, looks::skinSwatchCount(menu));
    int second = looks::drawIndex(stage, looks::skinSwatchCount(menu));
    int third = looks::drawIndex(stage, looks::skinSwatchCount(menu));
    looks::dealHairColours(menu, first, second, third);
    looks::markHairChanged(menu);
}

}  // namespace

void randomizeClick(MenuPanel& menu)
{
    looks::dealMatchingColours(menu);
    dealStyles(menu);
}

void chaosClick(MenuPanel& menu)
{
    dealChaosColours(menu);
    dealStyles(menu);
}

}  // namespace poppet
