// The face panel ("panels1") and its lip palette: every control the face handlers, the menu's
// start-up and the random looks address, with the counts they rely on.
#include "assets/Catalogue.h"
#include "assets/DollContract.h"
#include "assets/FacePanelContract.h"

namespace assets {

namespace {

// Key of every row except the last, which is checked under the lip palette's own key.
constexpr std::string_view P = face::kPanel;
// One button per alpha step, so linerAlpha and shadowAlpha must gain or lose a button whenever the
// step table changes length. The cast gives the signed type the counts use, where -1 stands for no
// demand.
constexpr int kAlphaButtons = int(face::kAlphaSteps.size());

}  // namespace

// The numbers after the kind are a least child count, an exact child count and a least frame
// count. Indices after # start at zero, so skinColours.#74 needs at least 75 swatches and
// lipsColours.#4 at least five. Eyes and lips check sub-layers on the first preview alone: eyes
// must hold kEyeDesigns children, and each listed layer of eyes.#0 must have that many frames too.
const std::vector<ArtRequirement> kFacePanelArt = {
    {P, "", Kind::Clip},
    {P, "tab1.tab", Kind::Clip, -1, -1, 3},
    {P, "tab2.tab", Kind::Clip, -1, -1, 3},
    {P, "tab3.tab", Kind::Clip, -1, -1, 3},
    // Tab 1
    {P, "skinColours", Kind::Container, face::kMinSkinSwatches},
    {P, "skinColours.#0", Kind::Clip},
    {P, "skinColours.#74", Kind::Clip},
    {P, "eyesColours", Kind::Container, 1},
    {P, "eyesColours.#0", Kind::Clip},
    {P, "brows", Kind::Container, -1, doll::kBrowDesigns},
    {P, "brows.#0", Kind::Clip, -1, -1, doll::kBrowDesigns},
    {P, "eyes", Kind::Container, -1, doll::kEyeDesigns},
    {P, "eyes.#0.lines", Kind::Clip, -1, -1, doll::kEyeDesigns},
    {P, "eyes.#0.lashes", Kind::Clip, -1, -1, doll::kEyeDesigns},
    {P, "eyes.#0.whites", Kind::Clip, -1, -1, doll::kEyeDesigns},
    {P, "eyes.#0.colours", Kind::Clip, -1, -1, doll::kEyeDesigns},
    {P, "eyes.#0.liner", Kind::Clip, -1, -1, doll::kEyeDesigns},
    {P, "eyes.#0.shadow", Kind::Clip, -1, -1, doll::kEyeDesigns},
    {P, "eyes.#0.lids", Kind::Clip, -1, -1, doll::kEyeDesigns},
    {P, "randomize", Kind::Clip},
    {P, "chaos", Kind::Clip},
    // Tab 2
    {P, "linerColours", Kind::Container, 1},
    {P, "linerColours.#0", Kind::Clip},
    {P, "linerAlpha", Kind::Container, -1, kAlphaButtons},
    {P, "linerX", Kind::Clip},
    {P, "linerPic"},
    {P, "shadowColours", Kind::Container, 1},
    {P, "shadowColours.#0", Kind::Clip},
    {P, "shadowAlpha", Kind::Container, -1, kAlphaButtons},
    {P, "shadowX", Kind::Clip},
    {P, "shadowPic"},
    {P, "freckles", Kind::Clip},
    {P, "blush", Kind::Clip},
    // Tab 3
    {P, "lips", Kind::Container, -1, doll::kLipDesigns},
    {P, "lips.#0.lines", Kind::Clip, -1, -1, doll::kLipDesigns},
    {P, "lips.#0.shine", Kind::Clip, -1, -1, doll::kLipDesigns},
    {P, "lips.#0.teeth", Kind::Clip, -1, -1, doll::kLipDesigns},
    {P, "lips.#0.colours", Kind::Clip, -1, -1, doll::kLipDesigns},
    {P, "lipsPic"},
    {P, "lipsColours", Kind::Clip, face::kMinLipSwatches},
    {P, "lipsColours.#4", Kind::Clip},
    {face::kColourPaletteLips, "", Kind::Clip, face::kMinLipSwatches},
};

}  // namespace assets
