/*
 * Wraps a child-making function in a fresh shared pointer, so each call yields a distinct
 * identity.
 */
#include "stage/Timeline.h"

#include "stage/Node.h"

namespace stage {

Symbol makeSymbol(std::function<std::unique_ptr<Node>()> make)
{
    return std::make_shared<const std::function<std::unique_ptr<Node>()>>(std::move(make));
}

}  // namespace stage
