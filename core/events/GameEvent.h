#pragma once

namespace Zorvik::Core::Runtime::EventManager {

/// The base of every message on the event bus.
class GameEvent {
public:
    virtual ~GameEvent() = default;
};

/// Something that joins and leaves the bus on request.
class IEventHandler {
public:
    virtual ~IEventHandler() = default;
    virtual void SubscribeEvents() = 0;
    virtual void UnsubscribeEvents() = 0;
};

} // namespace Zorvik::Core::Runtime::EventManager
