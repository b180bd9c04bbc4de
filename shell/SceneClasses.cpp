// Binds the classes of the backdrop panel: "backgroundsPanel" and its check mark "saveImageBtn".
#include <memory>
#include <string>

#include "assets/ShellContract.h"
#include "shell/BackgroundsPanel.h"
#include "shell/BoundClip.h"
#include "shell/GameClasses.h"
#include "shell/SaveImageBtn.h"
#include "stage/AssetLibrary.h"

namespace poppet {

// Binds each class name to a lambda that wraps the node's clip in a behaviour owned by the node.
// The panel's behaviour also receives the stage; the check mark's needs only its clip, which it
// stops, hides and rewinds itself.
void registerSceneClasses(stage::AssetLibrary& library)
{
    library.bindClass(std::string(assets::shell::kBackgroundsPanel), [](stage::Node& node, stage::Stage& stage) {
        node.setBehaviour(std::make_unique<BackgroundsPanel>(boundClip(node, "backgroundsPanel must be a clip"), stage));
    });
    library.bindClass(std::string(assets::shell::kSaveImageBtn), [](stage::Node& node, stage::Stage&) {
        node.setBehaviour(std::make_unique<SaveImageBtn>(boundClip(node, "saveImageBtn must be a clip")));
    });
}

}  // namespace poppet
