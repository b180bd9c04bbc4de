// The steps of the random looks (see panels/LookDeal.h): swatches are found by child index in
// the face panel's strips and sampled as a click would sample them; a swatch or layer the art
// lacks is skipped.
#include "panels/LookDeal.h"

#include <string_view>

#include "assets/DollContract.h"
#include "assets/FacePanelContract.h"
#include "core/Layers.h"
#include "menu/MenuPanel.h"
#include "panels/FaceTints.h"
#include "panels/HairTints.h"
#include "panels/LookTables.h"
#include "stage/Clip.h"

namespace poppet::looks {

namespace doll = assets::doll;
namespace face = assets::face;

namespace {

// Null when the control is missing or is not a container, so callers handle both cases the same
// way.
stage::Container* faceList(MenuPanel& menu, std::string_view name)
{
    return dynamic_cast<stage::Container*>(faceControl(menu, name));
}

// A missing strip and a missing child both give no sample, and the colour steps then leave the
// tint as it is.
std::optional<Sample> sampleChild(MenuPanel& menu, std::string_view strip, int index)
{
    stage::Container* list = faceList(menu, strip);
    stage::Node* swatch = list ? list->childAt(index) : nullptr;
    if (!swatch) return std::nullopt;
    return getColours(menu, *swatch);
}

// A missing strip counts as 0, for which drawWholeNumber still gives 1 and drawIndex gives 0.
int childCount(MenuPanel& menu, std::string_view name)
{
    stage::Container* list = faceList(menu, name);
    return list ? list->numChildren() : 0;
}

}  // namespace

std::optional<Sample> sampleSkinSwatch(MenuPanel& menu, int index) { return sampleChild(menu, face::kSkinColours, index); }
std::optional<Sample> sampleLipSwatch(MenuPanel& menu, int index) { return sampleChild(menu, face::kLipsColours, index); }
int skinSwatchCount(MenuPanel& menu) { return childCount(menu, face::kSkinColours); }
int lipSwatchCount(MenuPanel& menu) { return childCount(menu, face::kLipsColours); }
int eyePreviewCount(MenuPanel& menu) { return childCount(menu, face::kEyes); }

void dealSkin(MenuPanel& menu, int skinSwatch)
{
    if (auto s = sampleSkinSwatch(menu, skinSwatch)) tintSkin(menu, s->fill, s->line);
}

// The index points into `skinColours`, as the hair colours' do; only the lips sample
// `lipsColours`.
void dealEyeColour(MenuPanel& menu, int skinSwatch)
{
    if (auto s = sampleSkinSwatch(menu, skinSwatch)) tintEyeColour(menu, s->fill, s->line);
}

void dealLipColour(MenuPanel& menu, int lipSwatch)
{
    if (auto s = sampleLipSwatch(menu, lipSwatch)) tintLipColour(menu, s->fill, s->line);
}

void dealHairColours(MenuPanel& menu, int first, int second, int third)
{
    // Each colour is sampled on its own, so a missing swatch skips that colour and the other two
    // are still tinted.
    const std::pair<HairColour, int> colours[] = {
        {HairColour::First, first}, {HairColour::Second, second}, {HairColour::Third, third}};
    for (auto [colour, swatch] : colours)
        if (auto s = sampleSkinSwatch(menu, swatch)) tintDollHair(menu, colour, s->fill, s->line);
}

void markHairChanged(MenuPanel& menu)
{
    menu.hairChanged = true;
    menu.draggiesNeedReRunning = true;
}

// Takes three random numbers in order: family, eye swatch, hair triplet. The family comes first
// because the other two draws pick from its lists. A first number of 0.5 gives ceil(0.5 x 7) = 4,
// so skin swatch 15, lip swatch 1, and hair triplet 1 or 2.
void dealMatchingColours(MenuPanel& menu)
{
    stage::Stage& stage = menu.stage();
    const SkinFamily& family = skinFamily(drawWholeNumber(stage, kFamilies));
    dealSkin(menu, family.skinSwatch);
    dealEyeColour(menu, pickFrom(stage, family.eyeSwatches));
    dealLipColour(menu, family.lipSwatch);
    // The list holds triplet numbers counted from 1, not array indices; hairTriplet subtracts the
    // 1.
    const HairTriplet& trio = hairTriplet(pickFrom(stage, family.hairTriplets));
    dealHairColours(menu, trio.first, trio.second, trio.third);
    markHairChanged(menu);
}

void dealBrows(MenuPanel& menu)
{
    // Styles count from 1, hence a whole number and not an index. With 12 previews, 0.3 gives
    // ceil(3.6) = 4.
    int b = drawWholeNumber(menu.stage(), childCount(menu, face::kBrows));
    // `shade` is drawn to fit each brow design, so it follows the brows' frame.
    sendTo(bodyPart(menu, doll::kBrows), b);
    sendTo(bodyPart(menu, doll::kShade), b);
}

void dealEyes(MenuPanel& menu, int eyeStyles)
{
    // Drawn once, outside the loop, so all the eye parts land on the same style.
    int e = drawWholeNumber(menu.stage(), eyeStyles);
    for (std::string_view part : doll::kEyeParts) sendTo(dollEyesPart(menu, part), e);
}

void dealLips(MenuPanel& menu)
{
    int l = drawWholeNumber(menu.stage(), childCount(menu, face::kLips));
    for (std::string_view part : doll::kLipParts) sendTo(dollLipsPart(menu, part), l);
}

// Both hair layers get the same number, which is returned because dealBangs chooses the bangs by
// it. Visibility is not touched here; dealStyles shows the layers afterwards.
int dealHairstyle(MenuPanel& menu, int hairstyles)
{
    int h = drawWholeNumber(menu.stage(), hairstyles);
    showHairStyle(dollHairLayer(menu, doll::kHair), h);
    showHairStyle(dollHairLayer(menu, doll::kHair2), h);
    return h;
}

}  // namespace poppet::looks
