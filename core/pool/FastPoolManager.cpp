/*
 * Owns the pools in one map and gives out references to them. On waking, the first manager becomes
 * the shared instance and builds the predefined pools. The static calls then work on that
 * instance: they look a key up first and create and register a pool only when the key is free.
 * Template identities and custom numbers share the map, so a pool made with a number is not found
 * through its template.
 */
#include "core/pool/FastPoolManager.h"

#include "engine/data/Fields.h"
#include "engine/device/Log.h"

namespace Zorvik::Core::Runtime::Pool {
namespace {

using engine::Ref;

// Used by the `GetPool` that takes just a template; the component and number forms preload
// nothing.
constexpr int kDefaultPreloadCount = 5;

bool CanCreateFrom(FastPoolManager::Template source)
{
    if (!source)
        engine::LogError("Creating pool with null object");
    return static_cast<bool>(source);
}

} // namespace

void FastPoolManager::Describe(engine::Fields<FastPoolManager>& fields)
{
    fields.Optional("predefinedPools", &FastPoolManager::predefinedPools);
}

void FastPoolManager::OnWake()
{
    // A second manager stops here, leaving the first in charge and its own predefined pools
    // unbuilt.
    if (instance) {
        engine::LogError("You cannot have more than one instance of FastPoolManager in the scene!");
        return;
    }
    instance = *this;
    curTransform = Object();

    for (const FastPoolSettings& settings : std::exchange(predefinedPools, {})) {
        auto pool = std::make_unique<FastPool>(settings);
        // Comes before the lookup below because the ID is not known until `Init` has run.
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

Ref<FastPool> FastPoolManager::CreatePool(Template source, bool warmOnLoad, int preloadCount, int capacity)
{
    // The test must precede `source->Id()`, which needs an object.
    if (!CanCreateFrom(source))
        return {};
    // An existing pool is returned as it is; the other arguments have no effect on it.
    if (const Ref<FastPool> existing = instance->Find(source->Id()))
        return existing;
    return instance->Register(
        std::make_unique<FastPool>(source, instance->curTransform, warmOnLoad, preloadCount, capacity));
}

Ref<FastPool> FastPoolManager::CreatePool(int id, Template source, bool warmOnLoad, int preloadCount,
                                          int capacity)
{
    if (!CanCreateFrom(source))
        return {};
    if (const Ref<FastPool> existing = instance->Find(id))
        return existing;
    return instance->Register(
        std::make_unique<FastPool>(id, source, instance->curTransform, warmOnLoad, preloadCount, capacity));
}

Ref<FastPool> FastPoolManager::CreatePoolC(Ref<engine::Component> component, bool warmOnLoad,
                                           int preloadCount, int capacity)
{
    return component ? CreatePool(component->Object(), warmOnLoad, preloadCount, capacity) : Ref<FastPool>();
}

Ref<FastPool> FastPoolManager::GetPool(Template source, bool createIfNotExists)
{
    return GetPool(source, kDefaultPreloadCount, createIfNotExists);
}

Ref<FastPool> FastPoolManager::GetPool(Template source, int preloadCount, bool /*createIfNotExists*/)
{
    if (source)
        return CreatePool(source, true, preloadCount, 0);
    engine::LogError("Trying to get pool for null object");
    return {};
}

Ref<FastPool> FastPoolManager::GetPool(int id, Template source, bool /*createIfNotExists*/)
{
    const Ref<FastPool> existing = instance->Find(id);
    // The source matters only when the pool is missing; for a registered number it isn't looked
    // at.
    return existing ? existing : CreatePool(id, source, true, 0, 0);
}

Ref<FastPool> FastPoolManager::GetPool(Ref<engine::Component> component, bool createIfNotExists)
{
    return GetPool(component ? Template(component->Object()) : Template(), 0, createIfNotExists);
}

void FastPoolManager::CreatPoolIfNotExisted(Template source, bool /*warmOnLoad*/, int preloadCount,
                                            int capacity)
{
    // A null source is passed over without the error that `CreatePool` would log.
    if (source)
        CreatePool(source, true, preloadCount, capacity);
}

void FastPoolManager::DestroyPool(FastPool& pool)
{
    // Destroys only cached copies; those in use stay in the scene. The erase then deletes the
    // pool, so the caller must not use `pool` afterwards.
    pool.ClearCache();
    instance->pools.erase(pool.ID());
}

engine::Routine FastPoolManager::CoDestroyPoolSlowly()
{
    // The references are collected first because pools may be added or erased while this routine
    // waits; one deleted meanwhile is skipped.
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
    // If the ID is already taken, the registered pool stays and is the one returned.
    return *pools.try_emplace(id, std::move(pool)).first->second;
}

} // namespace Zorvik::Core::Runtime::Pool
