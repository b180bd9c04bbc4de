// Registers every draggie class of the contract (assets/DraggiesContract.h) with the library.
// A class's drawings are made the first time the class is made and shared by every instance
// after, so the palettes and the copies the player drags out cost one set of drawings.
#include <array>
#include <map>
#include <memory>
#include <string>

#include "art/Families.h"
#include "art/draggies/DraggieClass.h"
#include "assets/DraggiesContract.h"
#include "stage/AssetLibrary.h"

namespace art {

namespace {

using draggies::DraggieRow;

std::map<std::string_view, const DraggieRow*> rowsByKey()
{
    std::map<std::string_view, const DraggieRow*> rows;
    for (const auto* table : {&draggies::hairDraggieRows(), &draggies::fabricShapeRows(), &draggies::fabricPatchRows(),
                              &draggies::fabricRibbonRows(), &draggies::petRows(), &draggies::critterRows(),
                              &draggies::magicRows()})
        for (const auto& row : *table) rows[row.key] = &row;
    return rows;
}

template <size_t N>
void registerKeys(stage::AssetLibrary& library, const std::array<std::string_view, N>& keys,
                  const std::map<std::string_view, const DraggieRow*>& rows)
{
    for (std::string_view key : keys) {
        auto row = rows.find(key);
        if (row == rows.end()) continue;  // a key without art: the contract test names it
        auto made = std::make_shared<std::unique_ptr<const draggies::DraggieClass>>();
        const DraggieRow* r = row->second;
        library.registerArt(std::string(key), [key, r, made](stage::AssetLibrary&) -> std::unique_ptr<stage::Node> {
            if (!*made) *made = std::make_unique<const draggies::DraggieClass>(draggies::drawRow(*r));
            return (*made)->make(key);
        });
    }
}

}  // namespace

void registerDraggieArt(stage::AssetLibrary& library)
{
    const auto rows = rowsByKey();
    registerKeys(library, assets::draggies::kHairDraggies, rows);
    registerKeys(library, assets::draggies::kFabricDraggies, rows);
    registerKeys(library, assets::draggies::kAnimals, rows);
}

}  // namespace art
