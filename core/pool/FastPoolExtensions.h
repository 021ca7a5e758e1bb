#pragma once

#include "core/pool/FastPoolManager.h"

/// Taking and returning by way of the template or the copy, without naming the pool.
namespace Zorvik::Core::Runtime::Pool::FastPoolExtensions {

using Object = engine::Ref<engine::SceneObject>;

inline Object FastInstantiate(Object prefab, engine::Vec3 position, engine::Quat rotation, Object parent = {})
{
    const auto pool = FastPoolManager::GetPool(prefab, true);
    return pool ? pool->FastInstantiate(position, rotation, parent) : Object();
}

inline Object FastInstantiate(Object prefab, int poolId, engine::Vec3 position, engine::Quat rotation,
                              Object parent = {})
{
    const auto pool = FastPoolManager::GetPool(poolId, prefab, true);
    return pool ? pool->FastInstantiate(position, rotation, parent) : Object();
}

inline Object FastInstantiate(Object prefab, Object parent = {})
{
    return FastInstantiate(prefab, {}, engine::kNoRotation, parent);
}

inline Object FastInstantiate(Object prefab, int poolId, Object parent = {})
{
    return FastInstantiate(prefab, poolId, {}, engine::kNoRotation, parent);
}

inline void FastDestroy(Object copy, engine::Ref<FastPool> pool)
{
    if (pool)
        pool->FastDestroy(copy);
}

inline void FastDestroy(Object copy, Object prefab)
{
    FastDestroy(copy, FastPoolManager::GetPool(prefab, true));
}

inline void FastDestroy(Object copy, engine::Ref<engine::Component> prefab)
{
    FastDestroy(copy, FastPoolManager::GetPool(prefab, true));
}

inline void FastDestroy(Object copy, int poolId)
{
    FastDestroy(copy, FastPoolManager::GetPool(poolId, copy, true));
}

} // namespace Zorvik::Core::Runtime::Pool::FastPoolExtensions
