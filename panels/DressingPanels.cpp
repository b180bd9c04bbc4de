// The registration of the panels of this layer. A panel with handlers of its own exports its row
// from its source pair (facePanel() in panels/FacePanel.h); the others are plain rows here:
// their zoom, when swipe tracking ends and whether the fabric mask goes stale, with their tabs
// wired by the navigator's tab routine. A new panel replaces its plain row with its own. The
// draggie panels 3, 15 and 16 live in draggies/, above this layer, and the shell adds their rows.
#include "panels/DressingPanels.h"

#include "menu/DonePanel.h"
#include "menu/MenuPanel.h"
#include "panels/FacePanel.h"
#include "panels/HairPanel.h"

namespace poppet {

namespace {

constexpr SwipeEnd kOpening = SwipeEnd::OnOpening;
constexpr SwipeEnd kBoth = SwipeEnd::OnOpeningAndClosing;

}  // namespace

Navigator dressingPanels()
{
    const PanelRow rows[] = {
        facePanel(),
        hairPanel(),
        {.panel = 4, .zoom = {3, -150}, .swipe = kBoth},  // tops
        {.panel = 5, .zoom = {3, -150}, .swipe = kBoth},  // sleeves
        {.panel = 6, .zoom = {3, -150}, .swipe = kBoth},  // tight sleeves
        {.panel = 7, .zoom = {2, -300}, .swipe = kBoth},  // pants
        {.panel = 8, .zoom = {2, -300}, .swipe = kBoth},  // skirt
        {.panel = 9, .zoom = {3, -200}, .swipe = kBoth},  // collar and jacket
        {.panel = 10, .zoom = {3, -250}, .swipe = kBoth},  // gloves
        {.panel = 11, .zoom = {2, -500}, .swipe = kBoth},  // shoes and items
        {.panel = 12, .zoom = {2, 0}, .swipe = kOpening},  // wings, belt, glasses
        {.panel = 13, .zoom = {3, -50}, .swipe = kOpening},  // jewellery
        {.panel = 14, .zoom = {2, 0}},                   // hood, cape, scarf
        donePanel(),
    };
    Navigator navigator;
    for (const PanelRow& row : rows) navigator.add(row);
    return navigator;
}

}  // namespace poppet
