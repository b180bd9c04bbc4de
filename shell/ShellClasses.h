// Binds the shell's classes: the start-up ones ("mainScene", "splashScreen", "sloganBox") and
// those of the backdrop panel ("backgroundsPanel" and its check mark "saveImageBtn").
#pragma once

namespace stage { class AssetLibrary; }

namespace poppet {

void registerShellClasses(stage::AssetLibrary& library);
void registerSceneClasses(stage::AssetLibrary& library);

}  // namespace poppet
