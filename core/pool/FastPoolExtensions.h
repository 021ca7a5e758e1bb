/*
 * Finds the right pool for a template or number through the manager, then takes from it or returns
 * to it. The manager creates a missing pool on the way, so a first call can also bring the cost of
 * filling one.
 */
#pragma once

#include "core/pool/FastPoolManager.h"

/// Taking and returning by way of the template or the copy, without naming the pool.
namespace Zorvik::Core::Runtime::Pool::FastPoolExtensions {

using Object = engine::Ref<engine::SceneObject>;

inline Object FastInstantiate(Object source, engine::Vec3 position, engine::Quat rotation, Object parent = {})
{
    const auto pool = FastPoolManager::GetPool(source, true);
    return pool ? pool->FastInstantiate(position, rotation, parent) : Object();
}

inline Object FastInstantiate(Object source, int poolId, engine::Vec3 position, engine::Quat rotation,
                              Object parent = {})
{
    // A pool first made by number starts empty, while one made by template alone is preloaded.
    const auto pool = FastPoolManager::GetPool(poolId, source, true);
    return pool ? pool->FastInstantiate(position, rotation, parent) : Object();
}

inline Object FastInstantiate(Object source, Object parent = {})
{
    return FastInstantiate(source, {}, engine::kNoRotation, parent);
}

inline Object FastInstantiate(Object source, int poolId, Object parent = {})
{
    return FastInstantiate(source, poolId, {}, engine::kNoRotation, parent);
}

inline void FastDestroy(Object copy, engine::Ref<FastPool> pool)
{
    // Without a pool the copy is left as it is.
    if (pool)
        pool->FastDestroy(copy);
}

inline void FastDestroy(Object copy, Object source)
{
    FastDestroy(copy, FastPoolManager::GetPool(source, true));
}

inline void FastDestroy(Object copy, engine::Ref<engine::Component> source)
{
    FastDestroy(copy, FastPoolManager::GetPool(source, true));
}

inline void FastDestroy(Object copy, int poolId)
{
    // The copy itself serves as the template if no pool has this number yet.
    FastDestroy(copy, FastPoolManager::GetPool(poolId, copy, true));
}

} // namespace Zorvik::Core::Runtime::Pool::FastPoolExtensions
