// SceneParts: the named parts of mainScene and of a character that the scene composer
// (shell/SceneComposer.h) and the backdrop panel (shell/BackgroundsPanel.h) address, and
// the lighting step both of them apply to a character. The art supplies every name; a missing
// required part is a bug in our own art, so the lookups assert.
#pragma once

#include <string>
#include <string_view>

#include "assets/ShellContract.h"
#include "stage/Assert.h"
#include "stage/Clip.h"

namespace poppet::scene {

// A named child that the art always supplies; its absence is a bug in our own art.
template <class T> T& requiredChild(const stage::Container& parent, std::string_view name)
{
    T* child = parent.child<T>(name);
    STAGE_ASSERT(child != nullptr, std::string(name).c_str());
    return *child;
}

// The five character buttons of mainScene. The pick rule refuses a press on any of them.
using assets::shell::kCharacterButtons;

bool isCharacterButtonName(std::string_view name);

// Children of mainScene.
stage::Container& charactersOf(const stage::Clip& mainScene);
stage::Clip& backdropOf(const stage::Clip& mainScene);
stage::Node& bookOf(const stage::Clip& mainScene);
stage::Node* backgroundsOf(const stage::Clip& mainScene);  // the backdrop panel, when it exists
void setCharacterButtonsVisible(const stage::Clip& mainScene, bool visible);

// Children of a character (`xgirl`).
stage::Clip& dollOf(const stage::Clip& character);
stage::Clip& characterMenuOf(const stage::Clip& character);  // `panels`
stage::Container& effectsLayerOf(const stage::Clip& character);

// Lights a character by the backdrop's current frame: its doll gets a copy of the filter list
// of `filter2`, its effectsLayer a copy of that of `filter1`.
void lightCharacter(const stage::Clip& character, const stage::Clip& backdrop);

}  // namespace poppet::scene
