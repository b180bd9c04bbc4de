// Node paths: child names separated by dots, from a node downwards; "#N" is child N and "#top"
// the child with the highest index ("characters.#top.panels.nextPanel"). "" and "." name the
// node itself. The one lookup by path, shared by the hosts' scripts, the art contract's rows
// and the programs on top.
#pragma once

#include <string>
#include <string_view>

namespace stage {

class Node;

// The node the path names, or null; with `error`, the reason in one line.
Node* resolvePath(Node& root, std::string_view path, std::string* error = nullptr);

}  // namespace stage
