// The hair panel ("panels2"): every control the hair handlers and the menu's start-up address,
// with the counts they rely on. The hairstyle strip has one child more than its previews (its
// end), and the colour strips must be long enough for the random looks' palette of the panel.
#include "assets/Catalogue.h"
#include "assets/DollContract.h"
#include "assets/HairPanelContract.h"

namespace assets {

namespace {

constexpr std::string_view P = hair::kPanel;

}  // namespace

const std::vector<ArtRequirement> kHairPanelArt = {
    {P, "", Kind::Clip},
    {P, "tab1.tab", Kind::Clip, -1, -1, 3},
    {P, "tab2.tab", Kind::Clip, -1, -1, 3},
    {P, "tab3.tab", Kind::Clip, -1, -1, 3},
    {P, "bangs", Kind::Container, -1, hair::kBangsPreviews},
    {P, "bangs.#0.bangs", Kind::Clip},
    {P, "bangs.#0.bangs.lines", Kind::Clip, -1, -1, doll::kBangsStyles},
    {P, "bangs.#0.bangs.colours1", Kind::Clip, -1, -1, doll::kBangsStyles},
    {P, "bangs.#0.bangs.colours2", Kind::Clip, -1, -1, doll::kBangsStyles},
    {P, "bangs.#0.bangs.colours3", Kind::Clip, -1, -1, doll::kBangsStyles},
    {P, "bangs.#11.bangs", Kind::Clip},
    {P, "pullBack", Kind::Container, -1, hair::kPullBackPreviews},
    {P, "pullBack.#0.pullBack.lines", Kind::Clip, -1, -1, doll::kPullBackStyles},
    {P, "pullBack.#0.pullBack.colours1", Kind::Clip, -1, -1, doll::kPullBackStyles},
    {P, "pullBack.#0.pullBack.colours2", Kind::Clip, -1, -1, doll::kPullBackStyles},
    {P, "pullBack.#0.pullBack.colours3", Kind::Clip, -1, -1, doll::kPullBackStyles},
    {P, "pullBack.#5.pullBack", Kind::Clip},
    {P, "hair", Kind::Container, -1, hair::kHairPreviews + 1},
    {P, "hair.#0.hair.lines", Kind::Clip, -1, -1, doll::kHairstyles},
    {P, "hair.#0.hair.colours1", Kind::Clip, -1, -1, doll::kHairstyles},
    {P, "hair.#0.hair.colours2", Kind::Clip, -1, -1, doll::kHairstyles},
    {P, "hair.#0.hair.colours3", Kind::Clip, -1, -1, doll::kHairstyles},
    {P, "hair.#0.hair2.lines", Kind::Clip, -1, -1, doll::kHairstyles},
    {P, "hair.#0.hair2.colours1", Kind::Clip, -1, -1, doll::kHairstyles},
    {P, "hair.#0.hair2.colours2", Kind::Clip, -1, -1, doll::kHairstyles},
    {P, "hair.#0.hair2.colours3", Kind::Clip, -1, -1, doll::kHairstyles},
    {P, "hair.#16.hair", Kind::Clip},
    {P, "hair.#16.hair2", Kind::Clip},
    {P, "arrow"},
    {P, "hairColours", Kind::Container, 2},
    {P, "hairColours.#1", Kind::Clip},
    {P, "hairColours2", Kind::Container, 2},
    {P, "hairColours2.#1", Kind::Clip},
    {P, "hairColours3", Kind::Container, 2},
    {P, "hairColours3.#1", Kind::Clip},
};

}  // namespace assets
