// The game: binds every game class (mainScene, xgirl, menuPanel, ...) to its art class key.
#pragma once

namespace stage { class AssetLibrary; }

namespace poppet {

// Binds the game's classes to their keys; the art must be registered too (art::registerArt).
void registerGame(stage::AssetLibrary& library);

}  // namespace poppet
