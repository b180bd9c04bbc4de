// The art: every drawing, symbol and timeline the game shows, registered by class key.
#pragma once

namespace stage { class AssetLibrary; }

namespace art {

// Registers every art class and pattern bitmap with the library.
void registerArt(stage::AssetLibrary& library);

}  // namespace art
