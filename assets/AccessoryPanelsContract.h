// The art contract of panels 12 to 14 as constants: the controls of the seven styled
// accessories (wings, belt and glasses on panel 12; headband, earrings, necklace and bracelets on
// panel 13) as one table, and panel 14's hood, cape and scarf buttons with the doll layers each
// holds. The art (art/panels/AccessoryPanelsArt.cpp) builds from these, the panels' handlers
// address their controls through them, and the rows in assets/catalogue/AccessoryPanels.cpp
// check the art against them.
#pragma once

#include <array>
#include <string_view>

#include "assets/DollContract.h"

namespace assets::accessories {

// One styled accessory and its controls: a row of previews named like the doll's layer (child
// i shows style i + 1, with the doll layer's sub-layers), one or two colour controls (scrolling
// strips for the two-zone pieces, a fixed palette otherwise) and as many alpha rows.
struct StyledControls {
    int panel;
    int tab;                                  // tab1, tab2 ... of the panel
    std::string_view layer;                   // the doll's layer and the row of previews
    std::array<std::string_view, 2> colours;  // zone 1, zone 2 ("" = none)
    std::array<std::string_view, 2> alphas;   // zone 1, zone 2 ("" = none)
    bool scrolls;                             // the colours are swipe strips, not fixed palettes
    int styles;
    std::array<std::string_view, 4> subs;     // the previews' sub-layers ("" = none)
};

inline constexpr std::array<StyledControls, 7> kStyled = {{
    {12, 1, doll::kWings, {"wingsColours", "wingsColours2"}, {"wingsAlpha", "wingsAlpha2"}, true, doll::kWingsStyles,
     {doll::kLines, doll::kLines2, doll::kShapes, doll::kShapes2}},
    {12, 2, doll::kBelt, {"beltColours", "beltColours2"}, {"beltAlpha", "beltAlpha2"}, true, doll::kBeltStyles,
     {doll::kLines, doll::kLines2, doll::kShapes, doll::kShapes2}},
    {12, 3, doll::kGlasses, {"glassesColours", ""}, {"glassesAlpha", ""}, false, doll::kGlassesStyles, {doll::kLines, doll::kShapes}},
    {13, 1, doll::kHeadband, {"headbandColours", ""}, {"headbandAlpha", ""}, false, doll::kHeadbandStyles,
     {doll::kLines, doll::kShapes, doll::kStuff}},
    {13, 2, doll::kEarrings, {"earringColours", ""}, {"earringAlpha", ""}, false, doll::kEarringsStyles,
     {doll::kLines, doll::kShapes, doll::kStuff}},
    {13, 3, doll::kNecklace, {"necklaceColours", ""}, {"necklaceAlpha", ""}, false, doll::kNecklaceStyles,
     {doll::kLines, doll::kShapes}},
    {13, 4, doll::kBracelets, {"braceletColours", ""}, {"braceletAlpha", ""}, false, doll::kBraceletsStyles,
     {doll::kLines, doll::kShapes}},
}};

// Panel 14: three buttons, each holding the doll layers it shows or hides (by name, each with
// `lines` and `shapes`), one fixed palette and one alpha row for all of them.
struct CapeButton {
    std::string_view name;
    std::array<std::string_view, 3> layers;  // "" = none
};
inline constexpr int kCapePanel = 14;
inline constexpr std::array<CapeButton, 3> kCapeButtons = {{
    {"hood", {doll::kCape1, doll::kCape2, doll::kCape3}},
    {"cape", {doll::kCape4, doll::kCape5, doll::kClasps}},
    {"scarf", {"", "", ""}},  // the scarf button is itself the preview, with `lines` and `shapes`
}};
inline constexpr std::string_view kCapeColours = "capeColours";
inline constexpr std::string_view kCapeAlpha = "capeAlpha";

// Decoration that belongs to a control (the well behind a strip or palette, the rings behind an
// alpha row) is named after it with this suffix and shows and hides with it.
inline constexpr std::string_view kWellSuffix = "Well";

// The opacities the buttons of every alpha row of these panels apply (each button is drawn at
// its own), left to right.
inline constexpr std::array<double, 4> kAlphaSteps = {0.25, 0.5, 0.75, 1.0};

}  // namespace assets::accessories
