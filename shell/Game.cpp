#include "shell/Game.h"

#include "character/CharacterClasses.h"
#include "draggies/DraggiePanels.h"
#include "menu/MenuClasses.h"
#include "panels/DressingPanels.h"
#include "panels/GirlInit.h"
#include "shell/ShellClasses.h"

namespace poppet {

Navigator gamePanels()
{
    Navigator navigator = dressingPanels();
    for (const PanelRow& row : draggiePanels()) navigator.add(row);
    return navigator;
}

void registerGame(stage::AssetLibrary& library)
{
    registerShellClasses(library);
    registerSceneClasses(library);
    registerCharacterClasses(library);
    // The menu is handed what it cannot include: every panel's row and the initial look.
    registerMenuClasses(library, MenuSetup{gamePanels(), girlInit});
}

}  // namespace poppet
