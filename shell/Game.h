// The game: binds every game class (mainScene, xgirl, menuPanel, ...) to its art class key.
#pragma once

#include "menu/Navigator.h"

namespace stage { class AssetLibrary; }

namespace poppet {

// Every panel's row: the dressing panels' and the draggie panels', one navigator.
Navigator gamePanels();

// Binds the game's classes to their keys; the art must be registered too (art::registerArt).
void registerGame(stage::AssetLibrary& library);

}  // namespace poppet
