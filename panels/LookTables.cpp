// The tables of the random looks and the two draws (see panels/LookTables.h). The draws
// clamp into range, so a random number of exactly 0 still gives a valid whole number or index.
#include "panels/LookTables.h"

#include <algorithm>
#include <cmath>

#include "menu/MenuServices.h"
#include "stage/Stage.h"

namespace poppet::looks {

const std::array<SkinFamily, kFamilies>& skinFamilies()
{
    // Fair (1) to very deep (7): the deeper the skin, the darker the eyes and hair it is dealt.
    static const std::array<SkinFamily, kFamilies> table = {{
        {65, {16, 33, 50, 48, 64, 15, 32, 29, 5, 6, 7, 21, 22, 23, 41, 72, 73, 74}, 4, {1, 2, 3, 4, 5, 6, 7, 8}},
        {49, {16, 33, 50, 48, 64, 15, 32, 29, 5, 6, 7, 21, 22, 23, 41, 72, 73, 74}, 3, {1, 2, 3, 4, 5, 6, 7, 8}},
        {32, {16, 33, 31, 48, 64, 15, 32, 13, 29, 5, 6, 7, 21, 22, 23, 41, 73, 74}, 2, {1, 2, 3, 5, 6, 7, 8}},
        {15, {0, 16, 33, 31, 48, 64, 15, 32, 13, 29, 5, 7, 21}, 1, {1, 2}},
        {64, {0, 16, 33, 31, 48, 64, 15, 13, 29, 5, 21}, 1, {1, 1, 1, 2}},
        {48, {0, 16, 33, 31, 48, 64, 15, 13, 29, 5}, 0, {1}},
        {31, {0, 0, 0, 16, 31, 31, 48, 64, 13, 13, 29}, 0, {1}},
    }};
    return table;
}

const std::array<HairTriplet, kHairTriplets>& hairTriplets()
{
    static const std::array<HairTriplet, kHairTriplets> table = {{
        {46, 29, 13},  // 1 black
        {64, 48, 31},  // 2 brown
        {15, 64, 48},  // 3 light brown
        {32, 15, 64},  // 4 honey
        {30, 14, 63},  // 5 auburn
        {47, 30, 14},  // 6 copper
        {35, 18, 2},   // 7 golden blond
        {52, 35, 18},  // 8 light blond
    }};
    return table;
}

const SkinFamily& skinFamily(int n) { return skinFamilies()[size_t(std::clamp(n, 1, kFamilies) - 1)]; }

const HairTriplet& hairTriplet(int n) { return hairTriplets()[size_t(std::clamp(n, 1, kHairTriplets) - 1)]; }

const std::vector<int>& bangsFor(int hairstyle)
{
    static const std::vector<int> none;
    static const std::vector<int> style3 = {1, 3, 5};
    static const std::vector<int> style5 = {1, 3, 4, 5, 6, 10, 12};
    static const std::vector<int> style6 = {1, 2, 3, 4, 5, 6, 7, 8, 11};
    static const std::vector<int> style7and9 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
    static const std::vector<int> style8 = {1, 2, 3, 4, 6, 7, 8, 11};
    static const std::vector<int> style10to13 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // Index = hairstyle; styles 1, 2, 4 and 14 to 17 take no bangs.
    static const std::array<const std::vector<int>*, kHairstyles + 1> byStyle = {
        &none,        &none,       &none,        &style3,      &none,        &style5,
        &style6,      &style7and9, &style8,      &style7and9,  &style10to13, &style10to13,
        &style10to13, &style10to13, &none,       &none,        &none,        &none};
    if (hairstyle < 1 || hairstyle > kHairstyles) return none;
    return *byStyle[size_t(hairstyle)];
}

bool bangsBringPullBack(int bangsStyle) { return bangsStyle == 8 || bangsStyle == 9; }

int wholeNumber(double r, int n)
{
    if (n < 1) return 1;
    return std::clamp(int(std::ceil(r * n)), 1, n);
}

int indexFor(double r, int size)
{
    if (size < 1) return 0;
    return std::clamp(int(std::floor(r * size)), 0, size - 1);
}

int drawWholeNumber(stage::Stage& stage, int n) { return wholeNumber(stage.random(), n); }

int drawIndex(stage::Stage& stage, int size) { return indexFor(stage.random(), size); }

int pickFrom(stage::Stage& stage, const std::vector<int>& list)
{
    return list.empty() ? 0 : getRandomElementOf(stage, list);
}

}  // namespace poppet::looks
