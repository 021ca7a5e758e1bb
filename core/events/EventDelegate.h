#pragma once

#include "core/events/GameEvent.h"
#include "engine/scene/Ref.h"

#include <array>
#include <bit>
#include <concepts>
#include <functional>
#include <typeindex>

namespace Zorvik::Core::Runtime::EventManager {

/// What tells listeners apart: the same method on the same object is the same listener.
struct ListenerId {
    /// Member pointers of different types can only be compared by their bytes.
    using Method = std::array<std::byte, sizeof(void (GameEvent::*)())>;

    std::type_index eventClass;
    int target;
    Method method;

    auto operator<=>(const ListenerId&) const = default;
};

/// A listener as the bus calls it, whatever its event's class.
struct ListenerCall {
    engine::Lifetime target;
    std::function<void(const GameEvent&)> call;
};

/// A listener to events of class `T`, written `{*this, &Room::OnReplay}`. It ends with its object.
template <std::derived_from<GameEvent> T>
class EventDelegate {
public:
    template <class Class, std::derived_from<Class> Target>
    EventDelegate(Target& target, void (Class::*method)(const T&))
        : id{typeid(T), target.Id(), std::bit_cast<ListenerId::Method>(method)},
          wrapper{target.Life(),
                  [&target, method](const GameEvent& e) { (target.*method)(static_cast<const T&>(e)); }}
    {
    }

private:
    friend class EventManager;

    ListenerId id;
    ListenerCall wrapper;
};

} // namespace Zorvik::Core::Runtime::EventManager
