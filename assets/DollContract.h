// The doll's art contract as constants: the class key, the 42 layer names of `girl`, the
// sub-layer names used everywhere, and the design and frame counts the logic relies on. The art
// (art/doll/) builds from these; the game addresses layers through them; the rows in
// assets/catalogue/Character.cpp check the art against them.
#pragma once

#include <array>
#include <string_view>

namespace assets::doll {

inline constexpr std::string_view kGirl = "girl";

// Layers of `girl` (table order, not stacking order: the stacking is the art's).
inline constexpr std::string_view kBody = "body";
inline constexpr std::string_view kHair = "hair";
inline constexpr std::string_view kHair2 = "hair2";
inline constexpr std::string_view kPullBack = "pullBack";
inline constexpr std::string_view kBangs = "bangs";
inline constexpr std::string_view kTops = "tops";
inline constexpr std::string_view kTopsBot = "topsBot";
inline constexpr std::string_view kSleeves = "sleeves";
inline constexpr std::string_view kTightSleeves = "tightSleeves";
inline constexpr std::string_view kPants = "pants";
inline constexpr std::string_view kSkirt = "skirt";
inline constexpr std::string_view kSkirt2 = "skirt2";
inline constexpr std::string_view kJacket = "jacket";
inline constexpr std::string_view kCollar = "collar";
inline constexpr std::string_view kGloves = "gloves";
inline constexpr std::string_view kShoes = "shoes";
inline constexpr std::string_view kWings = "wings";
inline constexpr std::string_view kBelt = "belt";
inline constexpr std::string_view kGlasses = "glasses";
inline constexpr std::string_view kHeadband = "headband";
inline constexpr std::string_view kNecklace = "necklace";
inline constexpr std::string_view kEarrings = "earrings";
inline constexpr std::string_view kBracelets = "bracelets";
inline constexpr std::string_view kCape1 = "cape1";
inline constexpr std::string_view kCape2 = "cape2";
inline constexpr std::string_view kCape3 = "cape3";
inline constexpr std::string_view kCape4 = "cape4";
inline constexpr std::string_view kCape5 = "cape5";
inline constexpr std::string_view kClasps = "clasps";
inline constexpr std::string_view kScarf = "scarf";
inline constexpr std::string_view kHairsContainer = "hairsContainer";
inline constexpr std::string_view kHairsContainer2 = "hairsContainer2";
inline constexpr std::string_view kHairsContainer3 = "hairsContainer3";
inline constexpr std::string_view kHairsContainer4 = "hairsContainer4";
inline constexpr std::string_view kDraggieContainer = "draggieContainer";  // also a child of `body`
inline constexpr std::string_view kDraggieContainer2 = "draggieContainer2";
inline constexpr std::string_view kDraggieContainer3 = "draggieContainer3";
inline constexpr std::string_view kDraggieContainer4 = "draggieContainer4";
inline constexpr std::string_view kFabricContainer = "fabricContainer";
inline constexpr std::string_view kMaskContainer = "maskContainer";
inline constexpr std::string_view kTempContainer = "tempContainer";
inline constexpr std::string_view kTattooContainer = "tattooContainer";

inline constexpr std::array<std::string_view, 42> kLayers = {
    kBody, kHair, kHair2, kPullBack, kBangs, kTops, kTopsBot, kSleeves, kTightSleeves, kPants,
    kSkirt, kSkirt2, kJacket, kCollar, kGloves, kShoes, kWings, kBelt, kGlasses, kHeadband,
    kNecklace, kEarrings, kBracelets, kCape1, kCape2, kCape3, kCape4, kCape5, kClasps, kScarf,
    kHairsContainer, kHairsContainer2, kHairsContainer3, kHairsContainer4, kDraggieContainer,
    kDraggieContainer2, kDraggieContainer3, kDraggieContainer4, kFabricContainer, kMaskContainer,
    kTempContainer, kTattooContainer};

// Sub-layers (the vocabulary shared by doll pieces, styled layers, previews and swatches).
inline constexpr std::string_view kLines = "lines";
inline constexpr std::string_view kLines2 = "lines2";
inline constexpr std::string_view kShapes = "shapes";
inline constexpr std::string_view kShapes2 = "shapes2";
inline constexpr std::string_view kShapes3 = "shapes3";
inline constexpr std::string_view kGold = "gold";
inline constexpr std::string_view kColours = "colours";
inline constexpr std::string_view kColours1 = "colours1";
inline constexpr std::string_view kColours2 = "colours2";
inline constexpr std::string_view kColours3 = "colours3";
inline constexpr std::string_view kStuff = "stuff";

// Sub-layers of `body`, and the parts of its eyes and lips.
inline constexpr std::string_view kShade = "shade";
inline constexpr std::string_view kBrows = "brows";
inline constexpr std::string_view kEyes = "eyes";
inline constexpr std::string_view kLips = "lips";
inline constexpr std::string_view kFreckles = "freckles";
inline constexpr std::string_view kBlush = "blush";
inline constexpr std::string_view kLashes = "lashes";
inline constexpr std::string_view kWhites = "whites";
inline constexpr std::string_view kLiner = "liner";
inline constexpr std::string_view kShadow = "shadow";
inline constexpr std::string_view kLids = "lids";
inline constexpr std::string_view kShine = "shine";
inline constexpr std::string_view kTeeth = "teeth";

// All seven eye parts go to the same frame; so do the four lip parts and the four hair ones.
inline constexpr std::array<std::string_view, 7> kEyeParts = {kLines, kLashes, kWhites, kColours,
                                                              kLiner, kShadow, kLids};
inline constexpr std::array<std::string_view, 4> kLipParts = {kLines, kShine, kTeeth, kColours};
inline constexpr std::array<std::string_view, 4> kHairParts = {kLines, kColours1, kColours2, kColours3};
inline constexpr std::array<std::string_view, 5> kGarmentParts = {kLines, kShapes, kShapes2, kShapes3, kGold};

// Design counts of the face and hair (frames of every sub-layer of that feature).
inline constexpr int kBrowDesigns = 8;       // `brows` and `shade`
inline constexpr int kEyeDesigns = 10;
inline constexpr int kLipDesigns = 8;
inline constexpr int kFreckleFrames = 3;     // frame 1: none
inline constexpr int kBlushFrames = 3;       // frame 1: none
inline constexpr int kHairstyles = 17;       // `hair` and `hair2`
inline constexpr int kBangsStyles = 12;
inline constexpr int kPullBackStyles = 6;

// Pieces of the choice layers and styles of the styled layers that later garments fill in.
inline constexpr int kTopsPieces = 14;
inline constexpr int kTopsBotPieces = 8;
inline constexpr int kSleevesPieces = 7;       // "sleeves0".."sleeves6"
inline constexpr int kTightSleevesPieces = 6;  // "tightSleeves0".."tightSleeves5"
inline constexpr int kPantsPieces = 8;         // "pants1".."pants8" at indices 1..8
inline constexpr int kJacketPieces = 12;       // "jacket0".."jacket11"
inline constexpr int kGlovesPieces = 4;
inline constexpr int kShoesPieces = 6;         // "shoes1".."shoes6"
inline constexpr int kItemPieces = 14;         // "item1".."item14"
inline constexpr int kCollarStyles = 6;
inline constexpr int kWingsStyles = 6;
inline constexpr int kBeltStyles = 6;
inline constexpr int kGlassesStyles = 6;
inline constexpr int kHeadbandStyles = 6;
inline constexpr int kNecklaceStyles = 6;
inline constexpr int kEarringsStyles = 6;
inline constexpr int kBraceletsStyles = 6;

// Skirts are addressed by name; a partner in `skirt2` is named after its skirt with "2" appended.
inline constexpr std::array<std::string_view, 10> kSkirtNames = {
    "mini", "pleated", "tutu", "pencil", "aLine", "bubble", "tiered", "wrap", "maxi", "mermaid"};
inline constexpr std::array<std::string_view, 3> kSkirtPartners = {"tutu2", "tiered2", "maxi2"};

// Class keys of the item-clip classes, small clips that set up their own pieces when made
// (bound by the game, character/ItemClips.h). The doll's layers are made from the first three;
// the pants previews of panel 7 share the third.
inline constexpr std::string_view kJacketOutermost = "jacketOutermost";
inline constexpr std::string_view kGlovesOutermost = "glovesOutermost";
inline constexpr std::string_view kPantsOutermost = "pantsOutermostInMenu";
// The previews of the garment panels.
inline constexpr std::string_view kJacketInMenu = "jacketInMenu";              // panel 9
inline constexpr std::string_view kGlovesInMenuNew = "glovesInMenuNew";        // panel 10
inline constexpr std::string_view kGloveInmenu = "gloveInmenu";                // one glove preview
inline constexpr std::string_view kSleevesInmenu = "sleevesInmenu";            // panel 5
inline constexpr std::string_view kTightSleevesInMneu = "tightSleevesInMneu";  // panel 6
inline constexpr std::string_view kTopBotInMenu = "topBotInMenu";              // panel 4's lower tops
// A clip that takes no pointer input, so presses pass to what lies beneath it.
inline constexpr std::string_view kDeleteLines = "deleteLines";

}  // namespace assets::doll
