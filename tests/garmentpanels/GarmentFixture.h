// The garment panels' tests: the whole game at a display size, past the splash and the title,
// dressing the first character and paged to a garment panel with the arrows; the controls each
// tab shows, from the contract's tables; and where a node shows on the display.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "assets/GarmentPanelsContract.h"
#include "assets/MenuContract.h"
#include "stage/Clip.h"
#include "tests/support/GameHarness.h"

namespace garmenttest {

namespace g = assets::garments;

inline const std::string kMenu = "characters.#top.panels.";

inline const g::GarmentNames& garmentOf(int panel)
{
    return *std::find_if(g::kGarments.begin(), g::kGarments.end(), [panel](const auto& r) { return r.panel == panel; });
}

// The style controls of a garment.
inline std::vector<std::string> styleControls(const g::GarmentNames& garment)
{
    std::vector<std::string> names;
    for (std::string_view name : {garment.colours, garment.alpha, garment.patternColours, garment.patternsAlpha,
                                  garment.patternColours2, garment.patternsAlpha2, garment.gold, garment.pattern})
        if (!name.empty()) names.emplace_back(name);
    return names;
}

// The garment controls panel n shows on `tab` (0: a panel without tabs shows them all).
inline std::vector<std::string> controlsOn(int panel, int tab)
{
    std::vector<std::string> names;
    for (const auto& list : g::kPreviewLists)
        if (list.panel == panel && list.tab == tab) names.emplace_back(list.list);
    const auto& garment = garmentOf(panel);
    if (garment.styleTab == tab)
        for (auto& name : styleControls(garment)) names.push_back(name);
    if (panel == g::kCollarPanel) {
        if (tab == 1)
            for (std::string_view name : {g::kCollar, g::kCollarColours, g::kCollarAlpha}) names.emplace_back(name);
        if (tab == 2) names.emplace_back(g::kArrow);
    }
    return names;
}

inline int tabsOf(int panel) { return assets::menu::kTabsOfPanel[size_t(panel)]; }

// Every garment control of the panel, on any tab.
inline std::vector<std::string> controlsOf(int panel)
{
    std::vector<std::string> all;
    for (int tab = 0; tab <= tabsOf(panel); ++tab)
        for (auto& name : controlsOn(panel, tab)) all.push_back(name);
    return all;
}

// Where a node shows on the display, in pixels: its drawing (the invisible pads that take taps
// included), each part cut by the masks over it; empty when nothing of it shows.
inline std::optional<stage::Rect> screenBounds(const stage::Node& node)
{
    if (!node.visible() || node.isMask()) return std::nullopt;
    std::optional<stage::Rect> r;
    if (auto* container = dynamic_cast<const stage::Container*>(&node)) {
        for (const auto& child : container->children())
            if (auto b = screenBounds(*child)) r = r ? r->united(*b) : *b;
    } else {
        stage::Rect local = node.localBounds();
        if (!local.isEmpty()) r = node.concatenatedMatrix().map(local);
    }
    if (r && node.mask()) {
        const stage::Node& mask = *node.mask();
        const stage::Rect m = mask.concatenatedMatrix().map(mask.localBounds());
        const double x1 = std::max(r->x, m.x), y1 = std::max(r->y, m.y);
        const double x2 = std::min(r->right(), m.right()), y2 = std::min(r->bottom(), m.bottom());
        if (x2 <= x1 || y2 <= y1) return std::nullopt;
        r = stage::Rect{x1, y1, x2 - x1, y2 - y1};
    }
    return r;
}

// How far apart two boxes are (negative when they overlap).
inline double gapBetween(const stage::Rect& a, const stage::Rect& b)
{
    return std::max(std::max(b.x - a.right(), a.x - b.right()), std::max(b.y - a.bottom(), a.y - b.bottom()));
}

class Dressing {
public:
    Dressing(int width, int height) : h(width, height), m_width(width), m_height(height)
    {
        h.tick(80);  // the splash plays out
        h.tapNode("titleScreen.playGame");
        h.tick(2);
    }

    void openPanel(int n)
    {
        for (int k = 1; k < n; ++k) h.tapNode(kMenu + "nextPanel");
        m_panel = n;
    }

    // Taps the tab, then shows the tab's controls and hides the others (with their wells) and
    // moves panel 9's tab row and card, as the garment tab handlers do.
    void openTab(int tab)
    {
        if (tab == 0) return;
        h.tapNode(kMenu + assets::menu::panelName(m_panel) + ".tab" + std::to_string(tab));
        const auto shown = controlsOn(m_panel, tab);
        for (const auto& name : controlsOf(m_panel)) {
            const bool on = std::find(shown.begin(), shown.end(), name) != shown.end();
            for (const std::string& node : {name, name + std::string(g::kWellSuffix)})
                if (stage::Node* n = panel().childByName(node)) n->setVisible(on);
        }
        if (m_panel == g::kCollarPanel) {
            for (int t = 1; t <= 2; ++t)
                control("tab" + std::to_string(t)).setY(tab == 1 ? g::kCollarTabsY : g::kJacketTabsY);
            control(std::string(g::kBackdrop)).setY(tab == 1 ? g::kCollarBackdropY : g::kJacketBackdropY);
        }
        h.tick();
    }

    stage::Clip& panel() { return h.get<stage::Clip>(kMenu + assets::menu::panelName(m_panel)); }
    stage::Node& control(const std::string& path)
    {
        return h.get<stage::Node>(kMenu + assets::menu::panelName(m_panel) + "." + path);
    }
    std::string pathOf(const std::string& control) const
    {
        return kMenu + assets::menu::panelName(m_panel) + "." + control;
    }
    int width() const { return m_width; }
    int height() const { return m_height; }

    testsupport::GameHarness h;

private:
    int m_width, m_height, m_panel = 1;
};

}  // namespace garmenttest
