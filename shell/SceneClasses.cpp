// Binds the classes of the backdrop panel: "backgroundsPanel" and its check mark "saveImageBtn".
#include <memory>
#include <string>

#include "assets/ShellArt.h"
#include "shell/BackgroundsPanel.h"
#include "shell/GameClasses.h"
#include "shell/SaveImageBtn.h"
#include "stage/AssetLibrary.h"
#include "stage/Assert.h"

namespace poppet {

void registerSceneClasses(stage::AssetLibrary& library)
{
    library.bindClass(std::string(assets::shell::kBackgroundsPanel), [](stage::Node& node, stage::Stage& stage) {
        auto* clip = dynamic_cast<stage::Clip*>(&node);
        POPPET_ASSERT(clip != nullptr, "backgroundsPanel must be a clip");
        node.setBehaviour(std::make_unique<BackgroundsPanel>(*clip, stage));
    });
    library.bindClass(std::string(assets::shell::kSaveImageBtn), [](stage::Node& node, stage::Stage&) {
        auto* clip = dynamic_cast<stage::Clip*>(&node);
        POPPET_ASSERT(clip != nullptr, "saveImageBtn must be a clip");
        node.setBehaviour(std::make_unique<SaveImageBtn>(*clip));
    });
}

}  // namespace poppet
