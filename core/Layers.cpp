/*
 * Lets callers pass a missing or wrong-typed layer without checking first: dynamic_cast yields
 * null for both, so sendTo does nothing and frameOf falls back to 1.
 */
#include "core/Layers.h"

#include "stage/Clip.h"
#include "stage/NodePath.h"

namespace poppet {

stage::Node* nodeAt(stage::Node* from, std::string_view path)
{
    return from ? stage::resolvePath(*from, path) : nullptr;
}

void sendTo(stage::Node* layer, int frame)
{
    if (auto* clip = dynamic_cast<stage::Clip*>(layer)) clip->gotoAndStop(frame);
}

int frameOf(const stage::Node* layer)
{
    auto* clip = dynamic_cast<const stage::Clip*>(layer);
    return clip ? clip->currentFrame() : 1;
}

std::string pathOf(std::initializer_list<std::string_view> names)
{
    std::string path;
    for (std::string_view name : names) {
        // Leading empty names add no dot, but an empty name after "a" leaves "a." behind.
        if (!path.empty()) path += '.';
        path += name;
    }
    return path;
}

}  // namespace poppet
