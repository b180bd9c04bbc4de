// The menu's rows of the art contract: the character's three children, the menu's seventeen
// panels and arrows, the tabs of panels 3 to 17 (panels 1 and 2 keep their own rows), the
// draggie panels' tool buttons, clear buttons and placement indicators, the white boxes, the
// ribbon and the done button.
#include <set>
#include <string>

#include "assets/Catalogue.h"
#include "assets/MenuContract.h"

namespace assets {

namespace {

using namespace assets::menu;

// Rows hold string_views: built names live here for the life of the program.
std::string_view keep(std::string s)
{
    static std::set<std::string> names;
    return *names.insert(std::move(s)).first;
}

std::vector<ArtRequirement> menuRows()
{
    std::vector<ArtRequirement> rows = {
        {kXgirl, "", Kind::Clip, -1, -1, -1, kXgirlFrames},
        {kXgirl, "girl", Kind::Clip},
        {kXgirl, "panels", Kind::Clip, -1, -1, -1, kMenuPanelFrames},
        {kXgirl, "effectsLayer", Kind::Container},
        {kMenuPanel, "", Kind::Clip, -1, -1, -1, kMenuPanelFrames},
        {kMenuPanel, "nextPanel"},
        {kMenuPanel, "prevPanel"},
        {kAnimalPanelClass, "whiteBox"},
    };
    for (int n = 1; n <= kPanelCount; ++n) rows.push_back({kMenuPanel, keep(panelName(n)), Kind::Clip});
    for (int n = 3; n <= kPanelCount; ++n) {
        std::string_view key = keep(panelName(n));
        rows.push_back({key, "", Kind::Clip});
        for (int t = 1; t <= kTabsOfPanel[size_t(n)]; ++t)
            rows.push_back({key, keep(tabName(t) + "." + std::string(kTabClip)), Kind::Clip, -1, -1, -1, kTabFrames});
    }
    for (const auto& panel : kDraggiePanels) {
        std::string_view key = keep(panelName(panel.panel));
        for (auto tool : panel.tools) rows.push_back({key, tool});
        rows.push_back({key, panel.clear});
        rows.push_back({key, panel.placement, Kind::Clip, -1, -1, -1, panel.placementFrames});
    }
    rows.push_back({keep(panelName(15)), kWhiteBox});
    rows.push_back({keep(panelName(16)), kWhiteBox});
    rows.push_back({keep(panelName(15)), kRibbon});
    rows.push_back({keep(panelName(17)), kDoneDoll});
    return rows;
}

}  // namespace

const std::vector<ArtRequirement> kMenuArt = menuRows();

}  // namespace assets
