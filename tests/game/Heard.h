#pragma once

#include "core/events/EventManager.h"
#include "game/Packages.h"

#include <vector>

/// Keeps every event of one class that is raised while it lives.
template <class Event>
class Heard : public engine::Entity {
public:
    Heard() { EventManager::Instance().AddListener<Event>({*this, &Heard::Keep}); }

    std::vector<Event> events;

private:
    void Keep(const Event& event) { events.push_back(event); }
};
