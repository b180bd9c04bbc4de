// The menu's art contract as constants: the class keys of the character and its menu, the
// names of the panels, the arrows, the tabs and the draggie panels' tool buttons, and the frame
// counts the navigator and the character layout rely on. The art (art/menu/) builds from these,
// the game (character/, menu/, draggies/) addresses the menu through them, and
// assets/catalogue/Menu.cpp checks the art against them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace assets::menu {

// Class keys.
inline constexpr std::string_view kXgirl = "xgirl";
inline constexpr std::string_view kMenuPanel = "menuPanel";
inline constexpr std::string_view kAnimalPanelClass = "panelsAnimalDraggies";  // panels16's class

// Children of xgirl.
inline constexpr std::string_view kGirl = "girl";
inline constexpr std::string_view kPanels = "panels";
inline constexpr std::string_view kEffectsLayer = "effectsLayer";
inline constexpr int kXgirlFrames = 2;

// Children of menuPanel.
inline constexpr int kPanelCount = 17;
inline constexpr int kDonePanel = kPanelCount;  // the last page holds the done button
inline constexpr int kMenuPanelFrames = 2;
inline constexpr std::string_view kNextPanel = "nextPanel";
inline constexpr std::string_view kPrevPanel = "prevPanel";
// "panels1" .. "panels17": the child name and the class key of panel n.
inline std::string panelName(int n) { return "panels" + std::to_string(n); }

// Tabs: `tab1`.. with a child `tab` (frame 1 selected, 2 not, 3 the start look).
inline constexpr std::string_view kTabClip = "tab";
inline constexpr int kTabFrames = 3;
inline constexpr int kTabSelected = 1, kTabNotSelected = 2, kTabStartLook = 3;
// Tabs per panel (index = panel number; 0 = none).
inline constexpr std::array<int, kPanelCount + 1> kTabsOfPanel = {0, 3, 3, 0, 3, 2, 2, 2, 0, 2, 0, 2, 3, 4, 0, 3, 3, 0};
inline std::string tabName(int n) { return "tab" + std::to_string(n); }

// The draggie panels: palette, six tool buttons (x moved by the character layout), the clear
// button, the placement indicator and its frame count.
struct DraggiePanelNames {
    int panel;
    std::string_view palette;
    std::array<std::string_view, 6> tools;  // turn left, turn right, flip, placement, enlarge, shrink
    std::string_view clear;
    std::string_view placement;
    int placementFrames;
};
inline constexpr std::array<DraggiePanelNames, 3> kDraggiePanels = {{
    {3, "hairDraggies", {"turnhairsLeft", "turnhairsRight", "fliphairs", "placement", "enlargehairs", "shrinkhairs"},
     "clearhairs", "placement", 4},
    {15, "draggies", {"turnDraggiesLeft", "turnDraggiesRight", "flipDraggies", "draggiePlacement", "enlargeDraggies",
                      "shrinkDraggies"},
     "clearDraggies", "draggiePlacement", 6},
    {16, "animals", {"turnAnimalsLeft", "turnAnimalsRight", "flipAnimals", "animalPlacement", "enlargeAnimals",
                     "shrinkAnimals"},
     "clearAnimals", "animalPlacement", 4},
}};

// Other named children.
inline constexpr std::string_view kWhiteBox = "whiteBox";  // panels 15 and 16
inline constexpr std::string_view kRibbon = "ribbon";      // panel 15
inline constexpr std::string_view kDoneDoll = "doneDoll";  // panel 17

}  // namespace assets::menu
