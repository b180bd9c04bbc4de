// The shell's rows of the art contract: the scene's named children and frames, the backdrop
// and its lighting nodes, the backdrop panel with one thumbnail per backdrop, the splash, the
// slogans and the check mark.
#include "assets/Catalogue.h"
#include "assets/ShellContract.h"

namespace assets {

namespace {

using namespace assets::shell;

std::vector<ArtRequirement> shellRows()
{
    std::vector<ArtRequirement> rows = {
        {kMainScene, "", Kind::Clip, -1, -1, -1, kMainSceneFrames},
        {kMainScene, "backdrop", Kind::Clip, -1, -1, -1, kBackdropCount},
        {kMainScene, "backdrop.filter1"},
        {kMainScene, "backdrop.filter2"},
        {kMainScene, "book", Kind::Clip},
        {kMainScene, "characters", Kind::Container},
        {kMainScene, "backgrounds", Kind::Clip, -1, -1, -1, kBackgroundsPanelFrames},
        {kMainScene, "splash", Kind::Clip, -1, -1, -1, kSplashFrames},
        {kMainScene, "titleScreen"},
        {kMainScene, "titleScreen.playGame"},
        {kMainScene, "titleScreen.sloganBox", Kind::Clip, -1, -1, kMinSlogans},
        {kMainScene, "enlargeCharacter"},
        {kMainScene, "shrinkCharacter"},
        {kMainScene, "flipCharacter"},
        {kMainScene, "editCharacter"},
        {kMainScene, "removeCharacter", Kind::Clip},
        {kSplashScreen, "", Kind::Clip, -1, -1, -1, kSplashFrames},
        {kSloganBox, "", Kind::Clip, -1, -1, kMinSlogans},
        {kSaveImageBtn, "", Kind::Clip, -1, -1, -1, kSaveImageFrames},
        {kBackgroundsPanel, "", Kind::Clip, -1, -1, -1, kBackgroundsPanelFrames},
        {kBackgroundsPanel, "backdrop", Kind::Container, -1, kBackdropCount},
        {kBackgroundsPanel, "addGendersToggle"},
        {kBackgroundsPanel, "saveToDisc"},
        {kBackgroundsPanel, "checkMark", Kind::Clip, -1, -1, -1, kSaveImageFrames},
        {kBackgroundsPanel, kBar, Kind::Shape},
    };
    // One thumbnail per backdrop, each with one frame per backdrop.
    static const char* const thumbs[] = {"backdrop.#0", "backdrop.#1", "backdrop.#2", "backdrop.#3",
                                         "backdrop.#4", "backdrop.#5"};
    static_assert(sizeof(thumbs) / sizeof(thumbs[0]) == kBackdropCount);
    for (const char* path : thumbs) rows.push_back({kBackgroundsPanel, path, Kind::Clip, -1, -1, -1, kBackdropCount});
    return rows;
}

}  // namespace

const std::vector<ArtRequirement> kShellArt = shellRows();

}  // namespace assets
