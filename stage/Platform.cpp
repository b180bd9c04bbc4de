// The photo library's keyed listeners and its queue of answers.
#include "stage/Platform.h"

#include <algorithm>

namespace stage {

void PhotoLibrary::addListener(PhotoEventType type, const std::string& key, Listener listener)
{
    if (hasListener(type, key)) return;
    m_listeners.push_back({type, key, std::move(listener)});
}

void PhotoLibrary::removeListener(PhotoEventType type, const std::string& key)
{
    std::erase_if(m_listeners, [&](const Entry& e) { return e.type == type && e.key == key; });
}

bool PhotoLibrary::hasListener(PhotoEventType type, const std::string& key) const
{
    return std::any_of(m_listeners.begin(), m_listeners.end(),
                       [&](const Entry& e) { return e.type == type && e.key == key; });
}

// Only the answers already waiting: one posted by a listener (a new request made while
// handling the last answer) waits for the next tick (DeliverPendingTakesOnlyEarlier).
void PhotoLibrary::deliverPending(size_t count)
{
    for (size_t i = 0; i < count && !m_pending.empty(); ++i) {
        PhotoEvent event = std::move(m_pending.front());
        m_pending.pop_front();
        std::vector<Listener> listeners;
        for (const Entry& e : m_listeners)
            if (e.type == event.type) listeners.push_back(e.listener);
        for (Listener& l : listeners) l(event);
    }
}

}  // namespace stage
