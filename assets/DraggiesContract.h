// The draggies' art contract as constants: the class key of every palette piece of panels 3, 15
// and 16 in palette order (child i of the palette is made from key i), the sub-layers the
// pieces carry, the names of the colour strips and alpha rows of panels 15 and 16, the child
// ranges of their tabs and the opacities of their alpha rows. The art (art/draggies/,
// art/panels/DraggiePanelsArt.cpp) builds from these, the draggie handlers address the panels
// through them, and the rows in assets/catalogue/DraggiePanels.cpp check the art against them.
// The palettes' and tool buttons' own names are in assets/MenuContract.h (kDraggiePanels).
#pragma once

#include <array>
#include <string_view>

#include "assets/DollContract.h"

namespace assets::draggies {

// ---- Sub-layers of a palette piece -----------------------------------------------------------
// Hair draggies: `lines` and `colours1` always, `colours2` and `colours3` in the pieces that are
// hair themselves (strands, braids, buns) or hold a lock; they take the doll's hair tints.
// Fabric draggies: `lines` and `shapes` (the colour and opacity the strip and alpha row set),
// `lines2` and `shapes2` in pieces with a second part of fixed colours; a few carry `crazyEffect`.
// Animals: `lines`, `shapes` (first colour zone) and `lines2`, `shapes2` (second zone).
// `stuff` is an untinted part (a hair accessory's own colours, an animal's eyes and nose);
// `pad` an invisible shape that makes a small or thin piece as easy to press as a big one.
inline constexpr std::string_view kLines = doll::kLines;
inline constexpr std::string_view kLines2 = doll::kLines2;
inline constexpr std::string_view kShapes = doll::kShapes;
inline constexpr std::string_view kShapes2 = doll::kShapes2;
inline constexpr std::string_view kColours1 = doll::kColours1;
inline constexpr std::string_view kColours2 = doll::kColours2;
inline constexpr std::string_view kColours3 = doll::kColours3;
inline constexpr std::string_view kStuff = doll::kStuff;
inline constexpr std::string_view kCrazyEffect = "crazyEffect";
inline constexpr std::string_view kPad = "pad";

inline constexpr std::array<std::string_view, 2> kHairRequired = {kLines, kColours1};
inline constexpr std::array<std::string_view, 2> kFabricRequired = {kLines, kShapes};
inline constexpr std::array<std::string_view, 4> kAnimalRequired = {kLines, kShapes, kLines2, kShapes2};

// ---- Palettes, in child order ----------------------------------------------------------------
// `hairDraggies` of panels3: the long pieces, then the buns, bows, clips and jewels.
inline constexpr std::array<std::string_view, 17> kHairDraggies = {
    "hairStrand", "hairWave",      "hairRinglet", "hairBraid",     "hairPonytail", "hairBun",
    "hairBow",    "hairBowClip",   "hairDaisy",   "hairRose",      "hairStars",    "hairHeartClip",
    "hairButterfly", "hairTiara",  "hairPearls",  "hairRibbon",    "hairPearlClip",
};

// `draggies` of panels15: tab 3 (shapes) at 0-23, tab 2 (patches) at 24-53, tab 1 (ribbons) at 54-.
inline constexpr std::array<std::string_view, 65> kFabricDraggies = {
    // shapes
    "fabricHeart", "fabricStar", "fabricMoon", "fabricCloud", "fabricFlower", "fabricDaisy",
    "fabricDot", "fabricGem", "fabricButterfly", "fabricBolt", "fabricDrop", "fabricCrown",
    "fabricNote", "fabricPaw", "fabricSmiley", "fabricLeaf", "fabricClover", "fabricSun",
    "fabricSnowflake", "fabricSparkle", "fabricGlitterStar", "fabricBalloon", "fabricPlanet",
    "fabricKitty",
    // patches
    "fabricSquarePatch", "fabricRoundPatch", "fabricHeartPatch", "fabricStarPatch", "fabricPocket",
    "fabricRoundPocket", "fabricHeartPocket", "fabricElbowPatch", "fabricDenimPatch", "fabricDoily",
    "fabricLaceHeart", "fabricCherry", "fabricStrawberry", "fabricApple", "fabricLemon",
    "fabricWatermelon", "fabricIceCream", "fabricCupcake", "fabricRainbow", "fabricMushroom",
    "fabricBee", "fabricLadybird", "fabricTag", "fabricButtons", "fabricPlaster", "fabricBadge",
    "fabricFlowerPatch", "fabricFish", "fabricDonut", "fabricCatPatch",
    // ribbons
    "fabricBow", "fabricFloppyBow", "fabricBowTie", "fabricRosette", "fabricLaceTrim",
    "fabricRuffle", "fabricStreamer", "fabricRibbonHeart", "fabricRibbonRose", "fabricPomPoms",
    "fabricSparkleBow",
};

// `animals` of panels16: tab 1 (pets) at 0-12, tab 2 (critters) at 13-21, tab 3 (magic) at 22-.
inline constexpr std::array<std::string_view, 28> kAnimals = {
    // pets: the upright ones, then the wide ones
    "animalKitten", "animalBunny", "animalHamster", "animalBudgie", "animalLamb", "animalPiglet", "animalPony",
    "animalPuppy", "animalGuineaPig", "animalTurtle", "animalMouse", "animalChick", "animalSleepyCat",
    // critters
    "animalFox", "animalHedgehog", "animalPanda", "animalDuckling", "animalSquirrel", "animalOwl",
    "animalRaccoon", "animalKoala", "animalFawn",
    // magic
    "animalUnicorn", "animalDragon", "animalWingedKitten", "animalNarwhal", "animalPhoenix",
    "animalStarFox",
};

// ---- Tabs of panels 15 and 16: the palette children each tab shows (last -1: to the end) ----
struct TabRange {
    int tab;
    int first, last;
};
inline constexpr std::array<TabRange, 3> kFabricTabs = {{{1, 54, -1}, {2, 24, 53}, {3, 0, 23}}};
inline constexpr std::array<TabRange, 3> kAnimalTabs = {{{1, 0, 12}, {2, 13, 21}, {3, 22, -1}}};
inline constexpr int kAnimalAlphaTab = 2;  // the tab that shows the two alpha rows
// Every tab has pieces: the lists reach past the first child of each tab that runs to the end.
static_assert(int(kFabricDraggies.size()) > kFabricTabs[0].first);
static_assert(int(kAnimals.size()) > kAnimalTabs[2].first);

// ---- Colour strips and alpha rows ------------------------------------------------------------
inline constexpr std::string_view kDraggieColours = "draggieColours";   // panel 15
inline constexpr std::string_view kDraggieAlpha = "draggieAlpha";
inline constexpr std::string_view kAnimalColours = "animalColours";     // panel 16
inline constexpr std::string_view kAnimalColours2 = "animalColours2";
inline constexpr std::string_view kAnimalAlpha = "animalAlpha";
inline constexpr std::string_view kAnimalAlpha2 = "animalAlpha2";
// The opacity each button of a row applies (each button is drawn at its own), left to right.
inline constexpr std::array<double, 4> kDraggieAlphaSteps = {0.25, 0.5, 0.75, 1.0};
inline constexpr std::array<double, 3> kAnimalAlphaSteps = {0.3, 0.6, 1.0};

// ---- Where a copy appears ----------------------------------------------------------------------
// A copy is placed at its piece's x and at its y minus this, plus half the menu's y, in doll
// units; the palettes are drawn at the doll's zoom on these panels so that lands under the finger.
inline constexpr double kCopyRaise = 40;
inline constexpr double kDraggieZoom = 2;

}  // namespace assets::draggies
