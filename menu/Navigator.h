// The panel navigator: paging with the arrows and the opening and closing routine of each of the
// seventeen panels (panels1add .. panels17add, panels1remove .. panels17remove), run from one
// table by panel number. The table is filled by registration: each panel hands the navigator
// its PanelRow (panels/DressingPanels.cpp lists them), so the navigator never includes a panel.
// Opening a panel sets the doll's zoom, ends swipe tracking where the row says, stales the
// fabric mask where it says, attaches the tab handlers (menu/Tabs.h) and runs the panel's own
// opening routine; closing undoes what opening attached. Peers: menu/MenuPanel.h (whose arrows
// call here), menu/Tabs.h, menu/DonePanel.h.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "assets/MenuContract.h"
#include "menu/SelectionMarks.h"

namespace poppet {

class MenuPanel;

using PanelHook = void (*)(MenuPanel&);
using TabHook = void (*)(MenuPanel&, int tab);

enum class SwipeEnd { No, OnOpening, OnOpeningAndClosing };

// The doll's zoom when a panel opens: its scale (none: unchanged) and y. Its x stays 0.
struct Zoom {
    std::optional<double> scale;
    double y = 0;
};

// What a panel registers with the navigator. Tabs need no column: a panel with tabs
// (assets::menu::kTabsOfPanel) gets the one tab routine, which runs tabSelected after it has
// switched the tab looks. `marks` lists the controls whose current choice the panel marks
// (menu/SelectionMarks.h); the menu keeps them up to date on its own.
struct PanelRow {
    int panel = 0;
    Zoom zoom;
    SwipeEnd swipe = SwipeEnd::No;  // when swipe tracking ends (isDragging false)
    bool maskGoesStale = false;     // needsRedrawing set on opening and on closing
    PanelHook open = nullptr;       // the panel's own handlers on
    PanelHook close = nullptr;      // and off
    TabHook tabSelected = nullptr;  // what a click on tab k does besides the looks
    std::span<const MarkRow> marks = {};
};

class Navigator {
public:
    // Registers a panel's row; each panel exactly once.
    void add(const PanelRow& row);
    // Whether every panel has its row.
    bool complete() const;
    const PanelRow& row(int panel) const;

    // panels<n>add and panels<n>remove.
    void open(MenuPanel& menu, int panel) const;
    void close(MenuPanel& menu, int panel) const;
    // nextPanelClick and prevPanelClick.
    void next(MenuPanel& menu) const;
    void previous(MenuPanel& menu) const;

private:
    std::array<std::optional<PanelRow>, assets::menu::kPanelCount + 1> m_rows;  // by panel number
};

}  // namespace poppet
