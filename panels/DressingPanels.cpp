// The registration of the seventeen panels. A panel with handlers of its own exports its row
// from its source pair (facePanel() in panels/FacePanel.h); the others are plain rows here:
// their zoom, when swipe tracking ends and whether the fabric mask goes stale, with their tabs
// wired by the navigator's tab routine. A new panel replaces its plain row with its own.
#include "panels/DressingPanels.h"

#include "menu/DonePanel.h"
#include "menu/MenuPanel.h"
#include "panels/CapePanel.h"
#include "panels/FacePanel.h"
#include "panels/HairPanel.h"
#include "panels/JewelleryPanel.h"
#include "panels/ShoesPanel.h"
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
        {.panel = 4, .zoom = {3, -150}, .swipe = kBoth},  // tops
        {.panel = 5, .zoom = {3, -150}, .swipe = kBoth},  // sleeves
        {.panel = 6, .zoom = {3, -150}, .swipe = kBoth},  // tight sleeves
        {.panel = 7, .zoom = {2, -300}, .swipe = kBoth},  // pants
        {.panel = 8, .zoom = {2, -300}, .swipe = kBoth},  // skirt
        {.panel = 9, .zoom = {3, -200}, .swipe = kBoth},  // collar and jacket
        {.panel = 10, .zoom = {3, -250}, .swipe = kBoth},  // gloves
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
