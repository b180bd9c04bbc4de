// Deferred destruction: while an event is dispatched or a tick runs (a DeferScope is open),
// nodes that are discarded are detached at once but destroyed only when the outermost scope
// closes, so a listener can discard the node whose listener is running, or its ancestors.
// Outside any scope they are destroyed at once. One thread. Internal to the runtime.
#pragma once

#include <memory>

namespace stage {
class Node;
}

namespace stage::detail {

class DeferScope {
public:
    DeferScope();
    ~DeferScope();
    DeferScope(const DeferScope&) = delete;
    DeferScope& operator=(const DeferScope&) = delete;
};

// Destroys the node now, or when the outermost open DeferScope closes.
void destroyLater(std::unique_ptr<Node> node);
bool insideDeferScope();

}  // namespace stage::detail
