// Node paths of the headless host: names from the root separated by dots; "#N" is child N and
// "#top" the child with the highest index ("characters.#top.panels.nextPanel"). "." names the
// root itself.
#pragma once

#include <string>
#include <string_view>

namespace stage { class Node; }

namespace host {

// The node the path names, or null with a one-line reason in `error`.
stage::Node* resolvePath(stage::Node& root, std::string_view path, std::string* error = nullptr);

}  // namespace host
