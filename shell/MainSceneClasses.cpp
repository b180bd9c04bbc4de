// Binds the shell's start-up classes: "mainScene", "splashScreen" and "sloganBox".
#include <memory>
#include <string>

#include "assets/ShellContract.h"
#include "shell/BoundClip.h"
#include "shell/GameClasses.h"
#include "shell/MainScene.h"
#include "shell/SloganBox.h"
#include "shell/SplashScreen.h"
#include "stage/AssetLibrary.h"

namespace poppet {

// Each class name is bound to a captureless lambda that builds the behaviour around the node's
// clip and hands it to the node as a unique_ptr, so the node owns it. With nothing captured, the
// lambdas hold no reference to this call's locals.
void registerShellClasses(stage::AssetLibrary& library)
{
    library.bindClass(std::string(assets::shell::kMainScene), [](stage::Node& node, stage::Stage& stage) {
        node.setBehaviour(std::make_unique<MainScene>(boundClip(node, "mainScene must be a clip"), stage));
    });
    // SplashScreen is built from the clip alone, so the stage argument goes unused.
    library.bindClass(std::string(assets::shell::kSplashScreen), [](stage::Node& node, stage::Stage&) {
        node.setBehaviour(std::make_unique<SplashScreen>(boundClip(node, "splashScreen must be a clip")));
    });
    library.bindClass(std::string(assets::shell::kSloganBox), [](stage::Node& node, stage::Stage& stage) {
        node.setBehaviour(std::make_unique<SloganBox>(boundClip(node, "sloganBox must be a clip"), stage));
    });
}

}  // namespace poppet
