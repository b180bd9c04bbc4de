/*
 * Registers the shell's behaviours by pairing each class name in the art contract with the C++
 * type that bindBehaviour is to attach, split into start-up classes and backdrop panel classes.
 */
#include "shell/ShellClasses.h"

#include "assets/ShellContract.h"
#include "core/ClassBinding.h"
#include "shell/BackgroundsPanel.h"
#include "shell/MainScene.h"
#include "shell/SaveImageBtn.h"
#include "shell/SloganBox.h"
#include "shell/SplashScreen.h"

namespace poppet {

namespace names = assets::shell;

void registerShellClasses(stage::AssetLibrary& library)
{
    bindBehaviour<MainScene>(library, names::kMainScene);
    bindBehaviour<SplashScreen>(library, names::kSplashScreen);
    bindBehaviour<SloganBox>(library, names::kSloganBox);
}

void registerSceneClasses(stage::AssetLibrary& library)
{
    bindBehaviour<BackgroundsPanel>(library, names::kBackgroundsPanel);
    bindBehaviour<SaveImageBtn>(library, names::kSaveImageBtn);
}

}  // namespace poppet
