/*
 * Keeps each listener's call record in two maps: in a chain per event class, which Raise walks,
 * and under the listener's identity, which finds duplicates and what to remove. Add and Remove
 * must change both together.
 */
#include "core/events/EventManager.h"

#include "engine/Engine.h"

#include <algorithm>

namespace Zorvik::Core::Runtime::EventManager {

EventManager& EventManager::Instance()
{
    return engine::The<EventManager>();
}

void EventManager::Raise(const GameEvent& e) const
{
    const auto found = delegates.find(typeid(e));
    if (found == delegates.end())
        return;

    // Holding the pointer keeps this chain alive if a listener adds or removes others and so
    // replaces it.
    const std::shared_ptr<const Chain> chain = found->second;
    for (const auto& wrapper : *chain)
        if (wrapper->target.IsAlive())
            wrapper->call(e);
}

int EventManager::DelegateLookupCount() const
{
    return static_cast<int>(std::ranges::count_if(
        delegateLookup, [](const auto& entry) { return entry.second->target.IsAlive(); }));
}

void EventManager::Add(const ListenerId& listener, const ListenerCall& wrapper)
{
    ForgetDestroyedListeners();
    if (delegateLookup.contains(listener))
        return;

    // Null for a class that had no listeners until now.
    auto& chain = delegates[listener.eventClass];
    Chain longer = chain ? *chain : Chain();
    longer.push_back(std::make_shared<const ListenerCall>(wrapper));
    delegateLookup.emplace(listener, longer.back());
    chain = std::make_shared<const Chain>(std::move(longer));
}

void EventManager::Remove(ListenerId listener)
{
    const auto removed = delegateLookup.extract(listener);
    if (!removed)
        return;

    Chain shorter = *delegates.at(listener.eventClass);
    // Compares pointers, which works because both maps share one record.
    std::erase(shorter, removed.mapped());
    if (shorter.empty())
        delegates.erase(listener.eventClass);
    else
        delegates[listener.eventClass] = std::make_shared<const Chain>(std::move(shorter));
}

void EventManager::ForgetDestroyedListeners()
{
    for (auto next = delegateLookup.begin(); next != delegateLookup.end();) {
        // Steps on first, because Remove erases the current entry.
        const auto& [listener, wrapper] = *next++;
        if (!wrapper->target.IsAlive())
            Remove(listener);
    }
}

} // namespace Zorvik::Core::Runtime::EventManager
