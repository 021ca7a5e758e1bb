#pragma once

#include "core/singleton/Singleton.h"
#include "core/tick/ITickable.h"

#include <unordered_map>

namespace Zorvik::Core::Runtime::TickManager {

/// Calls every registered tickable, key by key and in order of registration, ahead of ordinary behaviours.
class TickManager final : public Singleton::Singleton<TickManager> {
public:
    using Tickables = std::vector<engine::Ref<ITickable>>;

    static constexpr Runtime::Singleton::SingletonAttribute kSingleton{"UpdateManager", true};

    int ExecutionOrder() const override { return -4997; }
    void Init() override;

    /// A tickable added during a pass is called in that pass.
    void AddTickable(ITickable& tickable);

    /// The later ones move up: removing the running tickable, or one before it, costs the next its turn.
    void RemoveTickable(ITickable& tickable);

    const std::unordered_map<int, Tickables>& TickableDict() const { return tickableDict; }
    const Tickables& TickableList() const { return tickableList; }

private:
    void OnPhysicsStep() override;
    void OnFrame() override;
    void Walk(void (ITickable::*tick)(float), float dt);

    std::unordered_map<int, Tickables> tickableDict;
    Tickables tickableList;
    std::vector<int> keyList;
};

} // namespace Zorvik::Core::Runtime::TickManager
