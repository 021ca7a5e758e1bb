#include "core/pool/FastPoolManager.h"

#include "engine/data/Fields.h"
#include "engine/device/Log.h"

namespace Zorvik::Core::Runtime::Pool {
namespace {

using engine::Ref;

constexpr int kDefaultPreloadCount = 5;

bool CanCreateFrom(FastPoolManager::Prefab prefab)
{
    if (!prefab)
        engine::LogError("Creating pool with null object");
    return static_cast<bool>(prefab);
}

} // namespace

void FastPoolManager::Describe(engine::Fields<FastPoolManager>& fields)
{
    fields.Optional("predefinedPools", &FastPoolManager::predefinedPools);
}

void FastPoolManager::OnWake()
{
    if (instance) {
        engine::LogError("You cannot have more than one instance of FastPoolManager in the scene!");
        return;
    }
    instance = *this;
    curTransform = Object();

    for (const FastPoolSettings& settings : std::exchange(predefinedPools, {})) {
        auto pool = std::make_unique<FastPool>(settings);
        if (!pool->Init(curTransform))
            continue;
        if (Find(pool->ID()))
            engine::LogError(
                "FastPoolManager has a several pools with the same ID. Please make sure that all "
                "your pools have unique IDs");
        else
            Register(std::move(pool));
    }
}

Ref<FastPool> FastPoolManager::CreatePool(Prefab prefab, bool warmOnLoad, int preloadCount, int capacity)
{
    if (!CanCreateFrom(prefab))
        return {};
    if (const Ref<FastPool> existing = instance->Find(prefab->Id()))
        return existing;
    return instance->Register(
        std::make_unique<FastPool>(prefab, instance->curTransform, warmOnLoad, preloadCount, capacity));
}

Ref<FastPool> FastPoolManager::CreatePool(int id, Prefab prefab, bool warmOnLoad, int preloadCount,
                                          int capacity)
{
    if (!CanCreateFrom(prefab))
        return {};
    if (const Ref<FastPool> existing = instance->Find(id))
        return existing;
    return instance->Register(
        std::make_unique<FastPool>(id, prefab, instance->curTransform, warmOnLoad, preloadCount, capacity));
}

Ref<FastPool> FastPoolManager::CreatePoolC(Ref<engine::Component> component, bool warmOnLoad,
                                           int preloadCount, int capacity)
{
    return component ? CreatePool(component->Object(), warmOnLoad, preloadCount, capacity) : Ref<FastPool>();
}

Ref<FastPool> FastPoolManager::GetPool(Prefab prefab, bool createIfNotExists)
{
    return GetPool(prefab, kDefaultPreloadCount, createIfNotExists);
}

Ref<FastPool> FastPoolManager::GetPool(Prefab prefab, int preloadCount, bool /*createIfNotExists*/)
{
    if (prefab)
        return CreatePool(prefab, true, preloadCount, 0);
    engine::LogError("Trying to get pool for null object");
    return {};
}

Ref<FastPool> FastPoolManager::GetPool(int id, Prefab prefab, bool /*createIfNotExists*/)
{
    const Ref<FastPool> existing = instance->Find(id);
    return existing ? existing : CreatePool(id, prefab, true, 0, 0);
}

Ref<FastPool> FastPoolManager::GetPool(Ref<engine::Component> component, bool createIfNotExists)
{
    return GetPool(component ? Prefab(component->Object()) : Prefab(), 0, createIfNotExists);
}

void FastPoolManager::CreatPoolIfNotExisted(Prefab prefab, bool /*warmOnLoad*/, int preloadCount,
                                            int capacity)
{
    if (prefab)
        CreatePool(prefab, true, preloadCount, capacity);
}

void FastPoolManager::DestroyPool(FastPool& pool)
{
    pool.ClearCache();
    instance->pools.erase(pool.ID());
}

engine::Routine FastPoolManager::CoDestroyPoolSlowly()
{
    std::vector<Ref<FastPool>> all;
    for (const auto& [id, pool] : instance->pools)
        all.emplace_back(*pool);
    for (const Ref<FastPool>& pool : all)
        if (pool)
            co_await pool->CoClearCache();
}

Ref<FastPool> FastPoolManager::Find(int id) const
{
    const auto found = pools.find(id);
    return found == pools.end() ? nullptr : found->second.get();
}

Ref<FastPool> FastPoolManager::Register(std::unique_ptr<FastPool> pool)
{
    const int id = pool->ID();
    return *pools.try_emplace(id, std::move(pool)).first->second;
}

} // namespace Zorvik::Core::Runtime::Pool
