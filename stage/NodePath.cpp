/*
 * Walks a dotted path downwards one child at a time, by name, index or highest position. The first
 * step that finds no child ends the walk with null and, if asked, a reason; on success the error
 * string is left untouched.
 */
#include "stage/NodePath.h"

#include <charconv>

#include "stage/Container.h"

namespace stage {

namespace {

// The child one step names, or null; `badIndex` tells a malformed "#N" from a missing child.
Node* step(Container& container, std::string_view name, bool& badIndex)
{
    if (name == "#top") return container.childAt(container.numChildren() - 1);
    if (name.empty() || name[0] != '#') return container.childByName(name);
    int index = -1;
    auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), index);
    // The whole rest must parse: "#2x" stops at the x, while "#" alone or a number too big for int
    // sets ec.
    badIndex = ec != std::errc() || end != name.data() + name.size();
    return badIndex ? nullptr : container.childAt(index);
}

}  // namespace

Node* resolvePath(Node& root, std::string_view path, std::string* error)
{
    if (path == ".") path = {};
    Node* node = &root;
    size_t taken = 0;  // path[0, taken) is walked; it names `node`
    // A trailing dot adds no step: "a." leaves taken at 2, the path's size, so it names a.
    while (taken < path.size()) {
        const size_t dot = path.find('.', taken);
        const std::string_view name = path.substr(taken, dot == std::string_view::npos ? dot : dot - taken);
        auto* container = dynamic_cast<Container*>(node);
        bool badIndex = false;
        Node* next = container ? step(*container, name, badIndex) : nullptr;
        if (!next) {
            if (error) {
                // For "a.b.c" failing at c, taken is 4, so this gives "a.b" without the dot.
                const std::string where = taken == 0 ? "the root" : std::string(path.substr(0, taken - 1));
                if (!container) *error = where + " has no children";
                else if (badIndex) *error = "bad child index '" + std::string(name) + "'";
                else *error = "no child '" + std::string(name) + "' in " + where;
            }
            return nullptr;
        }
        node = next;
        if (dot == std::string_view::npos) break;
        taken = dot + 1;
    }
    return node;
}

}  // namespace stage
