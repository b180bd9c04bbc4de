// Binds the shell's start-up classes: "mainScene", "splashScreen" and "sloganBox".
#include <memory>
#include <string>

#include "assets/ShellArt.h"
#include "shell/GameClasses.h"
#include "shell/MainScene.h"
#include "shell/SloganBox.h"
#include "shell/SplashScreen.h"
#include "stage/AssetLibrary.h"
#include "stage/Assert.h"

namespace poppet {

namespace {

stage::Clip& clipOf(stage::Node& node, const char* key)
{
    auto* clip = dynamic_cast<stage::Clip*>(&node);
    POPPET_ASSERT(clip != nullptr, key);
    return *clip;
}

}  // namespace

void registerShellClasses(stage::AssetLibrary& library)
{
    library.bindClass(std::string(assets::shell::kMainScene), [](stage::Node& node, stage::Stage& stage) {
        node.setBehaviour(std::make_unique<MainScene>(clipOf(node, "mainScene must be a clip"), stage));
    });
    library.bindClass(std::string(assets::shell::kSplashScreen), [](stage::Node& node, stage::Stage&) {
        node.setBehaviour(std::make_unique<SplashScreen>(clipOf(node, "splashScreen must be a clip")));
    });
    library.bindClass(std::string(assets::shell::kSloganBox), [](stage::Node& node, stage::Stage& stage) {
        node.setBehaviour(std::make_unique<SloganBox>(clipOf(node, "sloganBox must be a clip"), stage));
    });
}

}  // namespace poppet
