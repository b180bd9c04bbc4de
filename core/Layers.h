// The game's way to its layers: a node by dotted path (the one lookup, stage::resolvePath, here
// with a missing start read as a missing node), a clip sent to a frame, the frame a clip shows.
// Every routine that addresses the doll, a panel or a preview goes through these, and skips
// what the art lacks. Paths are built from the contract's names with pathOf.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace stage { class Node; }

namespace poppet {

// The node at `path` below `from` ("" = from itself), or null when from is null or the path
// leads nowhere.
stage::Node* nodeAt(stage::Node* from, std::string_view path);

// A clip to a frame, stopped there; anything else (null included) is skipped.
void sendTo(stage::Node* layer, int frame);

// The frame a clip shows; 1 for anything else.
int frameOf(const stage::Node* layer);

// Names joined into a dotted path: pathOf({doll::kBody, doll::kBrows}) is "body.brows".
std::string pathOf(std::initializer_list<std::string_view> names);

}  // namespace poppet
