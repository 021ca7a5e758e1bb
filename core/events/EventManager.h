#pragma once

#include "core/events/GameEvent.h"
#include "engine/scene/Ref.h"

#include <array>
#include <bit>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace Zorvik::Core::Runtime::EventManager {

/// The event bus: a raise calls the listeners of the event's exact class, at once and in the order in
/// which they subscribed. A listener is a method on an object, and ends with that object.
class EventManager {
public:
    static EventManager& Instance();

    /// Adding a listener again does nothing. One added during a delivery is first called by the next.
    template <std::derived_from<GameEvent> T, class Class, std::derived_from<Class> Target>
    void AddListener(Target& target, void (Class::*method)(const T&))
    {
        Add(Identify(target, method), {target.Life(), [&target, method](const GameEvent& event) {
                                           (target.*method)(static_cast<const T&>(event));
                                       }});
    }

    /// A delivery that is under way still calls the listener.
    template <std::derived_from<GameEvent> T, class Class, std::derived_from<Class> Target>
    void RemoveListener(Target& target, void (Class::*method)(const T&))
    {
        Remove(Identify(target, method));
    }

    /// What a listener throws ends the delivery and reaches the caller.
    void Raise(const GameEvent& e) const;

    int DelegateLookupCount() const;

private:
    struct Listener {
        /// Member pointers of different types can only be compared by their bytes.
        using Method = std::array<std::byte, sizeof(void (GameEvent::*)())>;

        std::type_index eventClass;
        int target;
        Method method;

        auto operator<=>(const Listener&) const = default;
    };

    struct EventDelegate {
        engine::Lifetime target;
        std::function<void(const GameEvent&)> call;
    };

    using Chain = std::vector<std::shared_ptr<const EventDelegate>>;

    template <class T, class Class>
    static Listener Identify(const engine::Entity& target, void (Class::*method)(const T&))
    {
        return {typeid(T), target.Id(), std::bit_cast<Listener::Method>(method)};
    }

    void Add(const Listener& listener, EventDelegate wrapper);
    void Remove(Listener listener);
    void ForgetDestroyedListeners();

    /// A chain is replaced, never changed, so a delivery can hold on to it without copying.
    std::map<std::type_index, std::shared_ptr<const Chain>> delegates;
    std::map<Listener, std::shared_ptr<const EventDelegate>> delegateLookup;
};

} // namespace Zorvik::Core::Runtime::EventManager
