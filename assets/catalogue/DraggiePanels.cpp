// Panels 3, 15 and 16 (the draggie palettes) and the draggie classes: every control their
// handlers and the menu's start-up address. Each palette holds one piece per class of its list,
// in that order; each class is a clip with the sub-layers its panel's handlers tint; the strips
// and alpha rows of panels 15 and 16 hold swatches and buttons. Panel 16's rows are checked on
// its class too, since the menu makes panels16 from it.
#include <set>
#include <string>

#include "assets/Catalogue.h"
#include "assets/DraggiesContract.h"
#include "assets/MenuContract.h"

namespace assets {

namespace {

namespace dg = assets::draggies;

// Rows hold string_views: built names live here for the life of the program.
std::string_view keep(std::string s)
{
    static std::set<std::string> names;
    return *names.insert(std::move(s)).first;
}

template <size_t N, size_t R>
void addClasses(std::vector<ArtRequirement>& rows, const std::array<std::string_view, N>& keys,
                const std::array<std::string_view, R>& required)
{
    for (std::string_view key : keys) {
        rows.push_back({key, "", Kind::Clip});
        for (std::string_view sub : required) rows.push_back({key, sub, Kind::Clip});
    }
}

void addPalette(std::vector<ArtRequirement>& rows, std::string_view panelKey, std::string_view palette, int count)
{
    rows.push_back({panelKey, palette, Kind::Container, -1, count});
    rows.push_back({panelKey, keep(std::string(palette) + ".#0"), Kind::Clip});
    rows.push_back({panelKey, keep(std::string(palette) + ".#" + std::to_string(count - 1)), Kind::Clip});
}

// A strip or an alpha row: a container of at least two clips (swatches, buttons).
void addRow(std::vector<ArtRequirement>& rows, std::string_view panelKey, std::string_view name)
{
    rows.push_back({panelKey, name, Kind::Container, 2});
    rows.push_back({panelKey, keep(std::string(name) + ".#0"), Kind::Clip});
}

std::vector<ArtRequirement> draggieRows()
{
    std::vector<ArtRequirement> rows;
    addClasses(rows, dg::kHairDraggies, dg::kHairRequired);
    addClasses(rows, dg::kFabricDraggies, dg::kFabricRequired);
    addClasses(rows, dg::kAnimals, dg::kAnimalRequired);

    const auto& names = menu::kDraggiePanels;
    addPalette(rows, keep(menu::panelName(3)), names[0].palette, int(dg::kHairDraggies.size()));
    const std::string_view fabricPanel = keep(menu::panelName(15));
    addPalette(rows, fabricPanel, names[1].palette, int(dg::kFabricDraggies.size()));
    addRow(rows, fabricPanel, dg::kDraggieColours);
    addRow(rows, fabricPanel, dg::kDraggieAlpha);
    for (std::string_view animalPanel : {keep(menu::panelName(16)), menu::kAnimalPanelClass}) {
        addPalette(rows, animalPanel, names[2].palette, int(dg::kAnimals.size()));
        for (std::string_view row : {dg::kAnimalColours, dg::kAnimalColours2, dg::kAnimalAlpha, dg::kAnimalAlpha2})
            addRow(rows, animalPanel, row);
    }
    return rows;
}

}  // namespace

const std::vector<ArtRequirement> kDraggiePanelsArt = draggieRows();

}  // namespace assets
