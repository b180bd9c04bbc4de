// The registration of the panels of this layer: each panel exports its row from its source pair
// (facePanel() in panels/FacePanel.h) with its zoom, when swipe tracking ends, whether the fabric
// mask goes stale, its opening and closing routines and its tabs. The draggie panels 3, 15 and
// 16 live in draggies/, above this layer, and the shell adds their rows.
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

Navigator dressingPanels()
{
    const PanelRow rows[] = {
        facePanel(),
        hairPanel(),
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
        donePanel(),
    };
    Navigator navigator;
    for (const PanelRow& row : rows) navigator.add(row);
    return navigator;
}

}  // namespace poppet
