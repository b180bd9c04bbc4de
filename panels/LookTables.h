// The tables of the random looks, as data with the game's names: the seven skin families (a
// skin swatch, the eye colours and hair triplets that suit it, and a lip swatch), the eight hair
// colour triplets, and which bangs go with which hairstyle. Swatch numbers are child indices in
// `skinColours` of the face panel (the lip swatch: in `lipsColours`). Shared by the initial look
// (panels/GirlInit.h) and the re-deal buttons (panels/Redeal.h). Also the two random draws
// every look uses.
#pragma once

#include <array>
#include <vector>

namespace stage { class Stage; }

namespace poppet::looks {

// The sizes of the tables and the ranges of the draws.
inline constexpr int kFamilies = 7;
inline constexpr int kHairTriplets = 8;
inline constexpr int kInitialEyeStyles = 5;   // the initial look uses the first five eye styles
inline constexpr int kInitialHairstyles = 4;  // and the first four hairstyles
inline constexpr int kHairstyles = 17;        // the re-deal buttons use all of them
inline constexpr int kChaosSkinDraw = 21;     // chaos: k of 1 to 7 is a family skin, else any swatch
inline constexpr int kSpotsDraw = 5;          // freckles and blush: (1 to 5) - 2, below 1 means 1
inline constexpr int kSpotsOffset = 2;

struct SkinFamily {
    int skinSwatch;
    std::vector<int> eyeSwatches;    // entries repeat to weight them
    int lipSwatch;
    std::vector<int> hairTriplets;   // triplet numbers 1 to 8, repeated to weight them
};

struct HairTriplet {
    int first, second, third;  // swatches of the first, second and third hair colour
};

// Family n (1 to 7) is skinFamilies()[n - 1]; triplet n (1 to 8) is hairTriplets()[n - 1].
const std::array<SkinFamily, kFamilies>& skinFamilies();
const std::array<HairTriplet, kHairTriplets>& hairTriplets();
const SkinFamily& skinFamily(int n);
const HairTriplet& hairTriplet(int n);

// The bangs styles that may be dealt with a hairstyle (1 to 17); empty when it takes none.
const std::vector<int>& bangsFor(int hairstyle);
// Bangs styles that come with the pull-back at style 1.
bool bangsBringPullBack(int bangsStyle);

// A whole number from 1 to n: the ceiling of r x n. A draw of exactly 0 gives 1.
int wholeNumber(double r, int n);
// An index into a list of `size` entries: floor(r x size), kept below size.
int indexFor(double r, int size);

// The same draws from the stage's random source.
int drawWholeNumber(stage::Stage& stage, int n);
int drawIndex(stage::Stage& stage, int size);
int pickFrom(stage::Stage& stage, const std::vector<int>& list);

}  // namespace poppet::looks
