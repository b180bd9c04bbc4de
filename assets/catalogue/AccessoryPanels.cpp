// Panels 12 to 14 (wings, belt and glasses; jewellery; hood, cape and scarf): every control
// their handlers and the menu's start-up address, from the table in
// assets/AccessoryPanelsContract.h: the preview rows with their counts and their previews'
// sub-layers and frames, the colour strips and fixed palettes, the alpha rows with one button
// per opacity, and panel 14's buttons with the doll layers inside them.
#include <set>
#include <string>

#include "assets/AccessoryPanelsContract.h"
#include "assets/Catalogue.h"
#include "assets/MenuContract.h"

namespace assets {

namespace {

namespace a = accessories;

// Rows hold string_views: built names live here for the life of the program.
std::string_view keep(std::string s)
{
    static std::set<std::string> names;
    return *names.insert(std::move(s)).first;
}

std::string path(std::string_view a, std::string_view b) { return std::string(a) + "." + std::string(b); }

void addColoursAndAlphas(std::vector<ArtRequirement>& rows, std::string_view key,
                         const std::array<std::string_view, 2>& colours, const std::array<std::string_view, 2>& alphas)
{
    constexpr int kButtons = int(a::kAlphaSteps.size());
    for (std::string_view c : colours) {
        if (c.empty()) continue;
        rows.push_back({key, c, Kind::Container, 1});
        rows.push_back({key, keep(path(c, "#0")), Kind::Clip});
    }
    for (std::string_view alpha : alphas) {
        if (alpha.empty()) continue;
        rows.push_back({key, alpha, Kind::Container, -1, kButtons});
        rows.push_back({key, keep(path(alpha, "#" + std::to_string(kButtons - 1))), Kind::Clip});
    }
}

std::vector<ArtRequirement> accessoryRows()
{
    std::vector<ArtRequirement> rows;
    for (const a::StyledControls& c : a::kStyled) {
        std::string_view key = keep(menu::panelName(c.panel));
        rows.push_back({key, c.layer, Kind::Container, -1, c.styles});
        const std::string last = path(c.layer, "#" + std::to_string(c.styles - 1));
        rows.push_back({key, keep(last), Kind::Clip});
        for (std::string_view sub : c.subs) {
            if (sub.empty()) continue;
            rows.push_back({key, keep(path(path(c.layer, "#0"), sub)), Kind::Clip, -1, -1, -1, c.styles});
            rows.push_back({key, keep(path(last, sub)), Kind::Clip, -1, -1, -1, c.styles});
        }
        addColoursAndAlphas(rows, key, c.colours, c.alphas);
    }
    std::string_view key = keep(menu::panelName(a::kCapePanel));
    for (const a::CapeButton& button : a::kCapeButtons) {
        rows.push_back({key, button.name, Kind::Clip});
        bool holdsLayers = false;
        for (std::string_view layer : button.layers) {
            if (layer.empty()) continue;
            holdsLayers = true;
            for (std::string_view sub : {doll::kLines, doll::kShapes})
                rows.push_back({key, keep(path(path(button.name, layer), sub)), Kind::Clip});
        }
        if (!holdsLayers)
            for (std::string_view sub : {doll::kLines, doll::kShapes}) rows.push_back({key, keep(path(button.name, sub)), Kind::Clip});
    }
    addColoursAndAlphas(rows, key, {a::kCapeColours, ""}, {a::kCapeAlpha, ""});
    return rows;
}

}  // namespace

const std::vector<ArtRequirement> kAccessoryPanelsArt = accessoryRows();

}  // namespace assets
