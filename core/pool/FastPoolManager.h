#pragma once

#include "core/pool/FastPool.h"
#include "engine/scene/Behaviour.h"

#include <map>

namespace Zorvik::Core::Runtime::Pool {

/// Holds the scene's pools, each under its template's identity or a custom number. The static
/// operations throw when the scene has no manager.
class FastPoolManager final : public engine::Behaviour {
public:
    using Template = engine::Ref<engine::SceneObject>;

    static engine::Ref<FastPoolManager> Instance() { return instance; }

    /// Each gives the pool that is already registered under that key, if there is one.
    static engine::Ref<FastPool> CreatePool(Template source, bool warmOnLoad, int preloadCount, int capacity);
    static engine::Ref<FastPool> CreatePool(int id, Template source, bool warmOnLoad, int preloadCount,
                                            int capacity);
    static engine::Ref<FastPool> CreatePoolC(engine::Ref<engine::Component> component, bool warmOnLoad,
                                             int preloadCount, int capacity);

    /// A missing pool is always created, whatever `createIfNotExists` says.
    static engine::Ref<FastPool> GetPool(Template source, bool createIfNotExists);
    static engine::Ref<FastPool> GetPool(Template source, int preloadCount, bool createIfNotExists);
    static engine::Ref<FastPool> GetPool(int id, Template source, bool createIfNotExists);
    static engine::Ref<FastPool> GetPool(engine::Ref<engine::Component> component, bool createIfNotExists);

    /// The new pool is always warm, whatever `warmOnLoad` says.
    static void CreatPoolIfNotExisted(Template source, bool warmOnLoad, int preloadCount, int capacity);

    static void DestroyPool(FastPool& pool);

    /// Empties pool after pool, one copy a frame. The pools stay registered.
    static engine::Routine CoDestroyPoolSlowly();

    const std::map<int, std::unique_ptr<FastPool>>& Pools() const { return pools; }

    static void Describe(engine::Fields<FastPoolManager>& fields);

private:
    void OnWake() override;
    engine::Ref<FastPool> Find(int id) const;
    engine::Ref<FastPool> Register(std::unique_ptr<FastPool> pool);

    static inline engine::Ref<FastPoolManager> instance;

    std::vector<FastPoolSettings> predefinedPools;
    std::map<int, std::unique_ptr<FastPool>> pools;
    engine::Ref<engine::SceneObject> curTransform;
};

} // namespace Zorvik::Core::Runtime::Pool
