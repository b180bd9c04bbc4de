// Registers the shell's art: the scene ("mainScene") and the classes it is made of. The scene is
// a 3-frame clip that plays from frame 1 (its game class runs the start-up on the three frames
// and stops on the third); its children are added once and stay on every frame, stacked from the
// back: the backdrop, the book, the characters, the backdrop panel, the character buttons, the
// title screen and, on top, the splash.
#include "art/Families.h"

#include "art/shell/Backdrops.h"
#include "art/shell/ScenePanelArt.h"
#include "art/shell/TitleArt.h"
#include "assets/ShellContract.h"
#include "stage/AssetLibrary.h"
#include "stage/Timeline.h"

namespace art {

namespace {

using namespace art::shell;
namespace names = assets::shell;

std::unique_ptr<stage::Node> makeMainScene(stage::AssetLibrary& library)
{
    auto timeline = std::make_shared<stage::Timeline>();
    for (int i = 0; i < names::kMainSceneFrames; ++i) timeline->addFrame();
    auto scene = std::make_unique<stage::Clip>(timeline);
    scene->addChild(makeBackdrop());
    scene->addChild(makeBook());
    auto characters = std::make_unique<stage::Container>();
    characters->setName(std::string(names::kCharacters));
    scene->addChild(std::move(characters));
    if (auto panel = library.make(std::string(names::kBackgroundsPanel))) {
        panel->setName(std::string(names::kBackgrounds));
        scene->addChild(std::move(panel));
    }
    for (auto button : names::kCharacterButtons) scene->addChild(makeCharacterButton(button));
    scene->addChild(makeTitleScreen(library));
    if (auto splash = library.make(std::string(names::kSplashScreen))) {
        splash->setName(std::string(names::kSplash));
        scene->addChild(std::move(splash));
    }
    scene->play();
    return scene;
}

}  // namespace

void registerShellArt(stage::AssetLibrary& library)
{
    library.registerArt(std::string(names::kMainScene), makeMainScene);
    library.registerArt(std::string(names::kSplashScreen), [](stage::AssetLibrary&) { return makeSplashScreen(); });
    library.registerArt(std::string(names::kSloganBox), [](stage::AssetLibrary&) { return makeSloganBox(); });
    library.registerArt(std::string(names::kBackgroundsPanel), makeBackgroundsPanel);
    library.registerArt(std::string(names::kSaveImageBtn), [](stage::AssetLibrary&) { return makeSaveImageBtn(); });
    // Parts of the scene that no class is made from, registered too so the art sheet shows them
    // on their own (every backdrop frame, the book, the title screen).
    library.registerArt("backdrops", [](stage::AssetLibrary&) { return makeBackdrop(); });
    library.registerArt("book", [](stage::AssetLibrary&) { return makeBook(); });
    library.registerArt(std::string(names::kTitleScreen), makeTitleScreen);
}

}  // namespace art
