/*
 * Turns the art's child names into typed references, so that callers need no lookups or casts of
 * their own. Lookups go through requiredChild, which asserts on a missing part, except the one for
 * the backdrop panel, which may return null. Nothing is cached: each call searches the children
 * again.
 */
#include "shell/SceneParts.h"

#include <algorithm>

#include "assets/MenuContract.h"
#include "assets/ShellContract.h"

namespace poppet::scene {

namespace art = assets::shell;
namespace xgirl = assets::menu;

bool isCharacterButtonName(std::string_view name)
{
    return std::find(kCharacterButtons.begin(), kCharacterButtons.end(), name) != kCharacterButtons.end();
}

stage::Container& charactersOf(const stage::Clip& mainScene)
{
    return requiredChild<stage::Container>(mainScene, art::kCharacters);
}
stage::Clip& backdropOf(const stage::Clip& mainScene) { return requiredChild<stage::Clip>(mainScene, art::kBackdrop); }
stage::Node& bookOf(const stage::Clip& mainScene) { return requiredChild<stage::Node>(mainScene, art::kBook); }
// Callers must check for null, as the panel is optional.
stage::Node* backgroundsOf(const stage::Clip& mainScene) { return mainScene.childByName(art::kBackgrounds); }

void setCharacterButtonsVisible(const stage::Clip& mainScene, bool visible)
{
    // Requires every listed button to exist, since one missing name trips the assert.
    for (std::string_view name : kCharacterButtons) requiredChild<stage::Node>(mainScene, name).setVisible(visible);
}

stage::Clip& dollOf(const stage::Clip& character) { return requiredChild<stage::Clip>(character, xgirl::kGirl); }
stage::Clip& characterMenuOf(const stage::Clip& character)
{
    return requiredChild<stage::Clip>(character, xgirl::kPanels);
}
stage::Container& effectsLayerOf(const stage::Clip& character)
{
    return requiredChild<stage::Container>(character, xgirl::kEffectsLayer);
}

void lightCharacter(const stage::Clip& character, const stage::Clip& backdrop)
{
    // The filters live on the backdrop's current frame, so they are looked up after the frame
    // changed, never cached.
    dollOf(character).setFilters(requiredChild<stage::Node>(backdrop, art::kFilter2).filters());
    // The pairing is crosswise to the numbering: filter2 lights the doll, filter1 the effects
    // layer.
    effectsLayerOf(character).setFilters(requiredChild<stage::Node>(backdrop, art::kFilter1).filters());
}

}  // namespace poppet::scene
