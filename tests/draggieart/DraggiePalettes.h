// The three draggie palettes as the tests walk them: the panel, its palette's name, the class of
// every piece in palette order, the sub-layers every piece must carry, the tabs' child ranges,
// the doll container a copy goes into, and the other controls (strip windows, alpha rows).
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "assets/DraggiesContract.h"
#include "assets/MenuContract.h"

namespace draggieart {

namespace dg = assets::draggies;

struct Tab {
    int number;  // 0 on panel 3, which has no tabs
    int first, last;  // palette children shown on the tab; last -1: to the end
};

struct Palette {
    const char* name;  // the case's name
    int panel;
    std::string_view palette;
    std::vector<std::string_view> keys;
    std::vector<std::string_view> required;
    std::vector<std::string_view> allowed;    // every child a piece may have
    std::vector<Tab> tabs;
    std::vector<std::string_view> strips;      // each has a `<strip>Window` in the panel
    std::vector<std::string_view> alphaRows;
    int alphaTab;                              // the tab that shows the alpha rows (0: every tab)
};

template <class A>
std::vector<std::string_view> list(const A& a)
{
    return {a.begin(), a.end()};
}

template <class A>
std::vector<Tab> tabsOf(const A& ranges)
{
    std::vector<Tab> out;
    for (const auto& r : ranges) out.push_back({r.tab, r.first, r.last});
    return out;
}

inline const std::vector<Palette>& palettes()
{
    static const std::vector<Palette> rows = {
        {"hairDraggies", 3, assets::menu::kDraggiePanels[0].palette, list(dg::kHairDraggies), list(dg::kHairRequired),
         {dg::kPad, dg::kLines, dg::kColours1, dg::kColours2, dg::kColours3, dg::kStuff}, {{0, 0, -1}}, {}, {}, 0},
        {"fabricDraggies", 15, assets::menu::kDraggiePanels[1].palette, list(dg::kFabricDraggies),
         list(dg::kFabricRequired), {dg::kPad, dg::kLines, dg::kShapes, dg::kLines2, dg::kShapes2, dg::kCrazyEffect},
         tabsOf(dg::kFabricTabs), {dg::kDraggieColours}, {dg::kDraggieAlpha}, 0},
        {"animals", 16, assets::menu::kDraggiePanels[2].palette, list(dg::kAnimals), list(dg::kAnimalRequired),
         {dg::kPad, dg::kLines, dg::kShapes, dg::kLines2, dg::kShapes2, dg::kStuff}, tabsOf(dg::kAnimalTabs),
         {dg::kAnimalColours, dg::kAnimalColours2}, {dg::kAnimalAlpha, dg::kAnimalAlpha2}, dg::kAnimalAlphaTab},
    };
    return rows;
}

// Failures name the palette rather than dump its bytes.
inline void PrintTo(const Palette& p, std::ostream* os) { *os << p.name; }

inline const std::string kMenu = "characters.#top.panels";

}  // namespace draggieart
