// Events of the display tree. Listeners are keyed by (type, key): adding the same key twice has
// no effect, removal is by key. Keys are the handler names the game uses ("topsColoursClick"),
// so every handler can be found by its name.
#pragma once

#include <functional>
#include <string>

#include "stage/Geometry.h"

namespace stage {

class Node;

enum class EventType {
    Press,       // pointer down on the target; bubbles, so the stage root hears every press
                 // that no listener below stops
    Release,     // pointer up on the target; bubbles likewise to the stage root
    Click,       // press and release on the same target; bubbles
    RollOut,     // the pointer left this node and all its descendants; does not bubble
    EnterFrame,  // the per-frame tick, delivered to every node on the stage that listens
};

struct Event {
    EventType type;
    Node* target = nullptr;         // where the event was aimed
    Node* currentTarget = nullptr;  // whose listener runs now
    Point stagePoint;               // pointer position in display pixels (pointer events)
    bool propagationStopped = false;
    void stopPropagation() { propagationStopped = true; }
};

using Listener = std::function<void(Event&)>;

}  // namespace stage
