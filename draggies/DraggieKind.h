// The three kinds of draggie, hair pieces (panel 3), fabric pieces (panel 15) and animals
// (panel 16), as one table. Each row carries the names of its panel's controls and handlers
// and everything in which the kinds differ: the menu field holding its placement level and the
// doll containers of each level, the tints a copy takes, when a copy is not cached, whether
// the fabric mask is refreshed first, what its clear empties, and how the palette is coloured
// (from the doll's hair, or by strips and alpha rows over tabs). The mechanics that read it are
// written once: draggies/DraggieMechanics.h (copy, drag, drop, clear, palette transforms,
// placement), draggies/PaletteColours.h (tabs, strips, alpha rows, hair colours) and
// draggies/DraggiePanels.h (the panels' rows for the navigator).
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/DraggiesContract.h"
#include "assets/MenuContract.h"
#include "menu/Navigator.h"

namespace poppet {

class MenuPanel;

// The palette transforms, each on a tool button of the panel, on the pointer press.
enum class PaletteTransform { Flip, TurnRight, TurnLeft, Shrink, Enlarge };

struct PaletteTool {
    PaletteTransform transform;
    std::string_view button;  // a control of the panel
    std::string_view key;     // its press handler
};

// One placement level: the doll container a copy goes into while it is dragged, and the one
// the drop moves it to (the same for most levels), with the debug line that move writes.
struct Level {
    std::string dragged;  // a path in the doll
    std::string dropped;
    std::string_view dropLine = {};
};

// A sub-layer a colour pick tints, with the fill or the line colour of the swatch.
struct StripTint {
    std::string_view part;
    bool lineColour;
};

struct PaletteStrip {
    std::string_view strip;  // a colour strip of the panel, with the swipe
    std::string_view key;    // its click handler
    std::vector<StripTint> tints;
};

// An alpha row: a click on one of its buttons gives `part` of the pieces the button's own
// opacity, on the current tab's pieces or always on one tab's.
struct PaletteAlpha {
    std::string_view row;
    std::string_view key;  // the click handler on each button
    std::string_view part;
    int onTab = 0;  // 0: the current tab
};

// A control shown on one tab only.
struct TabControl {
    std::string_view control;
    int shownOnTab;
};

struct DraggieKind {
    const assets::menu::DraggiePanelNames* names;  // panel, palette, tool buttons, clear, placement

    // The draggie handlers: press on a palette piece, release anywhere on the stage, press on a
    // placed copy.
    std::string_view downFunction, release, mouse;
    std::vector<PaletteTool> tools;
    std::string_view placementClick, clearToggle;

    int MenuPanel::*level;      // the menu field of the placement level
    std::vector<Level> levels;  // level 1 first; the last also takes any value out of range

    std::vector<std::string_view> copiedTints;  // sub-layers whose tints a copy takes
    std::string_view uncachedWith;              // a copy with a child of this name is not cached
    // The fabric mask is refreshed before each copy, and goes stale when the panel opens and
    // closes.
    bool fabricMask;
    SwipeEnd swipe;
    std::vector<std::string> cleared;  // doll containers (paths) the clear empties

    // Colouring the palette: from a doll layer when the panel opens and the hair has changed,
    // or by strips and alpha rows over the tabs.
    std::string_view coloursFrom;  // a doll layer whose `kHairParts` tints the pieces take
    std::span<const assets::draggies::TabRange> tabs;
    int MenuPanel::*tab = nullptr;  // the menu field of the open tab
    std::vector<TabControl> tabControls;
    std::vector<PaletteStrip> strips;
    std::vector<PaletteAlpha> alphas;
};

// Rows in panel order: hair (3), fabric (15), animals (16).
const std::array<DraggieKind, 3>& draggieKinds();

}  // namespace poppet
