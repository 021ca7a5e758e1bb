#pragma once

#include "core/events/EventDelegate.h"

#include <map>
#include <memory>
#include <vector>

namespace Zorvik::Core::Runtime::EventManager {

/// The event bus: a raise calls the listeners of the event's exact class, at once and in the order in
/// which they subscribed.
class EventManager {
public:
    static EventManager& Instance();

    /// Adding a listener again does nothing. One added during a delivery is first called by the next.
    template <class T>
    void AddListener(const EventDelegate<T>& del)
    {
        Add(del.id, del.wrapper);
    }

    /// A delivery that is under way still calls the listener.
    template <class T>
    void RemoveListener(const EventDelegate<T>& del)
    {
        Remove(del.id);
    }

    /// What a listener throws ends the delivery and reaches the caller.
    void Raise(const GameEvent& e) const;

    int DelegateLookupCount() const;

private:
    using Chain = std::vector<std::shared_ptr<const ListenerCall>>;

    void Add(const ListenerId& listener, const ListenerCall& wrapper);
    void Remove(ListenerId listener);
    void ForgetDestroyedListeners();

    /// A chain is replaced, never changed, so a delivery can hold on to it without copying.
    std::map<std::type_index, std::shared_ptr<const Chain>> delegates;
    std::map<ListenerId, std::shared_ptr<const ListenerCall>> delegateLookup;
};

} // namespace Zorvik::Core::Runtime::EventManager
