// Binding the game's classes to their class keys. Every game class is bound to a clip of our own
// art, so a key made as anything else is a bug there, caught by boundClip with the key named.
// bindBehaviour gives every node made from a key a behaviour of the class, built on its clip
// (and the stage, when the class takes one). Each library binds its own classes with these
// (character/CharacterClasses.h, menu/MenuClasses.h, shell/ShellClasses.h).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "stage/AssetLibrary.h"
#include "stage/Clip.h"

namespace stage { class Stage; }

namespace poppet {

// The clip a node made from `key` is; asserts when it is not a clip.
stage::Clip& boundClip(stage::Node& node, std::string_view key);

template <class T> void bindBehaviour(stage::AssetLibrary& library, std::string_view key)
{
    library.bindClass(std::string(key), [name = std::string(key)](stage::Node& node, stage::Stage& stage) {
        stage::Clip& clip = boundClip(node, name);
        if constexpr (std::is_constructible_v<T, stage::Clip&, stage::Stage&>)
            node.setBehaviour(std::make_unique<T>(clip, stage));
        else
            node.setBehaviour(std::make_unique<T>(clip));
    });
}

}  // namespace poppet
