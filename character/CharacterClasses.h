// Binds the character's classes: "xgirl" (the character and its menu layout), "girl" (the
// doll's pointer rules) and the item-clip classes.
#pragma once

namespace stage { class AssetLibrary; }

namespace poppet {

void registerCharacterClasses(stage::AssetLibrary& library);

}  // namespace poppet
