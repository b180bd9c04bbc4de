// The garment panels' rows of the art contract, walked from the tables of
// assets/GarmentPanelsContract.h: every style control of the seven garments (the pattern
// palette with its 18 swatches and reset, the strips, the alpha rows with their buttons, gold),
// every list of previews with its count (14 tops and 8 lower tops, 7 sleeves, 6 tight sleeves,
// 8 pants, the skirts and the jackets with the strip's end, 4 gloves) and the five sub-layers of
// its first and last preview on as many frames as the list has previews, the item-clip classes
// the lists are made from, the pattern palette class, and panel 9's collar tab, arrow and card.
#include <set>
#include <string>

#include "assets/Catalogue.h"
#include "assets/GarmentPanelsContract.h"
#include "assets/MenuContract.h"

namespace assets {

namespace {

namespace g = garments;

// Rows hold string_views: built names live here for the life of the program.
std::string_view keep(std::string s)
{
    static std::set<std::string> names;
    return *names.insert(std::move(s)).first;
}

std::string_view path(std::string_view a, std::string_view b) { return keep(std::string(a) + "." + std::string(b)); }

// The five sub-layers of a preview, each with one frame per design.
void addPreview(std::vector<ArtRequirement>& rows, std::string_view key, std::string_view preview, int designs)
{
    for (std::string_view part : assets::doll::kGarmentParts)
        rows.push_back({key, path(preview, part), Kind::Clip, -1, -1, -1, designs});
}

void addGarment(std::vector<ArtRequirement>& rows, const g::GarmentNames& garment)
{
    const std::string_view key = keep(menu::panelName(garment.panel));
    rows.push_back({key, garment.gold, Kind::Clip});
    rows.push_back({key, garment.pattern, Kind::Clip, -1, g::kPatterns + 1});
    rows.push_back({key, path(garment.pattern, g::kReset), Kind::Clip});
    for (std::string_view strip : {garment.colours, garment.patternColours, garment.patternColours2}) {
        rows.push_back({key, strip, Kind::Container, 1});
        rows.push_back({key, path(strip, "#0"), Kind::Clip});
    }
    for (std::string_view row : {garment.alpha, garment.patternsAlpha, garment.patternsAlpha2}) {
        if (row.empty()) continue;
        rows.push_back({key, row, Kind::Container, -1, int(g::kAlphaSteps.size())});
        rows.push_back({key, path(row, "#0"), Kind::Clip});
    }
}

void addList(std::vector<ArtRequirement>& rows, const g::PreviewListNames& list)
{
    const std::string_view key = keep(menu::panelName(list.panel));
    rows.push_back({key, list.list, Kind::Any, -1, g::childCount(list)});
    for (int i : {0, list.previews - 1}) {
        const std::string_view preview = path(list.list, keep("#" + std::to_string(i)));
        rows.push_back({key, preview, Kind::Clip});
        addPreview(rows, key, preview, list.previews);
    }
    if (list.listClass.empty() || list.listClass == doll::kPantsOutermost) return;
    // The classes set their previews up on their second frame, the gloves' when made.
    const int frames = list.previewClass.empty() ? 2 : 1;
    rows.push_back({list.listClass, "", Kind::Clip, -1, g::childCount(list), -1, frames});
    if (!list.previewClass.empty()) {
        rows.push_back({list.previewClass, "", Kind::Clip});
        for (std::string_view part : assets::doll::kGarmentParts) rows.push_back({list.previewClass, part, Kind::Clip});
    }
}

std::vector<ArtRequirement> garmentRows()
{
    std::vector<ArtRequirement> rows;
    for (const auto& garment : g::kGarments) addGarment(rows, garment);
    for (const auto& list : g::kPreviewLists) addList(rows, list);

    rows.push_back({g::kPatternPalette, "", Kind::Clip, -1, g::kPatterns + 1});
    rows.push_back({g::kPatternPalette, g::kReset, Kind::Clip});
    for (int n = 1; n <= g::kPatterns; ++n) {
        const std::string_view swatch = keep(g::patternSwatchName(n));
        rows.push_back({g::kPatternPalette, swatch, Kind::Clip});
        for (std::string_view part : assets::doll::kGarmentParts) {
            const bool patternLayer = part == doll::kShapes3 || part == doll::kShapes2;
            rows.push_back({g::kPatternPalette, path(swatch, part), Kind::Clip, -1, -1, -1, patternLayer ? g::kPatterns : -1});
        }
    }

    const std::string_view nine = keep(menu::panelName(g::kCollarPanel));
    rows.push_back({nine, g::kCollar, Kind::Any, -1, g::kCollarPreviews});
    for (std::string_view part : {doll::kLines, doll::kShapes})
        rows.push_back({nine, path(g::kCollar, path("#0", part)), Kind::Clip, -1, -1, -1, g::kCollarPreviews});
    rows.push_back({nine, g::kCollarColours, Kind::Clip, 1});
    rows.push_back({nine, path(g::kCollarColours, "#0"), Kind::Clip});
    rows.push_back({nine, g::kCollarAlpha, Kind::Container, -1, int(g::kCollarAlphaSteps.size())});
    rows.push_back({nine, g::kArrow});
    rows.push_back({nine, g::kBackdrop});
    return rows;
}

}  // namespace

const std::vector<ArtRequirement> kGarmentPanelsArt = garmentRows();

}  // namespace assets
