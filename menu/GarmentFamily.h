// The garment family: the seven patterned garments (tops with their lower parts, sleeves, tight
// sleeves, pants, skirt, jacket, gloves) share one set of handlers, written once
// (menu/GarmentRules.h) and driven by one table whose rows carry each garment's lists, model,
// pattern ranges, kind of piece pick, look test, alpha row, tabs and the system's handler names,
// which are the listener keys. A garment panel (panels/TopsPanel.h ..) opens and closes its
// garment through here and shows a tab's controls through here. Peers: menu/PatternEngine.h,
// menu/PatternPalette.h, menu/GarmentNames.h (the controls' names).
#pragma once

#include <string_view>
#include <vector>

#include "menu/GarmentNames.h"
#include "menu/Navigator.h"

namespace stage { class Container; }

namespace poppet {

class MenuPanel;

// Shared-style: every style handler restyles every doll piece, preview and swatch, and a piece
// pick only chooses which doll piece shows. Per-piece: style handlers restyle the previews and
// swatches only; a doll piece takes its preview's look when it is picked.
enum class Model { SharedStyle, PerPiece };

enum class PiecePick {
    ByIndex,        // tops: the picked piece alone is shown and highlighted; no way to take it off
    ByNameOrOff,    // sleeves: by name; a piece that passes the look test comes off, else it swaps in
    ByName,         // pants: by name, alone, no highlight; no way to take them off
    Toggle,         // gloves: by index; a shown piece is hidden, else it is shown alone; no highlight
    OnePiece,       // skirt, jacket: rule of the per-piece garments, several worn at once
};

// What a piece pick compares between the doll piece and the clicked preview (the piece shown
// is always the first term).
enum class LookTest {
    None,
    OutlineAndFill,  // the tint colour of `lines`, the opacity of `shapes`
    Full,            // the tint colours of `lines`, `shapes`, `shapes2`, `shapes3`, the visibility of
                     // `shapes2` and `shapes3`, the opacities of `shapes`, `shapes2`, `shapes3`
};

// Where a garment colour pick writes the saved opacity of `shapes` back.
enum class FillOpacity { SwatchesOnly, Walk };

// One list of previews with the doll's choice layer it stands for.
struct GarmentList {
    const garmentnames::PreviewListNames& previews;
    std::string_view doll;     // the doll's choice layer
    std::string_view pickKey;  // the piece pick's handler
    int dollOffset;            // preview j stands for doll child j + dollOffset
};

struct GarmentRow {
    const garmentnames::GarmentNames& names;
    Model model;
    std::vector<GarmentList> lists;
    PiecePick pick;
    LookTest look;
    bool firstPieceFallback;  // the pattern pick, the garment alpha and colour first show piece 0
    FillOpacity fillOpacity;
    std::string_view partners;  // the doll layer of partner pieces ("" when none)
    int MenuPanel::*pattern;    // the pattern number field
    bool MenuPanel::*gold;      // the gold flag field
    // Handler names, the listener keys of the style controls.
    std::string_view goldClick, patternClick, patternColoursClick, patternColours2Click, patternsAlphaClick,
        patternsAlpha2Click, coloursClick, alphaClick;
};

const std::vector<GarmentRow>& garmentFamily();
// The row of the garment of a panel (4 to 10).
const GarmentRow& garmentOfPanel(int panel);

// The garment's part of its panel's opening and closing routine: every click handler and the
// swipe wiring of its colour strips and preview strips on, and off.
void garmentOn(MenuPanel& menu, const GarmentRow& row);
void garmentOff(MenuPanel& menu, const GarmentRow& row);

// Shows the garment's controls that live on the tab (its lists of previews on their tabs, its
// style controls on the style tab) and hides the others, each with its well.
void showGarmentTab(MenuPanel& menu, const GarmentRow& row, int tab);

// A control of a panel shown or hidden together with its well (the decoration named after it).
void showWithWell(stage::Container& panel, std::string_view control, bool shown);

// The menu's start-up: `shapes3` and `shapes2` of swatch `pattern`N of the garment's palette
// to frame N, so each swatch shows its own pattern.
void framePatternSwatches(MenuPanel& menu, const GarmentRow& row);

// The navigator's row of a panel that holds one garment and nothing else: its zoom, swipe
// tracking ended on opening and closing, the garment on and off, a tab showing its controls.
template <int Panel> PanelRow garmentPanelRow(Zoom zoom)
{
    return {.panel = Panel,
            .zoom = zoom,
            .swipe = SwipeEnd::OnOpeningAndClosing,
            .open = [](MenuPanel& menu) { garmentOn(menu, garmentOfPanel(Panel)); },
            .close = [](MenuPanel& menu) { garmentOff(menu, garmentOfPanel(Panel)); },
            .tabSelected = [](MenuPanel& menu, int tab) { showGarmentTab(menu, garmentOfPanel(Panel), tab); }};
}

}  // namespace poppet
