// The registration of the seventeen panels. A panel with handlers of its own exports its row
// from its source pair (facePanel() in panels/FacePanel.h); the others are plain rows here:
// their zoom, when swipe tracking ends and whether the fabric mask goes stale, with their tabs
// wired by the navigator's tab routine. A new panel replaces its plain row with its own.
#include "panels/DressingPanels.h"

#include "menu/DonePanel.h"
#include "menu/MenuPanel.h"
#include "panels/CapePanel.h"
#include "panels/CollarJacketPanel.h"
#include "panels/FacePanel.h"
#include "panels/GlovesPanel.h"
#include "panels/HairPanel.h"
#include "panels/JewelleryPanel.h"
#include "panels/PantsPanel.h"
#include "panels/ShoesPanel.h"
#include "panels/SkirtPanel.h"
#include "panels/SleevesPanel.h"
#include "panels/TightSleevesPanel.h"
#include "panels/TopsPanel.h"
#include "panels/WingsBeltGlassesPanel.h"

namespace poppet {

namespace {

constexpr SwipeEnd kBoth = SwipeEnd::OnOpeningAndClosing;

void draggieTabSelected(MenuPanel& menu, int tab) { menu.currentDraggieTab = tab; }
void animalTabSelected(MenuPanel& menu, int tab) { menu.currentAnimalTab = tab; }

}  // namespace

Navigator dressingPanels()
{
    const PanelRow rows[] = {
        facePanel(),
        hairPanel(),
        {.panel = 3, .zoom = {2, 0}},                   // hair draggies
        topsPanel(),
        sleevesPanel(),
        tightSleevesPanel(),
        pantsPanel(),
        skirtPanel(),
        collarJacketPanel(),
        glovesPanel(),
        shoesPanel(),
        wingsBeltGlassesPanel(),
        jewelleryPanel(),
        capePanel(),
        // fabric draggies and animals: they record their open tab
        {.panel = 15, .zoom = {2, 0}, .swipe = kBoth, .maskGoesStale = true, .tabSelected = draggieTabSelected},
        {.panel = 16, .zoom = {2, 0}, .swipe = kBoth, .maskGoesStale = true, .tabSelected = animalTabSelected},
        donePanel(),
    };
    Navigator navigator;
    for (const PanelRow& row : rows) navigator.add(row);
    return navigator;
}

}  // namespace poppet
