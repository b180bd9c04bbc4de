/*
 * Walks from the root one dotted step at a time until the path is used up, and returns the node
 * reached. Each step needs the current node to be a container, then picks a child by index or by
 * name. The first step that fails ends the walk with null and, if the caller passed `error`, a
 * reason naming the place reached.
 */
#include "host/common/NodePath.h"

#include <charconv>

#include "stage/Container.h"

namespace host {

stage::Node* resolvePath(stage::Node& root, std::string_view path, std::string* error)
{
    auto fail = [&](std::string why) -> stage::Node* {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (path.empty()) return fail("empty path");
    if (path == ".") return &root;
    stage::Node* node = &root;
    std::string walked;  // the steps taken so far, for messages
    while (!path.empty()) {
        auto dot = path.find('.');
        std::string_view step = path.substr(0, dot);
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
        auto* container = dynamic_cast<stage::Container*>(node);
        // Taken before this step is added, so for a missing c in a.b.c the message says: no child
        // 'c' in a.b.
        std::string where = walked.empty() ? "the root" : walked;
        if (!container) return fail(where + " has no children");
        stage::Node* next = nullptr;
        if (step == "#top") {
            next = container->childAt(container->numChildren() - 1);
        } else if (!step.empty() && step[0] == '#') {
            int index = -1;
            auto [end, ec] = std::from_chars(step.data() + 1, step.data() + step.size(), index);
            if (ec != std::errc() || end != step.data() + step.size()) return fail("bad child index '" + std::string(step) + "'");
            next = container->childAt(index);
        } else {
            next = container->childByName(step);
        }
        if (!next) return fail("no child '" + std::string(step) + "' in " + where);
        walked += (walked.empty() ? "" : ".") + std::string(step);
        node = next;
    }
    return node;
}

}  // namespace host
