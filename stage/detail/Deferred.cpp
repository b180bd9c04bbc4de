#include "stage/detail/Deferred.h"

#include <vector>

#include "stage/Node.h"

namespace stage::detail {

namespace {
int g_depth = 0;
std::vector<std::unique_ptr<Node>>& pending()
{
    static std::vector<std::unique_ptr<Node>> nodes;
    return nodes;
}
}  // namespace

DeferScope::DeferScope() { ++g_depth; }

DeferScope::~DeferScope()
{
    if (g_depth > 1) {
        --g_depth;
        return;
    }
    // Destructors may discard more nodes (a behaviour tidying up): keep the scope open while
    // the queue drains, so those wait their turn here instead of dying mid-loop.
    auto& nodes = pending();
    while (!nodes.empty()) {
        std::vector<std::unique_ptr<Node>> batch;
        batch.swap(nodes);
        batch.clear();
    }
    --g_depth;
}

void destroyLater(std::unique_ptr<Node> node)
{
    if (!node) return;
    if (g_depth > 0) pending().push_back(std::move(node));
    // else: destroyed here, as the unique_ptr goes out of scope
}

bool insideDeferScope() { return g_depth > 0; }

}  // namespace stage::detail
