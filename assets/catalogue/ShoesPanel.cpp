// Panel 11 (shoes and items): every control its handlers and the menu's start-up address, with
// the sub-layers the handlers tint (`lines2` on the items that carry one) and the reference
// previews at the child indices the handlers read.
#include <set>
#include <string>

#include "assets/Catalogue.h"
#include "assets/DollContract.h"
#include "assets/ShoesPanelContract.h"

namespace assets {

namespace {

namespace s = shoes;

// Returns a view that outlives the temporary string passed in. Set nodes never move, so later
// insertions leave earlier views valid, and a repeated name yields the view already stored.
std::string_view keep(std::string text)
{
    static std::set<std::string> names;
    return *names.insert(std::move(text)).first;
}

// Keeps the joined path as well, so a result can be nested in another join: "a" and "b" give
// "a.b", then "c" gives "a.b.c".
std::string_view join(std::string_view a, std::string_view b) { return keep(std::string(a) + "." + std::string(b)); }

std::vector<ArtRequirement> shoesPanelRows()
{
    constexpr std::string_view P = s::kPanel;
    const int alphaButtons = int(s::kAlphaSteps.size());
    std::vector<ArtRequirement> rows = {
        {P, "", Kind::Clip},
        {P, s::kShoes, Kind::Container, -1, s::kShoeStyles},
        {P, keep(std::string(s::kShoes) + ".#" + std::to_string(s::kShoesReference) + ".shapes2"), Kind::Clip},
        {P, s::kItems, Kind::Container, -1, s::kItemCount},
        {P, keep(std::string(s::kItems) + ".#" + std::to_string(s::kItemsReference) + ".shapes"), Kind::Clip},
    };
    // Names are numbered from 1, unlike the # indices, which start at 0.
    for (int n = 1; n <= s::kShoeStyles; ++n)
        for (auto sub : {doll::kLines, doll::kShapes, doll::kLines2, doll::kShapes2})
            rows.push_back({P, join(join(s::kShoes, keep(s::shoeName(n))), sub), Kind::Clip});
    for (int n = 1; n <= s::kItemCount; ++n) {
        for (auto sub : {doll::kLines, doll::kShapes})
            rows.push_back({P, join(join(s::kItems, keep(s::itemName(n))), sub), Kind::Clip});
        // Only items 1 to kItemsWithLines2 get this third row, so the items that carry lines2 must
        // come first in the numbering.
        if (n <= s::kItemsWithLines2) rows.push_back({P, join(join(s::kItems, keep(s::itemName(n))), doll::kLines2), Kind::Clip});
    }
    for (auto strip : {s::kShoesColours, s::kShoesColours2, s::kShoeStuffColours}) {
        rows.push_back({P, strip, Kind::Container, 1});
        rows.push_back({P, join(strip, "#0"), Kind::Clip});
    }
    // One button per alpha step in each row, an exact count, whereas the colour strips above need
    // only one swatch or more.
    for (auto row : {s::kShoesAlpha, s::kShoesAlpha2, s::kShoeStuffAlpha}) {
        rows.push_back({P, row, Kind::Container, -1, alphaButtons});
        rows.push_back({P, join(row, "#0"), Kind::Clip});
    }
    return rows;
}

}  // namespace

// Built once during static initialisation; the name set is created inside that call, so it is
// destroyed after these rows.
const std::vector<ArtRequirement> kShoesPanelArt = shoesPanelRows();

}  // namespace assets
